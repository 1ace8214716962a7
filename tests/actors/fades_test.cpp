/*
 * Checks how the story's villains and its blacksmith fade, shake and change pose, by reading their
 * skeletons while frames are stepped. Each test builds its own actors_game, whose constructor
 * raises the battle flag and lets the townspeople park, then calls an npc_script operation
 * directly and reads alpha, place, animation and the active flag. Many operations take their first
 * step inside the call and the rest as frames pass, so several tests read once before stepping.
 * Six frames make 0.1 s, and the arguments of step_frames are mostly written as waits times
 * frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors_game.h"
#include "effects/sound_script.h"
#include "engine/audio_log.h"

namespace {

// The alphas a skeleton shows after each wait of length frames_per_wait, until count waits have passed.
std::vector<float> alphas_per_wait(actors_game& game, const engine::skeleton_animation& ani, int count,
                                   int frames_per_wait) {
  // The value that the call itself set is not in the list: entry 0 is already one wait later.
  std::vector<float> seen;
  for (int n = 0; n < count; ++n) {
    game.step_frames(frames_per_wait);
    seen.push_back(ani.alpha());
  }
  return seen;
}

}  // namespace

// Both bodies lose 0.1 in the call and 0.1 at each wait, which is two frames for the king's second
// body and six for the wolf. They differ at the end: the first is deactivated and made opaque
// again, the wolf stays active at alpha 0.
TEST(boss_fades, the_fades_step_down_by_tenths_and_only_the_second_body_is_hidden) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& body = *npc.boss_king_2_obj;
  body.set_active(true);
  npc.boss_king_2_hide();
  EXPECT_FLOAT_EQ(npc.boss_king_2_skeleton_ani->alpha(), 0.9f);
  // Eight waits take 0.9 down to 0.1 with the body still shown; the ninth hides it. The tolerance
  // allows for the rounding of repeated subtraction.
  game.step_frames(2 * 8);
  EXPECT_NEAR(npc.boss_king_2_skeleton_ani->alpha(), 0.1f, 1e-6f);
  EXPECT_TRUE(body.active_self());
  game.step_frames(2);
  EXPECT_FALSE(body.active_self());
  // The body is the battle's demon boss: it comes back opaque for the next fight.
  EXPECT_FLOAT_EQ(npc.boss_king_2_skeleton_ani->alpha(), 1);

  npc.npc_wolf_obj->set_active(true);
  npc.wolf_obj_hide();
  const std::vector<float> wolf = alphas_per_wait(game, *npc.npc_wolf_skeleton_ani, 10, 6);
  // The call has already lowered the wolf to 0.9, so sample n is (8 - n) / 10: 0.8 at n = 0 and 0
  // at n = 8. The tenth sample shows that it stays at 0.
  for (int n = 0; n < 9; ++n) {
    EXPECT_NEAR(wolf[static_cast<std::size_t>(n)], static_cast<float>(8 - n) / 10, 1e-6f) << n;
  }
  EXPECT_FLOAT_EQ(wolf[9], 0);
  EXPECT_TRUE(npc.npc_wolf_obj->active_self());
}

TEST(boss_fades, ares_fades_by_hundredths_for_98_steps_then_is_clear_but_shown) {
  actors_game game;
  npc_script& npc = game.npc();
  npc.npc_ares_obj->set_active(true);
  npc.npc_ares_skeleton_ani->set_alpha(1);
  npc.ares_hide_corou_start();
  // Starts at 1 for the fall made inside the call, which the loop cannot see as a change.
  int falls = 1;
  float last = npc.npc_ares_skeleton_ani->alpha();
  for (int frame = 0; frame < 400 && last != 0; ++frame) {
    game.step_frames(1);
    const float now = npc.npc_ares_skeleton_ani->alpha();
    // The final jump to 0 is left out of the count: 98 falls of 0.01 bring 1 to about 0.02, and
    // what is left is cleared in one go.
    falls += now != last && now != 0 ? 1 : 0;
    last = now;
  }
  EXPECT_EQ(falls, 98);
  EXPECT_FLOAT_EQ(last, 0);
  EXPECT_TRUE(npc.npc_ares_obj->active_self());

  // Already nearly clear: set to 0 at once.
  npc.npc_ares_skeleton_ani->set_alpha(0.02f);
  npc.ares_hide_corou_start();
  EXPECT_FLOAT_EQ(npc.npc_ares_skeleton_ani->alpha(), 0);
}

TEST(boss_fades, the_shake_swings_about_where_the_king_stood) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& king = *npc.npc_boss_king_obj;
  game.put(king, 250);
  const float home = game.x_of(king);
  npc.npc_king_boss_bounce();
  EXPECT_EQ(npc.npc_boss_king_skeleton_ani->current_name(), "die");
  ASSERT_EQ(npc.npc_boss_king_skeleton_ani->queue().size(), 1U);
  // The first swing is made in the call, so it is read before any frame passes; the loop adds one
  // reading for each six frames.
  std::vector<float> offsets{game.x_of(king) - home};
  for (int n = 0; n < 7; ++n) {
    game.step_frames(3 * 2);
    offsets.push_back(game.x_of(king) - home);
  }
  // Offsets are from the place where the king stood, so the swings must not add up, and the last
  // reading has him back at 0.
  const std::vector<float> expected{-15, 15, -15, 15, -15, 0, -15, 0};
  ASSERT_EQ(offsets.size(), expected.size());
  for (std::size_t n = 0; n < expected.size(); ++n) {
    EXPECT_NEAR(offsets[n], expected[n], 0.01f) << n;
  }
  EXPECT_FLOAT_EQ(game.z_of(king), game.hero_z() + 0.01f);
}

TEST(boss_fades, the_apparition_flashes_up_over_the_blacksmith_and_ends_clear_but_shown) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::game_object& king = *npc.npc_boss_king_obj;
  // Hidden and put on the other side first, so that the active flag and the +250 below can only
  // come from the call.
  king.set_active(false);
  game.put(king, -300);
  npc.king_boss_overlab();
  EXPECT_TRUE(king.active_self());
  EXPECT_FLOAT_EQ(npc.npc_boss_king_skeleton_ani->alpha(), 0);
  EXPECT_NEAR(game.x_of(king) - game.hero_x(), 250, 0.1f);
  EXPECT_FLOAT_EQ(game.scale_x_of(king), 410);
  const std::vector<float> seen = alphas_per_wait(game, *npc.npc_boss_king_skeleton_ani, 23, 2);
  // Samples 0 to 9 rise to 1, samples 10 and 11 hold it, samples 12 to 20 fall to 0.1, and the
  // last two are 0.
  const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1, 1,
                                    0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    EXPECT_FLOAT_EQ(seen[n], expected[n]) << n;
  }
  EXPECT_TRUE(king.active_self());

  // The bomb's burst: fully seen and idle, the blacksmith gone, a hidden king left hidden.
  npc.npc_blacksmith_event_obj->set_active(true);
  npc.king_boss_view();
  EXPECT_FLOAT_EQ(npc.npc_boss_king_skeleton_ani->alpha(), 1);
  EXPECT_EQ(npc.npc_boss_king_skeleton_ani->current_name(), "idle");
  EXPECT_FALSE(npc.npc_blacksmith_event_obj->active_self());
  npc.npc_boss_king_hide();
  npc.king_boss_view();
  EXPECT_FALSE(king.active_self());
  npc.npc_boss_king_die();
  EXPECT_EQ(npc.npc_boss_king_skeleton_ani->current_name(), "die");
  EXPECT_FALSE(npc.npc_boss_king_skeleton_ani->current_loop());

  npc.wolf_die();
  EXPECT_EQ(npc.npc_wolf_skeleton_ani->current_name(), "die");
  EXPECT_FALSE(npc.npc_wolf_skeleton_ani->current_loop());

  engine::game_object& body = *npc.boss_king_2_obj;
  // The call places the body and sets its animation but must leave its active flag alone, so the
  // flag is read before and compared after, whichever value it has.
  const bool shown = body.active_self();
  npc.boss_king_2_idle();
  EXPECT_NEAR(game.x_of(body) - game.hero_x(), 250, 0.1f);
  EXPECT_FLOAT_EQ(game.z_of(body), game.hero_z() + 0.01f);
  EXPECT_EQ(npc.boss_king_2_skeleton_ani->current_name(), "idle");
  EXPECT_EQ(body.active_self(), shown);
}

TEST(blacksmith_story, the_cross_fade_and_its_reverse_trade_alphas_in_22_waits) {
  actors_game game;
  npc_script& npc = game.npc();
  npc.npc_blacksmith_overlab_show();
  engine::game_object& smith = *npc.npc_blacksmith_event_obj;
  EXPECT_TRUE(smith.active_self());
  EXPECT_FLOAT_EQ(game.scale_x_of(smith), -175);
  EXPECT_FLOAT_EQ(game.z_of(smith), -5.7f);
  EXPECT_EQ(npc.npc_blacksmith_event_skeleton_ani->skin(), "blacksmith_1");
  EXPECT_EQ(npc.npc_blacksmith_event_skeleton_ani->current_name(), "idle");
  // Both alphas are read before stepping, so pair 0 is what the call leaves: the smith at 0 and
  // the king at 1. They add up to 1 at each pair, and eleven pairs of two waits make the 22.
  for (int pair = 0; pair <= 10; ++pair) {
    EXPECT_FLOAT_EQ(npc.npc_blacksmith_event_skeleton_ani->alpha(), static_cast<float>(pair) / 10) << pair;
    EXPECT_FLOAT_EQ(npc.npc_boss_king_skeleton_ani->alpha(), static_cast<float>(10 - pair) / 10) << pair;
    game.step_frames(2 * 2);
  }
  // The reverse takes over where the first loop ended, with the smith at 1. Its end leaves him
  // active though clear.
  npc.npc_blacksmith_overlab_hide();
  for (int pair = 0; pair <= 10; ++pair) {
    EXPECT_FLOAT_EQ(npc.npc_blacksmith_event_skeleton_ani->alpha(), static_cast<float>(10 - pair) / 10);
    game.step_frames(2 * 2);
  }
  EXPECT_FLOAT_EQ(npc.npc_boss_king_skeleton_ani->alpha(), 1);
  EXPECT_TRUE(smith.active_self());
}

TEST(blacksmith_story, the_ghost_pulses_until_let_go_then_fades_out_and_leaves) {
  actors_game game;
  npc_script& npc = game.npc();
  engine::skeleton_animation& ani = *npc.npc_blacksmith_event_skeleton_ani;
  // The flag is static and outlives a game. This call raises it, and the constructor of
  // actors_game lowers it, so a pulse left running does not carry over into the next such test.
  npc.npc_blacksmith_ghost();
  EXPECT_TRUE(npc_script::blacksmith_ghost_bool);
  EXPECT_TRUE(npc.npc_blacksmith_event_obj->active_self());
  // One pulse is 23 waits of 0.1 s: up to 1 after 11, down to 0 after 22.
  game.step_frames(6 * 11);
  EXPECT_FLOAT_EQ(ani.alpha(), 1);
  // Let go mid-pulse: the pulse runs on to 0 first.
  npc_script::blacksmith_ghost_bool = false;
  game.step_frames(6 * 11);
  EXPECT_FLOAT_EQ(ani.alpha(), 0);
  // The 23rd wait closes the pulse at 0; the leaving starts after it.
  game.step_frames(6 * 1);
  EXPECT_FLOAT_EQ(ani.alpha(), 0);
  // The leaving: 1 after 0.1 s, 0 after 1.1 s, hidden at 1.2 s.
  game.step_frames(6 * 1);
  EXPECT_FLOAT_EQ(ani.alpha(), 1);
  game.step_frames(6 * 10);
  EXPECT_FLOAT_EQ(ani.alpha(), 0);
  EXPECT_TRUE(npc.npc_blacksmith_event_obj->active_self());
  game.step_frames(6 * 1);
  EXPECT_FALSE(npc.npc_blacksmith_event_obj->active_self());
}

TEST(blacksmith_story, the_work_and_companion_2s_face_play_their_sounds) {
  actors_game game;
  npc_script& npc = game.npc();
  // Cleared once the game is up, so that sounds played during set-up do not count among the two
  // plays expected below.
  engine::audio_log::clear();
  npc.npc_blacksmith_ani_work();
  EXPECT_EQ(npc.npc_blacksmith_event_skeleton_ani->current_name(), "blacksmith_work");
  EXPECT_FALSE(npc.npc_blacksmith_event_skeleton_ani->current_loop());
  ASSERT_EQ(npc.npc_blacksmith_event_skeleton_ani->queue().size(), 1U);
  // The work animation plays once and the queued idle takes over from it.
  EXPECT_EQ(npc.npc_blacksmith_event_skeleton_ani->queue().front().name, "idle");
  npc.npc_friend_2_face();
  EXPECT_EQ(npc.npc_friend_skeleton_ani[1]->current_name(), "g_idle");
  EXPECT_EQ(engine::audio_log::plays().size(), 2U);
}
