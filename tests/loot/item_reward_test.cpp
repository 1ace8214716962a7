/*
 * Calls the loot manager's grant methods one by one, without throwing a chest, and checks what
 * each item changes. A grant can touch the game state, the saved store, a static number for the
 * equipment screens and a pop-up box. Some scene rewards change less than that and leave storing
 * to the end of their scene. The fixture resets the static fields before each test because they
 * outlive a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_formulas.h"
#include "equipment/armor_script.h"
#include "home/summon_script.h"
#include "loot_fixture.h"

namespace {

using item_reward_test = loot_test;

// The search takes the lowest recipe that is still unknown, and the stage must have reached its
// gate. With 1 to 10 known the next is 11, which opens at stage 10, so stage 9 gives nothing.
TEST_F(item_reward_test, recipes_come_in_order_as_their_stages_allow) {
  start(9);
  game.state.event_ok_count = 9;
  for (int n = 1; n <= 10; ++n) {
    game.state.sword_level[n] = -1;
  }
  loot().treasure_chest_open_sword_get();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 0);
  EXPECT_FALSE(game.object("new_blacksmith_obj").active_self());
  EXPECT_EQ(loot().weapon_box.fly_and_out_step_int, reward_box::parked);

  game.state.stage_num = 10;
  loot().treasure_chest_open_sword_get();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 11);
  EXPECT_EQ(game.store().get_int("SWORD_11_LEVEL"), -1);

  for (int n = 1; n <= 61; ++n) {
    game.state.sword_level[n] = n % 2 == 0 ? -1 : 3;  // known or owned
  }
  game.state.stage_num = 499;
  loot().treasure_chest_open_sword_get();
  // The number was 11 after the call before, so a search that finds nothing sets it back to 0.
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 0);
  game.state.stage_num = 500;
  loot().treasure_chest_open_sword_get();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 63) << "weapon 62 never comes from a chest";
  EXPECT_EQ(game.state.sword_level[62], 0);
}

TEST_F(item_reward_test, the_weapon_prize_draws_by_the_weapons_owned) {
  start(200);
  game.state.event_ok_count = 200;
  // The owned count is set by hand and does not follow sword_level here, so it stays at 9 through
  // the loop below while recipes are being added.
  sword_script::sword_get_total_int = 71;
  loot().sword_get_void();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 0) << "every weapon owned";
  sword_script::sword_get_total_int = 9;
  for (int i = 0; i < 5; ++i) {
    blacksmith_script::new_sword_get_num = 0;
    loot().sword_get_void();
    // Nine weapons leave a single choice in the prize draw, so no value needs to be fed. Each pass
    // learns the next recipe, from 1 to 5.
    EXPECT_EQ(blacksmith_script::new_sword_get_num, i + 1) << "below 10 weapons the recipe always comes";
  }
}

TEST_F(item_reward_test, a_summon_is_gained_raised_or_left_at_its_top_level) {
  start(50);
  // Bosses 31 to 44 stand for summons 1 to 14, so 33 - 30 = 3. The save letter counts from a as 0,
  // which makes 3 a d.
  monster().monster_face_num = 33;  // the lizard, summon 3, letter d
  loot().treasure_chest_open_summon_get();
  EXPECT_EQ(game.state.summon_lizard_lv, 1);
  // The list pads the string with its fill character in memory.
  EXPECT_EQ(game.state.summon_save_string, "d00000000000000");
  EXPECT_EQ(game.store().get_string("SUMMON_SAVE_STRING"), "d");
  EXPECT_EQ(game.store().get_int("SUMMON_LIZARD_LV"), 1);
  EXPECT_EQ(summon_script::get_summon_num, 3);
  EXPECT_EQ(loot().summon_box.image->sprite(), "summon_3");
  EXPECT_FALSE(loot().summon_lv_up_obj->active_self());
  EXPECT_TRUE(gold_get_script::new_home_summon_bool);

  game.state.summon_lizard_lv = 5;
  loot().treasure_chest_open_summon_get();
  EXPECT_EQ(game.store().get_int("SUMMON_LIZARD_LV"), 6);
  // Raising a level adds no second letter; the string lists which summons are owned, not their
  // levels.
  EXPECT_EQ(game.state.summon_save_string, "d00000000000000");
  EXPECT_TRUE(loot().summon_lv_up_obj->active_self());

  game.state.summon_lizard_lv = 10;
  // The box of the previous reward needs time to fly out and park. Without the wait it would still
  // be moving, and the parked check below would fail.
  game.step_seconds(5);
  loot().treasure_chest_open_summon_get();
  EXPECT_EQ(game.state.summon_lizard_lv, 10);
  EXPECT_EQ(loot().summon_box.fly_and_out_step_int, reward_box::parked) << "no box at the top level";

  monster().monster_face_num = 45;
  loot().treasure_chest_open_summon_get();
  EXPECT_EQ(summon_script::get_summon_num, 3) << "a boss outside 31 to 44 gives no summon";
}

TEST_F(item_reward_test, the_armor_roll_draws_only_among_missing_letters) {
  start(50);
  armor_script& armor = game.find<armor_script>();
  // Of the letters h to s only s is missing, so the result is certain without a fed draw. The
  // missing c to g are outside the roll.
  game.state.armor_save_string = "abhijklmnopqr";
  armor.armor_get_set();
  loot().treasure_chest_open_armor_get();
  EXPECT_EQ(loot().armor_dice_string, "s");
  EXPECT_EQ(armor_formulas::normalise(game.state.armor_save_string), "abhijklmnopqrs");
  EXPECT_EQ(armor_formulas::normalise(game.store().get_string("ARMOR_SAVE_STRING")), "abhijklmnopqrs");
  EXPECT_EQ(armor_script::get_armor_num, 19);
  EXPECT_EQ(loot().armor_box.image->sprite(), "armor_s");
  EXPECT_TRUE(armor.armor_s_get_bool);
  EXPECT_TRUE(gold_get_script::new_home_armor_bool);
}

TEST_F(item_reward_test, companion_armor_and_the_pet_store_their_keys) {
  start(700);
  loot().friend_armor_get(2);
  EXPECT_EQ(game.state.friend_2_up_bool, 1);
  EXPECT_EQ(game.store().get_int("FRIEND_2_UP_BOOL"), 1);
  EXPECT_EQ(loot().armor_box.image->sprite(), "friend_2_armor");

  game.state.armor_save_string = "abct";
  loot().friend_armor_get(3);
  // The armor is announced again, but its letter is not added twice.
  EXPECT_EQ(armor_formulas::normalise(game.state.armor_save_string), "abct") << "armor t stands once";
  EXPECT_EQ(armor_script::get_armor_num, 20);

  loot().pet_sin_get();
  EXPECT_EQ(game.store().get_int("PET_4_LEVEL"), 1);
}

TEST_F(item_reward_test, a_reward_box_rises_flashes_and_flies_out) {
  start(19);
  loot().summon_ent_first_get();
  EXPECT_EQ(game.state.summon_ent_lv, 1);
  EXPECT_FALSE(game.store().has_key("SUMMON_ENT_LV")) << "the scene's end stores it";
  engine::game_object& box = *loot().summon_box.object;
  EXPECT_EQ(box.transform().local_position().x, 70.0f);
  // The figures fit 45 physics steps of 0.02 s: 0.94^45 is about 0.062. So x has shrunk from 70 to
  // about 4.3, and y has risen from 170 to about 385.7 on its way to 400. The tolerances leave
  // room for one step more or less.
  game.step_seconds(0.9);
  // Each physics step closes 6 % of the distance left.
  EXPECT_NEAR(box.transform().local_position().x, 70.0f * 0.062f, 0.5f);
  EXPECT_NEAR(box.transform().local_position().y, 400.0f - 230.0f * 0.062f, 1.5f);
  game.step_seconds(2.7);
  EXPECT_EQ(loot().summon_box.fly_and_out_step_int, reward_box::flying_out);
  EXPECT_GT(box.transform().local_position().y, 400.0f);
  game.step_seconds(1.0);
  // 4.6 s after the start the box is back at its parking place, ready for the next reward.
  EXPECT_EQ(box.transform().local_position(), (engine::vec3{1000.0f, 1000.0f, 0.0f}));

  loot().summon_ares_get();
  EXPECT_EQ(loot().summon_box.image->sprite(), "summon_14");
  EXPECT_EQ(game.state.summon_save_string, "") << "the scene's end appends o";
}

}  // namespace
