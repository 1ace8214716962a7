/*
 * Seeds a settings store in a temporary directory, runs the game binary on it as a child process,
 * then judges the run from outside. The log shows which menus opened, and the reopened store shows
 * what the run saved. Seeding must finish before the launch, and the checks need the child to have
 * ended.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/settings_store.h"

namespace {

// The game binary, headless, walks every home menu from a scripted input on a seeded store.
TEST(home_walk, every_menu_opens_from_home_and_the_rebirth_survives_a_pause) {
  // The process id keeps runs at the same time apart; the removal below clears leftovers from an
  // earlier process with that id.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("haldo_home_walk_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto store = engine::settings_store::open(dir / "data");
    store->set_int("INTRO_CHK", 100);
    store->set_int("EVENT_OK_COUNT", 400);
    store->set_int("STAGE_NUM", 420);
    store->set_int("PLAYER_LEVEL", 120);
    store->set_int("GEM_TOTAL", 30000);
    store->set_int("STAT_TOTAL", 25);
    store->set_string("IRON_TOTAL", "5000");
    store->set_int("SWORD_1_LEVEL", 5);
    store->set_int("FIRST_START_DONE", 1);
    // Flushed, and the handle dropped with the scope, before the other process opens the same
    // directory.
    store->flush();
  }
  const std::string command = std::string(HALDO_BINARY_DIR) +
                              "/src/haldo --headless --seconds 45 --data-dir " + (dir / "data").string() +
                              " --input " + HALDO_TEST_DATA + "/home_walk.txt --log " +
                              (dir / "log.txt").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code counts only after a normal exit. A failure
  // here returns early and leaves the directory with its log.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(dir / "log.txt");
  const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Each line is sought in the whole log, so their order is not checked.
  for (const char* line :
       {"home: open weapon", "home: open blacksmith", "home: open cloth", "home: open dungeon",
        "home: open shop", "home: open artifact", "home: open archive", "home: open summon",
        "home: close dark", "home: open option", "home: open revival", "rebirth 1: +"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
  EXPECT_NE(log.find("click PlayButton: no shown"), std::string::npos)
      << "Play is gone while the battle runs";
  EXPECT_EQ(log.find("[error]"), std::string::npos);
  {
    auto store = engine::settings_store::open(dir / "data");
    EXPECT_EQ(store->get_int("REVIVAL_COUNT"), 1);
    EXPECT_EQ(store->get_int("ARTIFACT_SHOP_1"), 1) << "the scroll was bought";
    // Seeded as 5 above, so 1 can only come from the run.
    EXPECT_EQ(store->get_int("SWORD_1_LEVEL"), 1);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
