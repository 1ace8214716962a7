#include <gtest/gtest.h>

#include "core/scripted_run.h"
#include "engine/settings_store.h"

namespace {

// A saved game after the prologue, an input script of clicks, and the save read back once the game has quit.
class equipment_run : public scripted_run {
 protected:
  equipment_run() : scripted_run("haldo_equipment") {}
};

TEST_F(equipment_run, a_player_upgrades_a_weapon_makes_one_and_wears_an_armor) {
  {
    auto store = store_for_the_weapon_menus();
    store->set_string("ARMOR_SAVE_STRING", "abcg");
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
