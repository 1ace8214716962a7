/*
 * Throws the reward chests in a headless game and checks their motion, their pictures and the
 * prizes they grant. A test puts the game at a stage, calls the loot manager directly, then steps
 * simulated time until the chest has opened or reads the result straight after the call. Prizes
 * land in the game state, the saved store and static fields of the equipment classes, while pop-up
 * boxes show them. Values set after start() stay in force for later calls, so the order of lines
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/rigid_body_2d.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_formulas.h"
#include "equipment/armor_script.h"
#include "loot_fixture.h"

namespace {

class chest_test : public loot_test {
 protected:
  armor_script& armor() { return game.find<armor_script>(); }
  // Armor, companion armor, the pet and the gold prize share the armor box, so its sprite tells
  // which of them was shown last.
  std::string armor_picture() { return loot().armor_box.image->sprite(); }
};

TEST_F(chest_test, a_chest_is_thrown_lands_opens_and_fades) {
  start(30);
  game.state.event_ok_count = 30;
  engine::game_object& hero = game.object("player_spine");
  hero.transform().set_position({500.0f, -6.0f, -8.0f});
  loot().treasure_chest_gold_show();
  engine::game_object& chest = *loot().treasure_chest_obj;
  // The chest starts 230 to the right of the hero: 500 + 230 = 730.
  EXPECT_EQ(chest.transform().position().x, 730.0f);
  EXPECT_EQ(loot().treasure_chest_renderer->sprite(), "treasure_chest_gold_close");
  // The waits add up: landed by 1.5 s, open by 2.0 s, partly faded at 4.1 s and fully transparent
  // at 4.5 s. Changing one wait moves the checks after it.
  game.step_seconds(1.5);
  const float landed = chest.transform().position().y;
  EXPECT_GT(landed, -6.0f) << "it rests on its ground beside the hero";
  EXPECT_LT(landed, 100.0f);
  game.step_seconds(0.5);
  EXPECT_EQ(loot().treasure_chest_renderer->sprite(), "treasure_chest_gold_open");
  EXPECT_EQ(loot().treasure_chest_body->type(), engine::rigid_body_2d::body_type::static_body);
  EXPECT_GE(in_flight(loot().gem_pool), 1) << "the gold chest's shower";
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 1.0f);
  game.step_seconds(2.1);
  EXPECT_LT(loot().treasure_chest_renderer->color().a, 1.0f);
  game.step_seconds(0.4);
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 0.0f);
  // The fade works through the alpha alone. The object stays active, so active_self() cannot tell
  // whether a chest is visible.
  EXPECT_TRUE(chest.active_self());
}

TEST_F(chest_test, the_first_boss_chest_always_gives_weapon_one) {
  start(1);
  loot().treasure_chest_show();
  game.step_seconds(2);
  // -1 stands for a known recipe whose weapon is not owned yet; 0 is unknown and a positive level
  // is owned.
  EXPECT_EQ(game.state.sword_level[1], -1);
  EXPECT_EQ(game.store().get_int("SWORD_1_LEVEL"), -1);
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 1);
  EXPECT_TRUE(blacksmith_script::new_sword_get_bool);
  EXPECT_TRUE(game.object("new_blacksmith_obj").active_self());
  EXPECT_EQ(loot().weapon_box.image->sprite(), "sword_1");
  EXPECT_EQ(loot().weapon_box.fly_and_out_step_int, reward_box::rising);
  // Known already, weapon 1 still comes first on the first boss.
  blacksmith_script::new_sword_get_num = 0;
  loot().sword_get_void();
  EXPECT_EQ(blacksmith_script::new_sword_get_num, 1);
}

TEST_F(chest_test, first_clear_prizes_show_or_grant_their_item) {
  start(250);
  loot().gold_chest_prize();
  EXPECT_EQ(armor_picture(), "treasure_mammon");
  EXPECT_EQ(game.state.artifact_mammon, 0) << "the stage's scene grants it";

  game.state.stage_num = 600;
  // gold_chest_prize() takes the companion from this number. In a fight item_drop() sets it; no
  // drop runs here, so the test does.
  loot().friend_armor_num = 1;
  loot().gold_chest_prize();
  EXPECT_EQ(armor_picture(), "friend_1_armor");
  EXPECT_EQ(game.state.friend_1_up_bool, 1);
  EXPECT_EQ(game.store().get_int("FRIEND_1_UP_BOOL"), 1);
  EXPECT_TRUE(gold_get_script::new_home_armor_bool);

  game.state.stage_num = 800;
  loot().friend_armor_num = 3;
  loot().gold_chest_prize();
  EXPECT_EQ(armor_picture(), "armor_t");
  EXPECT_EQ(armor_formulas::normalise(game.state.armor_save_string), "t");
  EXPECT_EQ(game.store().get_string("ARMOR_SAVE_STRING"), "t");
  EXPECT_EQ(armor_script::get_armor_num, 20);

  // The prizes above have set this mark. Without clearing it, the last check could not show that
  // the pet leaves it alone.
  gold_get_script::new_home_armor_bool = false;
  game.state.stage_num = 1000;
  loot().gold_chest_prize();
  EXPECT_EQ(armor_picture(), "pet_sin");
  EXPECT_EQ(game.state.pet_4_level, 1);
  EXPECT_EQ(game.store().get_int("PET_4_LEVEL"), 1);
  game.step_frames(1);
  EXPECT_FALSE(gold_get_script::new_home_armor_bool) << "pet 4 sets no home mark";
}

TEST_F(chest_test, the_random_gold_chest_prize_is_gated_by_story_progress) {
  struct row {
    int story;
    int d;
    const char* armor;  // the armor string after
    int wolf;           // the wolf summon's level after
    int sword_1;        // weapon 1's level code after
  };
  // Story 18 gives nothing for draws that pay at 19: there 0 gives an armor letter, 1 and 2 the
  // boss's summon, and 3 a weapon recipe. At 500 draw 5 gives a recipe as well, while 6 gives
  // nothing.
  const row rows[] = {
      {18, 0, "", 0, 0}, {18, 1, "", 0, 0},  {18, 3, "", 0, 0},  {19, 0, "h", 0, 0},  {19, 1, "", 1, 0},
      {19, 2, "", 1, 0}, {19, 3, "", 0, -1}, {100, 4, "", 0, 0}, {500, 5, "", 0, -1}, {500, 6, "", 0, 0},
  };
  start(5);
  monster().monster_face_num = 31;  // the wolf
  for (const row& r : rows) {
    game.state.event_ok_count = r.story;
    // The same game runs through the whole table, so earlier prizes must be taken back. Otherwise
    // the second wolf row would read level 2 instead of 1.
    game.state.armor_save_string.clear();
    game.state.summon_wolf_lv = 0;
    game.state.summon_save_string.clear();
    game.state.sword_level[1] = 0;
    game.runtime.random().feed(r.d);
    game.runtime.random().feed(0);  // the armor roll's letter, or the weapon prize's draw
    loot().gold_chest_prize();
    // Rows without a prize leave the second fed value unused, and the next row would take it as
    // its d.
    game.runtime.random().clear_feed();
    EXPECT_EQ(armor_formulas::normalise(game.state.armor_save_string), r.armor) << r.story << " " << r.d;
    EXPECT_EQ(game.state.summon_wolf_lv, r.wolf) << r.story << " " << r.d;
    EXPECT_EQ(game.state.sword_level[1], r.sword_1) << r.story << " " << r.d;
  }
}

TEST_F(chest_test, the_armor_roll_needs_a_missing_armor) {
  start(5);
  game.state.event_ok_count = 19;
  // The roll gives the letters h to s. With all twelve owned, even a fed draw of 0 has nothing to
  // pick.
  game.state.armor_save_string = "hijklmnopqrs";
  armor().armor_get_set();
  game.runtime.random().feed(0);
  loot().gold_chest_prize();
  EXPECT_EQ(armor_formulas::normalise(game.state.armor_save_string), "hijklmnopqrs")
      << "all twelve owned: nothing";
}

TEST_F(chest_test, the_dungeon_chest_grants_its_gold_prize_and_stores_the_totals) {
  start(100);
  loot().treasure_chest_open_gold_icon_get();
  EXPECT_EQ(loot().adven_gold_get, 3000100);
  // The total equals the prize because the game starts with no gold. Unlike gold from pickups, it
  // is stored at once, without waiting for a save.
  EXPECT_EQ(game.state.gold_total, engine::decimal(3000100));
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "3000100");
  EXPECT_EQ(loot().armor_box.text->text(), "3.00M");
  EXPECT_EQ(armor_picture(), "gold_prize");
  EXPECT_EQ(loot().gold_num_Text->text(), "3.00M");
}

TEST_F(chest_test, the_story_chest_rests_and_fades_without_opening) {
  start(13);
  loot().treasure_event();
  game.step_seconds(1.55);
  EXPECT_EQ(loot().treasure_chest_body->type(), engine::rigid_body_2d::body_type::static_body);
  game.step_seconds(3.3);
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 0.0f);
  EXPECT_EQ(loot().treasure_chest_renderer->sprite(), "treasure_chest_gold_close");
  EXPECT_EQ(in_flight(loot().gold_pool) + in_flight(loot().gem_pool), 0);
}

TEST_F(chest_test, the_first_clear_of_stage_1000_shows_the_pet_above_the_chest) {
  start(1000);
  game.object("player_spine").transform().set_position({100.0f, 0.0f, -8.0f});
  loot().treasure_chest_gold_show();
  engine::game_object& pet = *loot().pet_sin_obj;
  EXPECT_TRUE(pet.active_self());
  // x is the hero's 100 plus the chest's offset of 230, y is 250 above the hero, and z is the
  // hero's own.
  EXPECT_EQ(pet.transform().position(), (engine::vec3{330.0f, 250.0f, -8.0f}));
  game.step_seconds(2);
  EXPECT_EQ(game.state.pet_4_level, 1);
}

}  // namespace
