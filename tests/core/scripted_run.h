#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"
#include "engine/settings_store.h"

// The game binary as a player runs it, headless: a data dir of the test's own under a temporary folder
// (data/ holds the store), an input script of clicks and keys, and the run's log kept for the test.
class scripted_run : public ::testing::Test {
 protected:
  explicit scripted_run(std::string_view name)
      : dir(std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()))) {
  }
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The store of a saved game at stage 31 after the prologue, with gold and iron to upgrade weapon 0 and to
  // make weapon 3, and today's login bonus already taken so that the totals show only what the clicks
  // spent. The caller adds its own keys and flushes.
  std::unique_ptr<engine::settings_store> store_for_the_weapon_menus() const {
    auto store = engine::settings_store::open(dir / "data");
    store->set_int("INTRO_CHK", 100);
    store->set_int("EVENT_OK_COUNT", 30);
    store->set_int("STAGE_NUM", 31);
    store->set_int("PLAYER_LEVEL", 40);
    store->set_string("GOLD_TOTAL", "1000");
    store->set_string("IRON_TOTAL", "100000");
    store->set_int("SWORD_0_LEVEL", 1);
    store->set_int("SWORD_3_LEVEL", -1);
    store->set_int("FIRST_START_DONE", 1);
    store->set_string("LL_DATE", engine::platform::wall_clock().now().to_iso_text());
    return store;
  }

  // The run's exit code, or -1 when it did not exit; its log is kept in log.
  int run(const std::string& script, int seconds = 15) {
    std::ofstream(dir / "script.txt") << script;
    const std::string command = std::string(HALDO_BINARY_DIR) + "/src/haldo --headless --seed 1 --seconds " +
                                std::to_string(seconds) + " --data-dir " + (dir / "data").string() +
                                " --input " + (dir / "script.txt").string() + " --log " +
                                (dir / "log.txt").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "log.txt");
    log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::filesystem::path dir;
  std::string log;
};
