/*
 * Checks who lives in the town, where they stand and how they wander, from the set-up by
 * npc_set_void to the clearing by a battle. town_game writes progress, prologue state and level
 * into the game state and then sets the town up, so its tests read a town built from known values.
 * The walkers' cycles run on over the frames: a set-up starts them and the battle flag makes them
 * park. The last test uses battle_game to go into a battle and home again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "actors_game.h"
#include "battle/battle_fixture.h"

namespace {

// The town set up anew from the given state, everything hidden before.
struct town_game : actors_game {
  // Passing false keeps the battle flag down, since the walkers park while it is up. The state has
  // to be written before npc_set_void, which decides from it who is shown; the 0.1 s afterwards
  // lets the set-up take effect.
  town_game(int progress, int prologue = 100, int level = 2) : actors_game(false) {
    npc().npc_all_hide();
    state.event_ok_count = progress;
    state.intro_chk = prologue;
    state.player_level = level;
    npc().npc_set_void();
    step_seconds(0.1);
  }
  // Null counts as not shown, so a figure that the scene lacks fails an EXPECT_TRUE instead of
  // being dereferenced.
  bool shown(engine::game_object* o) { return o != nullptr && o->active_self(); }
};

}  // namespace

TEST(town_life, who_lives_in_town_follows_story_progress) {
  struct expected {
    int progress;
    bool blacksmith, shop, soldier_1;
  };
  // The values stand on both sides of each threshold: the blacksmith comes at 1, the shop at 3 and
  // soldier_1 at 8.
  for (const expected e :
       {expected{0, false, false, false}, expected{1, true, false, false}, expected{2, true, false, false},
        expected{3, true, true, false}, expected{7, true, true, false}, expected{8, true, true, true}}) {
    town_game game(e.progress);
    npc_script& npc = game.npc();
    EXPECT_EQ(game.shown(npc.npc_blacksmith_obj), e.blacksmith) << e.progress;
    EXPECT_EQ(game.shown(npc.npc_shop_obj), e.shop) << e.progress;
    EXPECT_EQ(game.shown(npc.soldier_1_obj), e.soldier_1) << e.progress;
    EXPECT_TRUE(game.shown(npc.npc_cloth_obj));
    EXPECT_TRUE(game.shown(npc.soldier_2_obj));
    EXPECT_TRUE(game.shown(npc.soldier_3_obj));
    for (engine::game_object* villager : npc.npc_people_obj) {
      EXPECT_TRUE(game.shown(villager));
    }
    EXPECT_FALSE(game.shown(npc.npc_blacksmith_event_obj));
    EXPECT_FALSE(game.shown(npc.dark_shop_obj));
    EXPECT_FLOAT_EQ(game.x_of(*npc.dark_shop_obj), 1870);
    EXPECT_FLOAT_EQ(game.z_of(*npc.dark_shop_obj), -8.68f);
    if (e.soldier_1) {
      EXPECT_FLOAT_EQ(game.x_of(*npc.soldier_1_obj), 1100);
      // x_pos_first is the home to which a walker returns when it parks, so it has to agree with
      // the place where the set-up put him.
      EXPECT_EQ(game.npc().town().at(town_life::soldier_1).x_pos_first, 1100);
    }
    if (e.blacksmith) {
      EXPECT_FLOAT_EQ(game.x_of(*npc.npc_blacksmith_obj), -350);
      EXPECT_FLOAT_EQ(game.z_of(*npc.npc_blacksmith_obj), -8.7f);
    }
  }
  // Level 1: no villagers.
  town_game first_level(8, 100, 1);
  for (engine::game_object* villager : first_level.npc().npc_people_obj) {
    // Progress 8 and a finished prologue would show them, so here the level alone keeps them away.
    EXPECT_FALSE(first_level.shown(villager));
  }
}

TEST(town_life, the_blacksmith_dresses_for_the_end_of_the_story) {
  // The last progress value with the old skin and the first with the new one.
  for (const int progress : {497, 498}) {
    town_game game(progress);
    EXPECT_EQ(game.npc().npc_blacksmith_skeleton_ani->skin(),
              progress == 497 ? "blacksmith_1" : "blacksmith_2");
  }
}

TEST(town_life, the_prologue_moves_the_guards_and_holds_back_soldier_3_and_the_villagers) {
  {
    town_game game(0, 1);
    npc_script& npc = game.npc();
    EXPECT_FLOAT_EQ(game.x_of(*npc.soldier_2_obj), 280);
    EXPECT_FLOAT_EQ(game.z_of(*npc.soldier_2_obj), -8.7f);
    EXPECT_FLOAT_EQ(game.x_of(*npc.soldier_1_obj), 80);
    // Lowered at every set-up.
    const int first = npc.town().at(town_life::soldier_1).x_pos_first;
    npc.npc_set_void();
    game.step_seconds(0.1);
    // The shift starts from the stored value and not from a fixed place, so it adds up: two more
    // set-ups would lower it by 1760. The test therefore compares with the value read just before.
    EXPECT_EQ(npc.town().at(town_life::soldier_1).x_pos_first, first - 880);
    EXPECT_FALSE(game.shown(npc.soldier_3_obj));
  }
  {
    town_game game(0, 2);
    npc_script& npc = game.npc();
    EXPECT_FLOAT_EQ(game.x_of(*npc.soldier_2_obj), 1530);
    EXPECT_FLOAT_EQ(game.z_of(*npc.soldier_2_obj), -8.68f);
    EXPECT_FALSE(game.shown(npc.soldier_3_obj));
    // No villager or soldier 3 cycle begins before state 3.
    const int villager = npc.town().at(town_life::people_1).generation;
    const int soldier = npc.town().at(town_life::soldier_3).generation;
    npc.npc_set_void();
    game.step_seconds(0.1);
    EXPECT_EQ(npc.town().at(town_life::people_1).generation, villager);
    EXPECT_EQ(npc.town().at(town_life::soldier_3).generation, soldier);
  }
}

TEST(town_life, the_three_villagers_always_wear_three_different_looks) {
  town_game game(8);
  npc_script& npc = game.npc();
  const std::set<std::string> looks{"extra_1", "extra_2", "extra_3", "extra_4", "extra_5"};
  // Set up twelve times over, so that a clash which appears only in some set-ups has more chances
  // to show.
  for (int set_up = 0; set_up < 12; ++set_up) {
    npc.npc_set_void();
    game.step_seconds(0.1);
    std::set<std::string> worn;
    for (engine::skeleton_animation* ani : npc.npc_people_skeleton_ani) {
      EXPECT_TRUE(looks.contains(ani->skin())) << ani->skin();
      worn.insert(ani->skin());
    }
    // A set drops repeats: two villagers in the same look would leave two entries.
    EXPECT_EQ(worn.size(), 3U);
  }
}

TEST(town_life, townspeople_wander_one_unit_a_step_within_their_bounds) {
  town_game game(8);
  npc_script& npc = game.npc();
  engine::game_object& smith = *npc.npc_blacksmith_obj;
  engine::game_object& villager = *npc.npc_people_obj[0];
  // Starting from opposite extremes, the first sample replaces both the low and the high.
  float smith_low = 1e9f;
  float smith_high = -1e9f;
  float villager_low = 1e9f;
  float villager_high = -1e9f;
  float last = game.x_of(smith);
  float steepest = 0;
  // Ninety seconds, read at each frame so that a jump cannot hide inside a longer stretch.
  for (int frame = 0; frame < 60 * 90; ++frame) {
    game.step_frames(1);
    const float x = game.x_of(smith);
    steepest = std::max(steepest, std::fabs(x - last));
    last = x;
    smith_low = std::min(smith_low, x);
    smith_high = std::max(smith_high, x);
    villager_low = std::min(villager_low, game.x_of(villager));
    villager_high = std::max(villager_high, game.x_of(villager));
  }
  EXPECT_LE(steepest, 1.0f);
  EXPECT_LT(smith_high - smith_low, 402);
  // His home is -350, and the limits lie 201 to either side: 200 and one unit for the step that
  // crosses the bound, so -551 and -149.
  EXPECT_GE(smith_low, -551);
  EXPECT_LE(smith_high, -149);
  EXPECT_GE(villager_low, -1101);
  EXPECT_LE(villager_high, 301);
  // A villager that never moved would also keep within the limits above; this rules that out.
  EXPECT_GT(villager_high - villager_low, 10);
  EXPECT_FLOAT_EQ(game.z_of(*npc.soldier_3_obj), -8.66f);
}

TEST(town_life, a_battle_parks_every_walker_at_home_out_of_view) {
  town_game game(8);
  npc_script& npc = game.npc();
  // Lets the cycles get under way first, so that the battle meets walkers in the middle of a move
  // or a pause.
  game.step_seconds(3);
  game.state.battle_start = true;
  npc.npc_all_hide();
  // A walker parks only when its current move or pause ends, hence the long wait before the check.
  game.step_seconds(12);
  for (std::size_t n = 0; n < town_life::person_count; ++n) {
    const town_life::townsperson& t = npc.town().at(static_cast<town_life::person>(n));
    EXPECT_FLOAT_EQ(game.x_of(*t.obj), static_cast<float>(t.x_pos_first)) << n;
    EXPECT_FLOAT_EQ(game.z_of(*t.obj), -100) << n;
    EXPECT_FALSE(t.obj->active_self()) << n;
  }
  EXPECT_FALSE(npc.npc_people_skeleton_ani[0]->current_loop());
  EXPECT_FALSE(game.state.home.dark_shop_open_bool);
  // Standing at home could also be a pause; ten more seconds without a move show that the cycle is
  // over.
  const float x = game.x_of(*npc.npc_cloth_obj);
  game.step_seconds(10);
  EXPECT_FLOAT_EQ(game.x_of(*npc.npc_cloth_obj), x);
}

TEST(town_life, quick_returns_home_leave_one_cycle_for_each_townsperson) {
  town_game game(8);
  npc_script& npc = game.npc();
  // The second set-up follows one frame after the first, when the first one's cycles have hardly
  // begun. They must end and not run beside the new ones.
  npc.npc_set_void();
  game.step_frames(1);
  npc.npc_set_void();
  game.step_seconds(0.5);
  // One cycle moves a walker 1 unit per 0.033 s: never more over two frames.
  for (engine::game_object* walker : {npc.npc_cloth_obj, npc.npc_blacksmith_obj, npc.soldier_3_obj}) {
    float before = game.x_of(*walker);
    float moved_in_pair = 0;
    float most = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
      game.step_frames(1);
      const float x = game.x_of(*walker);
      moved_in_pair += std::fabs(x - before);
      before = x;
      // Two frames last as long as one step, so movement is summed in pairs: one cycle gives at
      // most 1 unit a pair, while two cycles on one walker could give 2. The sum has no sign, so a
      // step back does not cancel a step forward.
      if (frame % 2 == 1) {
        most = std::max(most, moved_in_pair);
        moved_in_pair = 0;
      }
    }
    EXPECT_LE(most, 1.0f) << walker->name();
    EXPECT_GT(most, 0.0f) << walker->name();
  }
}

TEST(town_life, the_rebirth_sends_the_villagers_away_until_the_next_set_up) {
  town_game game(8);
  npc_script& npc = game.npc();
  npc.npc_people_hide();
  for (engine::game_object* villager : npc.npc_people_obj) {
    EXPECT_FALSE(villager->active_self());
  }
  // Only the villagers leave; a figure shown by the same set-up stays.
  EXPECT_TRUE(npc.npc_cloth_obj->active_self());
  npc.npc_set_void();
  game.step_seconds(0.1);
  for (engine::game_object* villager : npc.npc_people_obj) {
    EXPECT_TRUE(villager->active_self());
  }
}

TEST(town_life, a_battle_clears_the_town_and_the_way_home_rebuilds_it) {
  battle_game game;
  npc_script& npc = game.find<npc_script>();
  game.state.event_ok_count = 8;
  game.state.player_level = 2;
  npc.npc_set_void();
  game.step_seconds(0.1);
  ASSERT_TRUE(npc.npc_blacksmith_obj->active_self());
  // Raised by hand, so that the false read after entering is the battle's doing and not the
  // starting value.
  game.state.home.dark_shop_open_bool = true;
  game.enter_battle();
  for (engine::game_object* o : {npc.npc_blacksmith_obj, npc.npc_cloth_obj, npc.soldier_1_obj,
                                 npc.soldier_2_obj, npc.npc_shop_obj, npc.npc_people_obj[1]}) {
    EXPECT_FALSE(o->active_self()) << o->name();
  }
  EXPECT_FALSE(game.state.home.dark_shop_open_bool);
  game.hero().battle_out();
  // The blacksmith is the sign that the town is rebuilt. The others are checked without a further
  // frame, so they must be back when he is.
  game.step_until([&] { return npc.npc_blacksmith_obj->active_self(); }, 10);
  for (engine::game_object* o : {npc.npc_blacksmith_obj, npc.npc_cloth_obj, npc.soldier_1_obj,
                                 npc.soldier_2_obj, npc.npc_shop_obj, npc.npc_people_obj[1]}) {
    EXPECT_TRUE(o->active_self()) << o->name();
  }
  // The cycles begin anew: the blacksmith wanders again.
  const float x = actors_game::x_of(*npc.npc_blacksmith_obj);
  game.step_seconds(6);
  EXPECT_NE(actors_game::x_of(*npc.npc_blacksmith_obj), x);
}
