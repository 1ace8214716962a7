#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// What a program run to its end by run_child did, measured on the child itself.
struct child_run {
  bool ok = false;         // exited with code 0
  std::string out;         // its standard output
  double cpu_seconds = 0;  // user and system time of the child
  double max_rss_mb = 0;   // its peak resident memory
};

// Runs a program with its standard output in a pipe and its errors dropped; environment names a variable
// set to 1 in the child, when given.
inline child_run run_child(const std::string& program, const std::vector<std::string>& args,
                           const char* environment = nullptr) {
  child_run result;
  std::array<int, 2> out{};
  if (pipe(out.data()) != 0) {
    return result;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    if (environment != nullptr) {
      setenv(environment, "1", 1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  std::array<char, 256> buffer{};
  ssize_t n = 0;
  while ((n = read(out[0], buffer.data(), buffer.size())) > 0) {
    result.out.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) {
    return result;
  }
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  result.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  result.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// The game, built beside the benchmarks: build/<preset>/src/haldo.
inline std::string haldo_program() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "haldo")
      .string();
}
