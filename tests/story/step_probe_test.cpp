// Steps of later chapters written in the step vocabulary: their timing by the table and as they play.
#include <gtest/gtest.h>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "localization/text_script.h"
#include "story/event_script.h"
#include "story/story_step.h"
#include "story/story_validate.h"

namespace story {
namespace {

using enum side;

// Stage 51, step 10: Duncan and Kundu trade blows before Kundu's line.
constexpr op fight_51_10[] = {
    hide_boxes{},
    sound{sound_op::sword_play},
    anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
    wait{0.5},
    effect{effect_op::FX_hit},
    sound{sound_op::kill_play_3},
    effect{effect_op::kill_effect_show},
    anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
    wait{0.7},
    sound{sound_op::sword_play},
    anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
    wait{0.2},
    anim{"friend_3_skeleton_ani", "duncan_dmg", true, "duncan_idle"},
    sound{sound_op::kill_play_3},
    effect{effect_op::player_damage_FX_show},
    wait{0.7},
    anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
    wait{0.5},
    effect{effect_op::FX_hit},
    sound{sound_op::kill_play_3},
    effect{effect_op::kill_effect_show},
    anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
    wait{0.5},
    sound{sound_op::sword_play},
    anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
    sound{sound_op::kill_play_3},
    effect{effect_op::player_damage_FX_show},
    wait{0.5},
    sound{sound_op::sword_play},
    anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
    wait{0.5},
    effect{effect_op::FX_hit},
    sound{sound_op::kill_play_3},
    effect{effect_op::kill_effect_show},
    anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
    wait{0.5},
    sound{sound_op::sword_play},
    anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
    wait{0.5},
    effect{effect_op::FX_hit},
    sound{sound_op::kill_play_3},
    effect{effect_op::kill_effect_show},
    anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
    wait{0.5},
    show_right{},
    speaker{right, "kundu"},
    talk{1},
    line{right},
    typewriter{right},
    wait{line_wait},
    next_button{},
};

// Stage 100, step 18: Duncan shields the prince, with a moment of slow motion.
constexpr op shield_100_18[] = {
    z_from{"friend_3_obj", "king_boss_obj", -0.01f},
    hide_boxes{},
    turn{"friend_3_obj"},
    anim{"king_boss_skeleton_ani", "attack_1", true, "idle"},
    sound{sound_op::sword_play},
    wait{0.2},
    turn{"friend_3_obj"},
    sound{sound_op::kill_play_2},
    effect{effect_op::player_damage_FX_show},
    anim{"friend_3_skeleton_ani", "duncan_dmg", true, "duncan_idle"},
    wait{0.7},
    anim{"king_boss_skeleton_ani", "attack_2", true, "idle"},
    wait{0.2},
    effect{effect_op::bg_white_on_void_2},
    time_scale{0.2f},
    wait{0.2},
    time_scale{1},
    wait{0.2},
    sound{sound_op::sword_play},
    sound{sound_op::kill_play_3},
    effect{effect_op::player_damage_FX_show},
    anim{"friend_3_skeleton_ani", "duncan_die", false},
    set_z{"friend_3_obj", -6.98f},
    show_left{},
    centre_left{},
    speaker{left, "duncan"},
    colour{left, text_colour::cyan},
    talk{1},
    line{left},
    typewriter{left},
    wait{line_wait},
    next_button{},
};

// Stage 350, step 6: Elisha's blow and Lilith's end.
constexpr op end_350_6[] = {
    hide_boxes{},
    anim{"friend_2_skeleton_ani", "g_attack", false},
    sound{sound_op::sword_play},
    wait{0.5},
    effect{effect_op::bomb_effect_end},
    sound{sound_op::kill_play_boss_many_play},
    effect{effect_op::kill_effect_show},
    anim_queue{"friend_2_skeleton_ani", "g_idle", true, 0},
    open_right{},
    speaker{right, "lilith"},
    wait{pre_line_wait},
    talk{1},
    line{right},
    typewriter{right},
    wait{1},
    monster{monster_op::devil_die},
    monster{monster_op::devil_hide},
    wait{line_wait},
    next_button{},
};

// Stage 500, step 43: the closing text slides down and up, then the step presses the button itself.
constexpr op credits_500_43[] = {
    hide_boxes{},
    slide_y{"end_text_set", -5, -50, 0.016},
    sound{sound_op::item_get_play},
    effect{effect_op::FX_item_get_play},
    wait{3},
    slide_y{"end_text_set", 5, 400, 0.016},
    press_next{},
};

constexpr double frame = headless_game::frame;

TEST(step_probes, the_table_gives_each_button_its_time) {
  EXPECT_NEAR(seconds_to_next_button({fight_51_10}), 6.1, 1e-9);
  // The scale is a single: 0.2f is not exactly a fifth.
  EXPECT_NEAR(seconds_to_next_button({shield_100_18}), 2.8, 1e-6);
  EXPECT_NEAR(seconds_to_next_button({end_350_6}), 2.1, 1e-9);
  EXPECT_NEAR(seconds_to_next_button({credits_500_43}), (91 + 92) * 0.016 + 3, 1e-9);
}

class probe_game : public headless_game {
 public:
  probe_game() {
    store_prologue_done();
    start_play();
    localization::text_script::language_string = "ENGLISH";
  }
  event_script& event() { return find<event_script>(); }
  // Unscaled seconds until the condition holds.
  template <typename F>
  double until(F done, double limit = 10) {
    const double start = runtime.time().unscaled_time();
    while (!done() && runtime.time().unscaled_time() - start < limit) {
      step_frames(1);
    }
    return runtime.time().unscaled_time() - start;
  }
};

TEST(step_probes, a_fight_shows_its_line_after_its_blows) {
  probe_game game;
  event_script& e = game.event();
  game.object("event_pop_right").set_active(false);
  const double start = game.runtime.time().unscaled_time();
  e.start_routine(e.run_step({fight_51_10}, "stage_51_kundu_event_10"));
  const double line = game.until([&] { return game.object("event_pop_right").active_self(); });
  EXPECT_NEAR(line, 5.6, 12 * frame);
  game.until([&] { return game.object("event_next_btn").active_self(); });
  EXPECT_NEAR(game.runtime.time().unscaled_time() - start, 6.1, 13 * frame);
}

TEST(step_probes, slow_motion_stretches_the_real_time_to_the_button) {
  probe_game game;
  event_script& e = game.event();
  e.start_routine(e.run_step({shield_100_18}, "stage_100_king_boss_event_18"));
  const double button = game.until([&] { return game.object("event_next_btn").active_self(); });
  EXPECT_NEAR(button, 2.8, 7 * frame);
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
  EXPECT_FLOAT_EQ(game.object("friend_3_obj").transform().position().z, -6.98f);
}

TEST(step_probes, the_last_step_slides_the_credits_and_ends_the_scene_once) {
  probe_game game;
  game.state.stage_num = 500;
  game.state.event_ok_count = 499;
  event_script& e = game.event();
  e.begin_scene(43);
  e.talk_step = 43;
  engine::game_object& credits = game.object("end_text_set");
  ASSERT_FLOAT_EQ(credits.transform().local_position().y, 400);
  int down = 0;
  int up = 0;
  float last = 400;
  e.start_routine(e.run_step({credits_500_43}, "stage_500_blacksmith_event_43"));
  while (e.scene_end_count() == 0 && game.runtime.time().unscaled_time() < 30) {
    const float y = credits.transform().local_position().y;
    down += y < last ? 1 : 0;
    up += y > last ? 1 : 0;
    last = y;
    game.step_frames(1);
  }
  const float y = credits.transform().local_position().y;
  up += y > last ? 1 : 0;
  EXPECT_EQ(down, 91);
  EXPECT_EQ(up, 92);
  EXPECT_FLOAT_EQ(y, 405);
  EXPECT_EQ(e.scene_end_count(), 1);
  EXPECT_FALSE(game.object("event_next_btn").active_self());
  game.step_seconds(1.6);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), 500);
  EXPECT_EQ(game.store().get_int("SWORD_62_LEVEL"), 1);
  EXPECT_EQ(game.state.stage_num, 501);
}

}  // namespace
}  // namespace story
