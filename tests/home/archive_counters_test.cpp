#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

#include "core/scripted_run.h"
#include "engine/settings_store.h"

namespace {

// The game binary on a saved game whose archive counters stand at the top of the range they are read in,
// run as a player runs it: each scripted run starts by reading what the one before it stored.
class archive_counters : public scripted_run {
 protected:
  archive_counters() : scripted_run("haldo_archive_counters") {}
  void SetUp() override {
    scripted_run::SetUp();
    auto store = store_for_the_weapon_menus();
    store->set_int("KEY_TOTAL", 1000);
    store->set_int("PET_1_LEVEL", 1);
    store->set_int("PET_2_LEVEL", 1);
    for (const char* key : counters) {
      store->set_int(key, INT_MAX);
    }
    // One below, so that the first of two casts shows that a cast was counted.
    store->set_int("HEAL_COUNT", INT_MAX - 1);
    store->set_int("MAGIC_COUNT", INT_MAX - 1);
    store->flush();
  }
  // The first `count` counters (all by default) stand at the top, and no log line refused one.
  void expect_counters_at_the_top(const std::string& after, std::size_t count = std::size(counters)) {
    auto store = engine::settings_store::open(dir / "data");
    for (std::size_t n = 0; n < count; ++n) {
      const char* key = counters[n];
      EXPECT_EQ(store->get_int(key), INT_MAX) << key << " after " << after;
      EXPECT_EQ(log.find(std::string(key) + " "), std::string::npos) << key << " refused in " << after;
    }
  }

  static constexpr const char* counters[] = {"UPGRADE_COUNT", "BLACKSMITH_MAKE_COUNT", "DUNGEON_COUNT",
                                             "HEAL_COUNT", "MAGIC_COUNT"};
};

TEST_F(archive_counters, stay_at_their_top_through_upgrades_makings_dungeons_skills_and_restarts) {
  // An upgrade, a making and a dungeon entry from the home's menus.
  ASSERT_EQ(run("3.5 click btn_sword_click\n"
                "5.0 click weapon_box_0_obj\n"
                "5.5 click weapon_upgrade_click\n"
                "6.0 click sword_upgrade_pop_close\n"
                "6.5 click btn_weapon_pop_close\n"
                "7.0 click btn_blacksmith_click\n"
                "8.5 click blacksmith_box_0_obj\n"
                "9.0 click blacksmith_make_iron_click\n"
                "9.5 click btn_blacksmith_pop_close\n"
                "10.0 click btn_dungeon_click\n"
                "11.5 click dungeon_start_nomal\n"
                "14 quit\n",
                15),
            0);
  {
    auto store = engine::settings_store::open(dir / "data");
    EXPECT_EQ(store->get_int("SWORD_0_LEVEL"), 2) << "upgraded";
    EXPECT_EQ(store->get_int("SWORD_3_LEVEL"), 1) << "made";
    EXPECT_LT(store->get_int("KEY_TOTAL"), 1000) << "paid for the dungeon";
  }
  expect_counters_at_the_top("the menus", 3);
  // Both pet skills in a battle, once their opening cooldown has run out, and again after their own (a
  // tap between waves casts nothing, so the second comes a few times).
  ASSERT_EQ(run("3.0 click PlayButton\n"
                "4.0 click OnPlayButtonClicked\n"
                "17.0 key up\n"
                "17.5 key down\n"
                "40.0 key up\n"
                "40.5 key down\n"
                "42.0 key up\n"
                "42.5 key down\n"
                "44.0 key up\n"
                "44.5 key down\n"
                "46 quit\n",
                47),
            0);
  expect_counters_at_the_top("the battle");
  ASSERT_EQ(run("2 quit\n", 3), 0);
  expect_counters_at_the_top("a restart");
}

}  // namespace
