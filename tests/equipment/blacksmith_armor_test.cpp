/*
 * Checks the blacksmith and armor code on two levels: formulas run as plain functions with worked
 * numbers, and scene scripts are driven inside a headless game by calling their click methods. The
 * fixtures store a finished prologue before starting play, then name the open pop-up. Tests write
 * levels and totals straight into the game state, call a script, and read the result back from the
 * state, the settings store and the visible objects. The marks for newly gained items are static
 * members that outlive a game, so the fixtures reset them. The last test builds managers without a
 * scene and reads which links they report missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_formulas.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_formulas.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_formulas.h"
#include "equipment/sword_name_chk.h"
#include "equipment/sword_script.h"

namespace {

// Gems and time grow in a straight line with the weapon number: 115 gems and 30 seconds per step,
// so weapon 10 costs 1150 gems and takes 5:00. Iron follows a base looked up per weapon, which is
// why it has its own column.
TEST(blacksmith_formulas, costs_and_times_of_the_worked_rows) {
  struct row {
    int weapon;
    std::int64_t iron;
    int gems;
    const char* time;
  };
  for (const row& r : {row{1, 22, 115, "0:30"}, row{10, 4800, 1150, "5:00"}, row{30, 2731068, 3450, "15:00"},
                       row{61, 18913916928, 7015, "30:30"}, row{63, 25394257920, 7245, "31:30"},
                       row{71, 233453387776, 8165, "35:30"}}) {
    // The lookup returns an optional that the next statement dereferences, so a missing base has
    // to end the test here.
    ASSERT_TRUE(blacksmith_formulas::iron_base(r.weapon));
    EXPECT_EQ(blacksmith_formulas::iron_cost(*blacksmith_formulas::iron_base(r.weapon), r.weapon, 0), r.iron)
        << r.weapon;
    EXPECT_EQ(blacksmith_formulas::gem_cost(r.weapon), r.gems) << r.weapon;
    EXPECT_EQ(blacksmith_formulas::time_text(blacksmith_formulas::making_seconds(r.weapon, false)), r.time);
  }
  // The last argument is a percentage taken off: 4320 is 10 percent less than the 4800 of the
  // weapon 10 row.
  EXPECT_EQ(blacksmith_formulas::iron_cost(400, 10, 10), 4320);
  // With the flag set the wait drops to zero; without it weapon 30 takes 15:00, as in the table.
  EXPECT_EQ(blacksmith_formulas::time_text(blacksmith_formulas::making_seconds(30, true)), "0:00");
  // Weapons 0 and 62 cannot be made, so they have no base at all rather than a base of zero.
  EXPECT_FALSE(blacksmith_formulas::iron_base(0));
  EXPECT_FALSE(blacksmith_formulas::iron_base(62));
  // Recipe pictures differ from the pictures in the weapon grid: weapon_7 belongs to weapon 0
  // there, and as a recipe it matches nothing.
  EXPECT_EQ(blacksmith_formulas::weapon_of_make_sprite("weapon_231"), 63);
  EXPECT_EQ(blacksmith_formulas::weapon_of_make_sprite("weapon_7"), std::nullopt);
}

// A finished prologue at home with the blacksmith open.
struct blacksmith : ::testing::Test {
  // The prologue flag goes into the store before play starts, since starting is what loads it. The
  // two static marks are cleared because a test that ran earlier in the same process may have left
  // them set.
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.state.home.pop_open_name = "blacksmith";
    blacksmith_script::new_sword_get_num = blacksmith_script::no_new_recipe;
    sword_script::new_sword_num = sword_script::no_new_sword;
  }
  blacksmith_script& smith() { return game.find<blacksmith_script>(); }
  bool shown(std::string_view name) { return game.object(name).active_self(); }
  const std::string& text(std::string_view name) {
    return game.object(name).get_component<engine::ui_text>()->text();
  }
  // Taps the blacksmith box that shows weapon n.
  void tap_recipe(int n) {
    // Rebuilds the list first, so that levels a test has just written show up in the boxes. A box
    // index is not a weapon number: with recipes 3 and 10 owned, weapon 10 sits in box 1, hence
    // the search by picture.
    smith().sword_make_get_set();
    for (int k = 0; k < blacksmith_script::box_count; ++k) {
      engine::game_object& box = game.object("blacksmith_box_" + std::to_string(k) + "_obj");
      // Hidden boxes are skipped whatever picture they still carry.
      if (box.active_self() &&
          box.get_component<engine::ui_image>()->sprite() == sword_formulas::make_sprite_name(n)) {
        box.get_component<sword_name_chk>()->sword_click();
        return;
      }
    }
    // FAIL leaves this helper and marks the test as failed, but the calling test carries on with
    // its next statement.
    FAIL() << "no box shows recipe " << n;
  }
  headless_game game;
};

TEST_F(blacksmith, iron_equal_to_the_cost_pays_and_makes_the_weapon) {
  // Level -1 stands for a recipe that is owned but not yet made, 0 for nothing owned, and 1 or
  // more for a real weapon.
  game.state.sword_level[3] = -1;
  game.state.sword_level[10] = -1;
  // Held at zero so that the plain figures of weapon 10 apply below: 4800 iron and 5:00.
  game.state.sword_make_bonus = 0;
  game.state.artifact_shop[2] = 0;
  smith().blacksmith_first_set();
  EXPECT_TRUE(shown("blacksmith_make_text_obj"));
  tap_recipe(10);
  EXPECT_TRUE(shown("blacksmith_make_step_2_obj"));
  EXPECT_EQ(text("make_gem_cost_text"), "1150");
  EXPECT_EQ(text("blacksmith_make_time_text"), "5:00");
  EXPECT_EQ(smith().make_iron_cost, 4800);

  // One iron short: the click must show the message and leave the recipe at -1.
  game.state.iron_total = engine::decimal(4799);
  smith().blacksmith_make_iron_click();
  EXPECT_TRUE(shown("blacksmith_no_cost_obj"));
  EXPECT_EQ(text("blacksmith_no_cost"), "Not enough iron!");
  EXPECT_EQ(game.state.sword_level[10], -1);

  game.state.iron_total = engine::decimal(4800);
  // Remembered so that the check below tests the step of one and not a total that depends on the
  // loaded save.
  const int made = game.state.archive.blacksmith_make_count;
  // No frame is stepped between this click and the checks, so the weapon is granted within the
  // call although the panel quoted 5:00.
  smith().blacksmith_make_iron_click();
  EXPECT_EQ(game.state.sword_level[10], 1);
  EXPECT_EQ(game.store().get_int("SWORD_10_LEVEL"), 1);
  EXPECT_EQ(game.store().get_int("SELECT_MAKE_SWORD_NUM"), 10);
  // The fallback 9 differs from the expected 0, so a key that was never written fails here instead
  // of passing as zero.
  EXPECT_EQ(game.store().get_int("BLACKSMITH_MAKING_NOW", 9), 0);
  EXPECT_EQ(game.store().get_string("IRON_TOTAL"), "0");
  EXPECT_EQ(game.state.archive.blacksmith_make_count, made + 1);
  EXPECT_TRUE(shown("blacksmith_make_step_4_obj"));
  EXPECT_FALSE(shown("blacksmith_box_1_obj")) << "only weapon 3 is left to make";
  EXPECT_EQ(sword_script::new_sword_num, 10);
  EXPECT_EQ(text("blacksmith_make_end_damage_text"), std::to_string(sword_script::sword_atk));
  // In the weapon grid the made weapon is listed at level 1 with its "new" mark.
  bool marked = false;
  // The box of the new weapon depends on what else is owned, so the grid is searched by picture;
  // weapon_27 is the grid picture of weapon 10. If no box shows it, the flag stays false and the
  // check after the loop fails.
  for (int k = 1; k < sword_script::box_count; ++k) {
    const std::string box = "weapon_box_" + std::to_string(k);
    if (game.object(box + "_obj").active_self() &&
        game.object(box + "_obj").get_component<engine::ui_image>()->sprite() == "weapon_27") {
      EXPECT_EQ(text(box + "_lv_text"), "Lv.1");
      marked = shown(box + "_new_obj");
    }
  }
  EXPECT_TRUE(marked);

  // Use now equips it without a level test.
  game.state.sword_limit[10] = 9999;
  // Unlike the use button of the weapon list, which refuses a player below the weapon's limit,
  // this path equips at once, closes the pop-up and stores the choice.
  smith().btn_blacksmith_now_use();
  EXPECT_EQ(game.state.sword_now_num, 10);
  EXPECT_EQ(game.store().get_int("SWORD_NOW_NUM"), 10);
  EXPECT_FALSE(shown("blacksmith_pop_obj"));
}

// The recipe is tapped once, before any gems are set, so both clicks act on the same selection and
// each compares the gem total as it is at that moment. Weapon 1 costs 115: 114 is refused and 115
// leaves exactly 0.
TEST_F(blacksmith, gems_pay_too_and_are_stored) {
  game.state.sword_level[1] = -1;
  tap_recipe(1);
  game.state.gem_total = 114;
  smith().blacksmith_make_gem_click();
  EXPECT_EQ(text("blacksmith_no_cost"), "Not enough gem!");
  game.state.gem_total = 115;
  smith().blacksmith_make_gem_click();
  EXPECT_EQ(game.state.sword_level[1], 1);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL", 9), 0);
}

// Numbers 1 to 71 without 62 give 70 recipes, which fill boxes 0 to 69. The height of 1650 fits
// 110 x (70 / 5 + 1), so a count that divides evenly by 5 still gets an extra row.
TEST_F(blacksmith, the_list_height_the_marks_and_closing) {
  for (int n = 1; n <= 71; ++n) {
    game.state.sword_level[static_cast<std::size_t>(n)] = n == 62 ? 0 : -1;
  }
  blacksmith_script::new_sword_get_num = 20;
  smith().sword_make_get_set();
  EXPECT_EQ(game.object("blacksmith_scroll_contents").get_component<engine::rect_size>()->height(), 1650);
  EXPECT_TRUE(shown("blacksmith_box_69_obj"));
  EXPECT_FALSE(shown("blacksmith_box_70_obj"));
  // Recipe 20 is in box 19 because the boxes start at 0 and no gap comes before it.
  EXPECT_TRUE(shown("blacksmith_box_19_new_obj"));
  smith().new_home_blacksmith_icon_chk();
  EXPECT_TRUE(shown("new_blacksmith_obj"));
  smith().new_home_blacksmith_icon_chk_2();
  // Goes through all boxes, not just box 19, so a mark that moved elsewhere would be caught too.
  for (int k = 0; k < blacksmith_script::box_count; ++k) {
    EXPECT_FALSE(shown("blacksmith_box_" + std::to_string(k) + "_new_obj")) << k;
  }
  // The tap on a new box clears the recipe mark.
  blacksmith_script::new_sword_get_num = 20;
  smith().sword_make_get_set();
  // The tap does two things: it selects recipe 20 for making and it drops both the number and the
  // flag of the new recipe.
  game.object("blacksmith_box_19_obj").get_component<sword_name_chk>()->sword_click();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, blacksmith_script::no_new_recipe);
  EXPECT_FALSE(blacksmith_script::new_sword_get_bool);
  EXPECT_EQ(smith().select_make_sword_num, 20);
}

// Ending a making trusts the weapon number in the store, so that number may name something that
// has no recipe. Both 0 and 62 are such numbers: the last step is still shown, but no level
// changes.
TEST_F(blacksmith, stale_or_empty_makings_grant_nothing) {
  for (const int stored : {0, 62}) {
    game.state.sword_level[62] = 0;
    game.store().set_int("SELECT_MAKE_SWORD_NUM", stored);
    smith().blacksmith_make_end();
    EXPECT_EQ(game.state.sword_level[62], 0) << stored;
    EXPECT_TRUE(shown("blacksmith_make_step_4_obj"));
  }
  // With no valid weapon made, the use button must leave the equipped weapon as it was.
  game.state.sword_now_num = 0;
  smith().btn_blacksmith_now_use();
  EXPECT_EQ(game.state.sword_now_num, 0) << "nothing was made to equip";
}

// Runs without the fixture because the unfinished making has to be in the store before play
// starts.
TEST(blacksmith_load, a_making_recorded_as_running_completes_without_lowering_a_level) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  game.store().set_int("SELECT_MAKE_SWORD_NUM", 5);
  // A fresh making ends at level 1, so writing that blindly would pull this weapon down from 7.
  game.store().set_int("SWORD_5_LEVEL", 7);
  game.start_play();
  EXPECT_EQ(game.state.sword_level[5], 7);
  EXPECT_EQ(game.store().get_int("SWORD_5_LEVEL"), 7);
  EXPECT_EQ(game.store().get_int("BLACKSMITH_MAKING_NOW", 9), 0);
  game.state.home.pop_open_name = "blacksmith";
  // Opening the blacksmith afterwards still shows the final step, and that must not grant the
  // weapon a second time.
  game.find<blacksmith_script>().blacksmith_first_set();
  EXPECT_TRUE(game.object("blacksmith_make_step_4_obj").active_self());
  EXPECT_EQ(game.state.sword_level[5], 7);
}

// Each armor is one letter, a for 1 up to t for 20, and 0 is filler. Normalising drops the filler
// and folds a doubled letter from a to g once, in a single pass, so aab becomes ab while aaa still
// keeps two.
TEST(armor_formulas, normalisation_counts_and_rows) {
  EXPECT_EQ(armor_formulas::normalise("abc" + std::string(16, '0') + "h"), "abch");
  EXPECT_EQ(armor_formulas::normalise("aab"), "ab");
  EXPECT_EQ(armor_formulas::normalise("aaa"), "aa");
  EXPECT_EQ(armor_formulas::normalise("0hh0"), "hh") << "letters h..t are not folded";
  EXPECT_EQ(armor_formulas::padded("ab").size(), 20u);
  // The height is 115 per row plus 130, so 20 rows give 2300 + 130 = 2430.
  EXPECT_EQ(armor_formulas::content_height(0), 130);
  EXPECT_EQ(armor_formulas::content_height(20), 2430);
  // Armor 0 needs no letter and is owned even with an empty string. For the others the letter
  // counts wherever it stands: g is the seventh letter, and ab0g owns armor 7.
  EXPECT_TRUE(armor_formulas::owned("", 0));
  EXPECT_FALSE(armor_formulas::owned("ab", 7));
  EXPECT_TRUE(armor_formulas::owned("ab0g", 7));
  EXPECT_FALSE(armor_formulas::owned("abc", 21));
}

// A finished prologue at home with the armor list open. Row objects are numbered by armor and not
// by place in the list, so the helpers take an armor number and the position tells which slot it
// got.
struct armor : ::testing::Test {
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.state.home.pop_open_name = "cloth";
    armor_script::get_armor_num = 0;
  }
  armor_script& manager() { return game.find<armor_script>(); }
  float row_y(int n) {
    return game.object("armor_box_" + std::to_string(n) + "_obj").transform().local_position().y;
  }
  float row_x(int n) {
    return game.object("armor_box_" + std::to_string(n) + "_obj").transform().local_position().x;
  }
  const std::string& percent() {
    return game.object("armor_collect_p_text").get_component<engine::ui_text>()->text();
  }
  float height() { return game.object("armor_scroll_contents").get_component<engine::rect_size>()->height(); }
  headless_game game;
};

TEST_F(armor, the_list_lays_out_the_normalised_string) {
  // The letters a, b, c and h are armors 1, 2, 3 and 8. Slots start at -182 and go down by 115, so
  // armor 8, in the fourth slot, lands at -182 - 3 x 115 = -527.
  game.state.armor_save_string = "abc" + std::string(16, '0') + "h";
  manager().armor_get_set();
  EXPECT_EQ(row_y(1), -182);
  EXPECT_EQ(row_y(2), -297);
  EXPECT_EQ(row_y(3), -412);
  EXPECT_EQ(row_y(8), -527);
  EXPECT_EQ(percent(), "20.0%");
  EXPECT_TRUE(manager().armor_h_get_bool);
  // The list also rewrites the saved string: letters first, then filler up to 20 characters.
  EXPECT_EQ(game.state.armor_save_string, "abch" + std::string(16, '0'));
  EXPECT_NE(row_x(4), 0) << "unowned rows stay out of view";
}

// After one fold aa remains, and both letters place the same row. The second placement wins, at
// -182 - 115 = -297, and the height counts letters, not different armors.
TEST_F(armor, a_triple_folds_once_and_the_row_ends_in_the_second_slot) {
  game.state.armor_save_string = "aaa";
  manager().armor_get_set();
  EXPECT_EQ(row_y(1), -297);
  EXPECT_EQ(manager().scroll_height, 2);
  EXPECT_EQ(height(), 2 * 115 + 130);
}

// Both ends of the range are written without a decimal, while a part such as 4 of 20 reads 20.0%.
TEST_F(armor, empty_and_full_collections) {
  game.state.armor_save_string = "";
  manager().armor_get_set();
  EXPECT_EQ(percent(), "0%");
  EXPECT_EQ(height(), 130);
  game.state.armor_save_string = "abcdefghijklmnopqrst";
  manager().armor_get_set();
  EXPECT_EQ(percent(), "100%");
  EXPECT_EQ(height(), 2430);
}

TEST_F(armor, wearing_sets_the_look_and_stores_the_armor) {
  auto& hero = *game.object("player_spine_figure").get_component<engine::skeleton_animation>();
  auto& face = *game.object("player_face").get_component<engine::ui_image>();
  game.state.armor_save_string = "abcdefghijklmnopqrst";
  game.state.sword_now_num = 0;
  struct row {
    int armor;
    const char* skin;
    const char* face;
  };
  // The order matters: armor 7 is worn first so that its button, hidden while worn, can be seen to
  // return once others replaced it. Armor 0 comes last and has no letter in the string.
  for (const row& r :
       {row{7, "devil", "face_19"}, row{20, "golden", "face_20"}, row{0, "mdefault", "face_0"}}) {
    manager().armor_use_click(r.armor);
    EXPECT_EQ(hero.skin(), r.skin) << r.armor;
    EXPECT_EQ(face.sprite(), r.face) << r.armor;
    EXPECT_EQ(game.state.armor_now_num, r.armor);
    // Armor 0 is a valid choice, so the fallback is -1 to tell a stored 0 from a missing key.
    EXPECT_EQ(game.store().get_int("ARMOR_NOW_NUM", -1), r.armor);
    EXPECT_FALSE(game.object("armor_box_" + std::to_string(r.armor) + "_btn").active_self());
    EXPECT_EQ(hero.attachment("weapon"), "weapon/000") << "the weapon goes back on after the skin";
  }
  EXPECT_TRUE(game.object("armor_box_7_btn").active_self());
}

TEST_F(armor, an_unowned_armor_is_refused_and_its_bonus_never_counts) {
  game.state.armor_save_string = "ab";
  game.state.armor_now_num = 0;
  // Armor 20 is in range but not owned, and 21 lies past the last letter; both leave the worn
  // armor alone.
  manager().armor_use_click(20);
  EXPECT_EQ(game.state.armor_now_num, 0);
  manager().armor_use_click(21);
  EXPECT_EQ(game.state.armor_now_num, 0);
  game.state.armor_save_string = "abt";
  manager().armor_use_click(20);
  EXPECT_EQ(game.state.armor_now_num, 20);
  EXPECT_EQ(game.state.damage_bonus, 500) << "the refresh counts the worn armor";
}

TEST_F(armor, new_marks_follow_the_armor_just_obtained) {
  game.state.armor_save_string = "abh";
  // The mark needs the number of the armor just obtained; wearing that armor resets it to 0 and
  // hides the row mark and the home mark together.
  armor_script::get_armor_num = 8;
  manager().armor_get_set();
  EXPECT_TRUE(game.object("armor_box_8_new").active_self());
  EXPECT_TRUE(game.object("new_cloth").active_self());
  manager().armor_use_click(8);
  EXPECT_FALSE(game.object("armor_box_8_new").active_self());
  EXPECT_FALSE(game.object("new_cloth").active_self());
  EXPECT_EQ(armor_script::get_armor_num, 0);
}

TEST(armor_start, the_play_button_waits_for_the_prologue) {
  headless_game game;
  game.start_play();
  auto& play = *game.object("PlayButton").get_component<engine::button>();
  auto& hero = *game.object("player_spine_figure").get_component<engine::skeleton_animation>();
  EXPECT_EQ(game.find<armor_script>().intro_chk, 0);
  EXPECT_EQ(hero.skin(), "soldier");

  headless_game done;
  done.store_prologue_done();
  done.start_play();
  auto& ready = *done.object("PlayButton").get_component<engine::button>();
  // Switched off by hand first, so that the one frame stepped next has something to restore.
  ready.set_interactable(false);
  done.step_frames(1);
  EXPECT_TRUE(ready.interactable()) << "pressable again every frame";
  EXPECT_FALSE(play.interactable()) << "not during the prologue";
}

// Unbound managers name every link they lack, numbered ones included, and the holders they need.
TEST(link_checks, unbound_managers_name_each_missing_link) {
  game_state state;
  const sword_script sword(state);
  const blacksmith_script smith(state);
  const std::vector<std::string> sword_missing = sword.missing_links();
  const std::vector<std::string> smith_missing = smith.missing_links();
  const auto has = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (const char* name : {"game_manager_game_manager", "weapon_box_sprite_script", "weapon_box_0_obj",
                           "weapon_box_71_obj picture", "weapon_box_5_lv_text", "up_icon_71_obj picture"}) {
    EXPECT_TRUE(has(sword_missing, name)) << name;
  }
  for (const char* name : {"make_box_0_obj", "make_box_12_obj picture", "make_box_3_new_obj"}) {
    EXPECT_TRUE(has(smith_missing, name)) << name;
  }
  // Counts the entries as well, since looking up a few names would not notice a box left out or
  // listed twice.
  EXPECT_EQ(std::count_if(
                sword_missing.begin(), sword_missing.end(),
                [](const std::string& n) { return n.starts_with("weapon_box_") && n.ends_with("_lv_text"); }),
            sword_script::box_count);
}

}  // namespace
