#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/wall_clock.h"
#include "engine/settings_store.h"

namespace {

// The game as a player runs it: a saved game after the prologue, an input script of clicks, and the save
// read back once the game has quit.
class equipment_run : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("haldo_equipment_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  int run(const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string command = std::string(HALDO_BINARY_DIR) +
                                "/src/haldo --headless --seconds 15 --data-dir " + (dir / "data").string() +
                                " --input " + (dir / "script.txt").string() + " --log " +
                                (dir / "log.txt").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path dir;
};

TEST_F(equipment_run, a_player_upgrades_a_weapon_makes_one_and_wears_an_armor) {
  {
    auto store = engine::settings_store::open(dir / "data");
    store->set_int("INTRO_CHK", 100);
    store->set_int("EVENT_OK_COUNT", 30);
    store->set_int("STAGE_NUM", 31);
    store->set_int("PLAYER_LEVEL", 40);
    store->set_string("GOLD_TOTAL", "1000");
    store->set_string("IRON_TOTAL", "100000");
    store->set_int("SWORD_0_LEVEL", 1);
    store->set_int("SWORD_3_LEVEL", -1);
    store->set_string("ARMOR_SAVE_STRING", "abcg");
    // Today's login bonus already taken, so the totals show only what the clicks spent.
    store->set_int("FIRST_START_DONE", 1);
    store->set_string("LL_DATE", engine::platform::wall_clock().now().to_iso_text());
    store->flush();
  }
  // The play scene is up after the title's 1.5 s.
  // A menu away from the party's spot opens once the party has run there (1 s).
  ASSERT_EQ(run("4.0 click btn_sword_click\n"
                "5.5 click weapon_box_0_obj\n"
                "6.0 click weapon_upgrade_click\n"
                "6.5 click sword_upgrade_pop_close\n"
                "7.0 click btn_weapon_pop_close\n"
                "7.5 click btn_blacksmith_click\n"
                "9.0 click blacksmith_box_0_obj\n"
                "9.5 click blacksmith_make_iron_click\n"
                "10.0 click btn_blacksmith_pop_close\n"
                "10.5 click btn_cloth_click\n"
                "12.0 click armor_box_7_btn\n"
                "12.5 click btn_armor_pop_close\n"
                "13 quit\n"),
            0);
  auto store = engine::settings_store::open(dir / "data");
  EXPECT_EQ(store->get_int("SWORD_0_LEVEL"), 2);
  EXPECT_EQ(store->get_string("GOLD_TOTAL"), "994");
  EXPECT_EQ(store->get_int("SWORD_3_LEVEL"), 1);
  EXPECT_EQ(store->get_int("SELECT_MAKE_SWORD_NUM"), 3);
  EXPECT_EQ(store->get_string("IRON_TOTAL"), "99870");
  EXPECT_EQ(store->get_int("ARMOR_NOW_NUM"), 7);
}

}  // namespace
