/*
 * Checks the walks of the story's actors: where they start, how many steps they take, where they
 * stop and what is done at the end. A table of cases goes through one test that runs each
 * operation by name; the tests after it cover what a row cannot hold, such as depth, a moving
 * hero, hidden actors and fades. A walk is started by its call and then carried on by
 * moves_until_still, which steps the frames itself. Places are mostly offsets from the hero, since
 * the bounds move with him.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actors/walk_rows.h"
#include "actors_game.h"
#include "engine/logger.h"

namespace {

// Moves and end place follow from start, step and bound, so changing one of those changes both.
// npc_blacksmith_show_right goes from 500 by 6: 254 after 41 moves, 248 after 42, the first x
// below 250. npc_lilith_show_right, from 700, is at exactly 250 after 75 moves, which is not yet
// below it, and takes a 76th to 244.
struct walk_case {
  const char* operation;
  actor who;
  std::optional<float> placed_at;  // offset from the hero before the call, when the walk has no start
  // Counts the frames in which x changed after the call; 0 when the walk is over within the call.
  int moves;
  // The boss king's row holds a local x instead.
  float ends_at;  // offset from the hero
  // The sign tells which way the figure is turned; local y scale is checked against the size
  // alone.
  float scale_x;
  // Null leaves the animation unchecked.
  const char* animation;
  bool shown;
};

// A still hero, one frame per wait.
const walk_case walk_cases[] = {
    // Entries from +500 stop at the first x below +250.
    {"npc_blacksmith_show_right", actor::story_blacksmith, {}, 42, 248, -175, "idle", true},
    {"npc_shop_show_right", actor::shop, {}, 42, 248, -175, "idle", true},
    {"npc_friend_1_show_right", actor::friend_1, {}, 42, 248, -165, "m_idle", true},
    {"npc_friend_5_show_right", actor::friend_5, {}, 34, 296, -145, "orc_idle", true},
    {"pet_1_heal_show_right", actor::pet_heal, {}, 42, 248, -175, nullptr, true},
    {"npc_orc_show_right", actor::orc, {}, 29, 326, -135, "orc_idle", true},
    // Walks to a place.
    {"npc_friend_1_obj_go_left", actor::friend_1, 248, 67, -154, 165, "m_idle", false},
    {"npc_friend_2_obj_go_left", actor::friend_2, 248, 67, -154, -165, "g_idle", false},
    {"npc_friend_3_obj_go_left_pos_x", actor::friend_3, -200, 0, -200, 165, "duncan_idle", true},
    {"npc_blacksmith_go_left", actor::story_blacksmith, -496, 1, -502, -175, "walk", false},
    // Villains: in from +700, out past +800.
    {"npc_lilith_show_right", actor::lilith, {}, 76, 244, 470, "idle", true},
    {"npc_mammon_obj_go_right_and_hide", actor::mammon, 244, 93, 802, 470, "walk", false},
    {"npc_ent_show_right", actor::ent, {}, 60, 298, 500, "idle", true},
    {"npc_lilith_obj_show_left_and_player_pos", actor::lilith, {}, 67, 2, -470, "idle", true},
    {"npc_ares_obj_show_left_and_player_pos", actor::ares, {}, 67, 2, -470, "idle", true},
    {"npc_mammon_obj_show_left_and_player_pos", actor::mammon, {}, 59, -46, -470, "idle", true},
    {"npc_wolf_obj_show_left_and_player_pos", actor::wolf, {}, 97, 182, -500, "idle", true},
    {"npc_people_ares_show_right", actor::people_ares, {}, 59, 246, -210, "idle", true},
    // Already past the bound: set-up and end actions at once.
    {"npc_boss_king_obj_go_right_and_hide", actor::boss_king, 900, 0, 30, 410, "walk", false},
};

}  // namespace

TEST(actor_walks, each_row_kind_stops_where_and_when_its_row_says) {
  for (const walk_case& c : walk_cases) {
    // A new game for each case keeps a running walk, a hidden figure or an alpha of one row from
    // reaching the next.
    actors_game game;
    npc_script& npc = game.npc();
    engine::game_object& o = *npc.object_of(c.who);
    engine::skeleton_animation* ani = npc.skeleton_of(c.who);
    if (c.placed_at) {
      game.put(o, *c.placed_at);
    }
    // Hidden unless an entry shows it.
    o.set_active(false);
    // ASSERT leaves the whole test at the first operation that does not run, since the moves of a
    // walk that never began would tell nothing.
    ASSERT_TRUE(npc.run_operation(c.operation)) << c.operation;
    const int moves = game.moves_until_still(o);
    EXPECT_EQ(moves, c.moves) << c.operation;
    const float x =
        c.who == actor::boss_king ? o.transform().local_position().x : game.x_of(o) - game.hero_x();
    EXPECT_NEAR(x, c.ends_at, 0.1f) << c.operation;
    EXPECT_FLOAT_EQ(game.scale_x_of(o), c.scale_x) << c.operation;
    EXPECT_FLOAT_EQ(o.transform().local_scale().y, std::fabs(c.scale_x)) << c.operation;
    if (c.animation != nullptr) {
      // A row that names an animation needs a skeleton; the check comes before the pointer is
      // used.
      ASSERT_NE(ani, nullptr);
      EXPECT_EQ(ani->current_name(), c.animation) << c.operation;
    }
    EXPECT_EQ(o.active_self(), c.shown) << c.operation;
  }
}

TEST(actor_walks, depths_follow_the_hero_companion_4_or_stay_fixed) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& smith = *npc.npc_blacksmith_event_obj;
  npc.npc_blacksmith_show_right();
  EXPECT_FLOAT_EQ(game.z_of(smith), -5.7f);
  EXPECT_EQ(npc.npc_blacksmith_event_skeleton_ani->skin(), "blacksmith_1");

  npc.npc_friend_3_show_right();
  // The companion and the king are set off from the hero's depth in opposite directions, so the
  // three do not share one depth.
  EXPECT_FLOAT_EQ(game.z_of(*npc.npc_friend_obj[2]), game.hero_z() - 0.01f);
  npc.npc_boss_king_show_right();
  EXPECT_FLOAT_EQ(game.z_of(*npc.npc_boss_king_obj), game.hero_z() + 0.01f);

  // The wolf's second entry starts just behind companion 4, walks a little further back, and is seen
  // again after a fade left it invisible.
  engine::game_object& aron = *npc.npc_friend_obj[3];
  npc.npc_wolf_skeleton_ani->set_alpha(0);
  npc.npc_wolf_show_right_2();
  EXPECT_FLOAT_EQ(game.z_of(*npc.npc_wolf_obj), game.z_of(aron) + 0.001f);
  EXPECT_FLOAT_EQ(npc.npc_wolf_skeleton_ani->alpha(), 1);
  // Two frames make one walk step, which is when the greater depth is set.
  game.step_frames(2);
  EXPECT_FLOAT_EQ(game.z_of(*npc.npc_wolf_obj), game.z_of(aron) + 0.01f);

  // Lilith from the left: local x at the hero less 400, her depth only from the first step on.
  engine::game_object& lilith = *npc.npc_lilith_obj;
  const float lilith_z = game.z_of(lilith);
  npc.npc_lilith_obj_show_left();
  EXPECT_FLOAT_EQ(lilith.transform().local_position().x, game.hero_x() - 400);
  EXPECT_FLOAT_EQ(game.z_of(lilith), lilith_z);
  game.step_frames(2);
  EXPECT_FLOAT_EQ(game.z_of(lilith), -6.999f);
}

TEST(actor_walks, the_bound_is_read_anew_at_each_test_and_walks_outlive_hiding) {
  actors_game game;
  npc_script& npc = game.npc();
  // A hero the test moves by hand.
  engine::game_object& hero = game.scene().create_object("still_hero");
  hero.transform().set_position({0, 0, -8.8f});
  // The walks measure from player_obj, so this object now carries both start and bound. It has to
  // be in place before the entry is called.
  npc.player_obj = &hero;
  engine::game_object& king = *npc.npc_boss_king_obj;
  npc.npc_boss_king_show_right();
  game.step_frames(20);
  // Hidden mid-walk: the walk goes on to its own end.
  king.set_active(false);
  // The hero steps 100 to the left: the king walks on to the first x below 150, 92 steps from 700.
  hero.transform().set_x(-100);
  const int more = game.moves_until_still(king);
  // Twenty frames made ten steps, from 700 to 640, before the hero moved. The bound then became
  // -100 + 250 = 150: the king is at 154 after 91 steps and at 148 after 92. A bound fixed at the
  // start would have ended the walk after 76.
  EXPECT_EQ(10 + more, 92);
  EXPECT_FALSE(king.active_self());
  EXPECT_EQ(npc.npc_boss_king_skeleton_ani->current_name(), "idle");
  EXPECT_LT(game.x_of(king), 150);
}

TEST(actor_walks, a_hidden_actor_walks_unseen_where_its_row_does_not_show_it) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& aron = *npc.npc_friend_obj[3];
  aron.set_active(false);
  game.put(aron, 0);
  npc.npc_friend_4_obj_go_right_player_front_2();
  EXPECT_EQ(game.moves_until_still(aron), 34);
  EXPECT_FALSE(aron.active_self());
  // The end actions run for a hidden actor too, so he is already idle when something shows him
  // later.
  EXPECT_EQ(npc.npc_friend_skeleton_ani[3]->current_name(), "aron_idle");

  engine::game_object& king = *npc.npc_boss_king_obj;
  king.set_active(false);
  game.put(king, 500);
  npc.npc_boss_king_show_right_stage_170();
  // The same 42 moves as the shown entries that start from +500: being hidden does not change the
  // walk.
  EXPECT_EQ(game.moves_until_still(king), 42);
  EXPECT_FALSE(king.active_self());
}

TEST(actor_walks, the_ents_leaving_fades_and_ends_once_past_the_hero_and_nearly_clear) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& ent = *npc.npc_ent_obj;
  npc.npc_ent_show_right();
  // The entry has to run out first, because the leaving sets off from where it ended.
  game.moves_until_still(ent);
  int clear_at = 0;
  npc.npc_ent_go_left_and_hide();
  // The callback gets the count so far after each frame. It keeps the first reading below 0.04
  // only, and only while the ent is active, so the hiding at the end cannot set clear_at.
  const int moves = game.moves_until_still(ent, [&](int m) {
    if (clear_at == 0 && npc.npc_ent_skeleton_ani->alpha() < 0.04f && ent.active_self()) {
      clear_at = m;
    }
  });
  EXPECT_EQ(moves, 100);
  EXPECT_EQ(clear_at, 97);
  EXPECT_FALSE(ent.active_self());
  EXPECT_FLOAT_EQ(npc.npc_ent_skeleton_ani->alpha(), 0);
  EXPECT_LT(game.x_of(ent), game.hero_x());
}

TEST(actor_walks, end_actions_of_the_special_rows) {
  {
    // The capture is opened before the call because the line is logged inside it.
    engine::logger::capture log;
    actors_game game;
    npc_script& npc = game.npc();
    engine::game_object& king = *npc.npc_boss_king_obj;
    // 801 is already past the bound of 800, so the hiding, the move to local 30, 0, 0 and the log
    // line all happen within the call, with no frame stepped.
    game.put(king, 801);
    npc.npc_boss_king_obj_go_right_and_hide();
    EXPECT_FALSE(king.active_self());
    EXPECT_EQ(king.transform().local_position().x, 30);
    EXPECT_EQ(king.transform().local_position().y, 0);
    EXPECT_EQ(king.transform().local_position().z, 0);
    EXPECT_TRUE(log.contains(engine::log_level::info, "npc_boss_king_obj"));
  }

  // Ares at stage 450 stands still playing his walk; elsewhere he idles.
  for (const int stage : {300, 450}) {
    actors_game game;
    game.state.stage_num = stage;
    game.npc().npc_ares_obj_show_left_and_player_pos();
    // The stage decides the animation set at the walk's end, so the walk must finish before it is
    // read.
    game.moves_until_still(*game.npc().npc_ares_obj);
    EXPECT_EQ(game.npc().npc_ares_skeleton_ani->current_name(), stage == 450 ? "walk" : "idle");
  }

  // Backing away, ares finishes his loop of the walk before he idles.
  {
    actors_game game;
    npc_script& npc = game.npc();
    game.put(*npc.npc_ares_obj, 451);
    npc.npc_ares_obj_go_right_and_right();
    EXPECT_EQ(npc.npc_ares_skeleton_ani->current_name(), "walk");
    ASSERT_EQ(npc.npc_ares_skeleton_ani->queue().size(), 1U);
    // Idle waits in the queue instead of replacing the walk. At 451 he has no way left to go, so
    // it is queued before any frame passes.
    EXPECT_EQ(npc.npc_ares_skeleton_ani->queue().front().name, "idle");
  }
}

TEST(actor_walks, companion_2_looks_by_stage_and_leaving_companions_clear_their_flag_in_memory) {
  // 199 is the last stage with the bad_ animations on this entry, 200 the first with the g_ ones.
  for (const int stage : {199, 200}) {
    actors_game game;
    game.state.stage_num = stage;
    npc_script& npc = game.npc();
    npc.npc_friend_2_show_right();
    EXPECT_EQ(npc.npc_friend_skeleton_ani[1]->current_name(), stage == 199 ? "bad_run" : "g_run");
    game.moves_until_still(*npc.npc_friend_obj[1]);
    EXPECT_EQ(npc.npc_friend_skeleton_ani[1]->current_name(), stage == 199 ? "bad_idle" : "g_idle");
    npc.npc_friend_2_obj_go_right_player_front_2();
    // This walk does not look at the stage: it plays bad_run at 200 too.
    EXPECT_EQ(npc.npc_friend_skeleton_ani[1]->current_name(), "bad_run");
  }

  actors_game game;
  npc_script& npc = game.npc();
  // The flag is indexed by the companion's number, 4, while npc_friend_obj counts from 0 and has
  // the same companion at 3. Memory and store both start at 1, so a change in only one of them can
  // be told apart.
  game.state.friend_get_bool[4] = 1;
  game.store().set_int("FRIEND_4_GET_BOOL", 1);
  npc.npc_friend_4_obj_go_right_and_hide();
  game.step_frames(20);
  // Still on the way out, and the flag stands: it falls at the end of the walk and not in the
  // call.
  EXPECT_EQ(game.state.friend_get_bool[4], 1);
  game.moves_until_still(*npc.npc_friend_obj[3]);
  EXPECT_EQ(game.state.friend_get_bool[4], 0);
  EXPECT_FALSE(npc.npc_friend_obj[3]->active_self());
  // The fallback is 0, so a 1 can only be the stored value, which the leaving did not overwrite.
  EXPECT_EQ(game.store().get_int("FRIEND_4_GET_BOOL", 0), 1);

  npc.npc_friend_2_dir_right();
  EXPECT_FLOAT_EQ(game.scale_x_of(*npc.npc_friend_obj[1]), 165);
}
