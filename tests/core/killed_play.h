#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "headless_game.h"

// A data dir of its own for a test that kills the game, removed with the test.
class killed_play_dir {
 public:
  explicit killed_play_dir(std::string_view name)
      : path(std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()) +
                                                       "_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path);
  }
  ~killed_play_dir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  killed_play_dir(const killed_play_dir&) = delete;
  killed_play_dir& operator=(const killed_play_dir&) = delete;

  // Plays on the file store in a child process and kills it with SIGKILL once play returns, as a phone
  // kills a game; true when the child died of that kill.
  template <typename Play>
  bool play_then_kill(Play play) const {
    const pid_t child = ::fork();
    if (child == 0) {
      headless_game game(engine::settings_store::open(path), 7);
      game.start_play();
      play(game);
      ::kill(::getpid(), SIGKILL);
      ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  const std::filesystem::path path;
};
