#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

// An X server of a window benchmark's own (Xvfb) with one screen of the given size, so that the window
// opens at that size whatever display the benchmark is run from. Empty name when it could not start.
class private_display {
 public:
  private_display(int width, int height) {
    std::array<int, 2> pipe_fds{};
    if (pipe(pipe_fds.data()) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(pipe_fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(pipe_fds[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(pipe_fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(pipe_fds[0]);
    if (!number.empty()) {
      name_ = ":" + number;
    }
  }
  ~private_display() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  private_display(const private_display&) = delete;
  private_display& operator=(const private_display&) = delete;

  const std::string& name() const { return name_; }
  pid_t server() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};
