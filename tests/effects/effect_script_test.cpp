/*
 * Plays the battle effects in a headless scene and follows them frame by frame through sprite
 * alpha, positions, particle play counts and the sound log. Swing slashes, blood, white flashes,
 * banners, the red tint and the bomb are started by a call and then run on their own as time is
 * stepped. Most tests therefore look once right after the call and again after a wait. Waits end
 * on whole frames, so durations are counted in frames and compared with a tolerance of one. Some
 * loops run until a static flag is cleared, which a test does itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects_game.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"

namespace {

float alpha(const engine::sprite_renderer* sprite) {
  return sprite->color().a;
}

// Which of a style's three slots show.
std::vector<bool> slots_shown(effects_game& game, int style) {
  // Styles are counted from 1 and the array from 0. A slot stays in the list when hidden, so the
  // result keeps the slot order.
  std::vector<bool> shown;
  for (const effect_script::sword_slot& slot :
       game.effects().sword_effect[static_cast<std::size_t>(style - 1)]) {
    shown.push_back(alpha(slot.SpriteRenderer) != 0);
  }
  return shown;
}

// Frames until the slot's sprite is transparent again.
int frames_until_clear(effects_game& game, const engine::sprite_renderer* sprite) {
  int frames = 0;
  // The bound of 1000 frames ends the loop even if the sprite never clears; the caller then gets
  // 1000.
  while (alpha(sprite) != 0 && frames < 1000) {
    game.step_frames(1);
    ++frames;
  }
  return frames;
}

TEST(swing_effects, slots_fill_in_order_and_the_last_is_reused) {
  for (int style = 1; style <= 4; ++style) {
    effects_game game;
    game.object("player_spine").transform().set_x(50);
    // Member pointers let the four styles run through the same steps, with style 1 at index 0.
    void (effect_script::*show[])() = {
        &effect_script::sword_effect_1_show, &effect_script::sword_effect_2_show,
        &effect_script::sword_effect_3_show, &effect_script::sword_effect_4_show};
    const auto fire = show[style - 1];
    (game.effects().*fire)();
    EXPECT_EQ(slots_shown(game, style), std::vector<bool>({true, false, false})) << style;
    // The calls fall on frames 0, 2, 2 and 4. Frame 4 is about 0.07 s, so all three slots are
    // still showing when the fourth slash comes.
    game.step_frames(2);
    (game.effects().*fire)();
    (game.effects().*fire)();
    EXPECT_EQ(slots_shown(game, style), std::vector<bool>({true, true, true})) << style;
    game.step_frames(2);
    (game.effects().*fire)();  // still within 0.17 s: slot 3 again
    const auto& slots = game.effects().sword_effect[static_cast<std::size_t>(style - 1)];
    // The third slot holding the sprite that ends in _0 is the sign that the fourth slash began
    // there anew.
    EXPECT_EQ(slots[2].SpriteRenderer->sprite(), "sword_effect_" + std::to_string(style) + "_0") << style;
    // Style 1 stands nearer to the hero: 50 + 170 = 220, against 270 for the others.
    const float offset = style == 1 ? 170.0f : 220.0f;
    for (const effect_script::sword_slot& slot : slots) {
      EXPECT_EQ(slot.obj->transform().position().x, 50.0f + offset) << style;
    }
    // Other styles stay untouched.
    for (int other = 1; other <= 4; ++other) {
      if (other != style) {
        EXPECT_EQ(slots_shown(game, other), std::vector<bool>(3, false)) << style << " " << other;
      }
    }
  }
}

TEST(swing_effects, a_slash_lasts_its_frames) {
  // 0.17 s for styles 1 to 3 and 0.26 s for style 4, each 0.03 s wait taking two frames at 60 per second.
  const int expected_frames[] = {0, 2 + 3 + 3 * 2, 2 + 3 + 3 * 2, 2 + 3 + 3 * 2, 2 + 3 + 6 * 2};
  // The sums come to 11 frames for styles 1 to 3 and 17 for style 4. Entry 0 is a filler, so that
  // the style itself can be the index.
  for (int style = 1; style <= 4; ++style) {
    effects_game game;
    void (effect_script::*show[])() = {
        &effect_script::sword_effect_1_show, &effect_script::sword_effect_2_show,
        &effect_script::sword_effect_3_show, &effect_script::sword_effect_4_show};
    (game.effects().*show[style - 1])();
    const engine::sprite_renderer* sprite =
        game.effects().sword_effect[static_cast<std::size_t>(style - 1)][0].SpriteRenderer;
    const int frames = frames_until_clear(game, sprite);
    EXPECT_NEAR(frames, expected_frames[style], 1) << style;
    // Clearing changes the alpha and leaves the sprite, so the last picture of the slash can still
    // be read here.
    EXPECT_EQ(sprite->sprite(), "sword_effect_" + std::to_string(style) + (style == 4 ? "_7" : "_4"))
        << style;
  }
  effects_game slow;
  // At half speed the slash needs more than 20 frames instead of about 11, which shows that it
  // runs on scaled game time.
  slow.runtime.time().set_time_scale(0.5f);
  slow.effects().sword_effect_1_show();
  EXPECT_GT(frames_until_clear(slow, slow.effects().sword_effect[0][0].SpriteRenderer), 2 * 10);
}

TEST(swing_effects, the_warm_up_runs_unseen_and_a_slash_during_it_is_cleared_by_it) {
  effects_game game;
  game.effects().effect_show_first();
  for (int style = 1; style <= 4; ++style) {
    EXPECT_EQ(slots_shown(game, style), std::vector<bool>(3, false)) << style;
  }
  EXPECT_TRUE(game.effects().FX_blood[0]->is_playing());
  // The particles really play during the warm-up, but at a height of 10000, far outside the view.
  EXPECT_EQ(game.effects().FX_blood[0]->object().transform().position().y, 10000.0f);
  EXPECT_TRUE(game.effects().FX_blood_nomal[0]->is_playing());
  // Four frames and the 0.12 s below make about 0.19 s, past the warm-up's end at 0.17 s. The
  // slash itself is only 0.12 s old and would otherwise still show.
  game.step_frames(4);
  game.effects().sword_effect_1_show();
  EXPECT_EQ(slots_shown(game, 1), std::vector<bool>({true, false, false}));
  game.step_seconds(0.12);  // the warm-up's last step makes the slot transparent early
  EXPECT_EQ(slots_shown(game, 1), std::vector<bool>(3, false));
}

TEST(battle_effects, hit_blood_needs_a_combo_above_three_and_a_free_emitter) {
  effects_game game;
  game.object("player_spine").transform().set_position({10, 20, 0});
  // Three is the highest combo without blood and 4 the lowest with it, so both sides of the limit
  // are checked.
  game.state.combo_count = 3;
  game.effects().FX_hit();
  for (const engine::particle_system* fx : game.effects().FX_blood_nomal) {
    EXPECT_FALSE(fx->is_playing());
  }
  game.state.combo_count = 4;
  // Four calls with no frame between them leave each emitter at one play, so one that is playing
  // is passed over and not restarted. The blood appears 200 to the right of the hero, 10 + 200 =
  // 210.
  for (int i = 0; i < 4; ++i) {
    game.effects().FX_hit();
  }
  for (const engine::particle_system* fx : game.effects().FX_blood_nomal) {
    EXPECT_TRUE(fx->is_playing());
    EXPECT_EQ(fx->play_count(), 1);
    EXPECT_EQ(fx->object().transform().position().x, 210.0f);
    EXPECT_EQ(fx->object().transform().position().y, 20.0f);
  }
}

TEST(battle_effects, a_kill_flashes_and_plays_the_free_emitters_of_both_groups) {
  effects_game game;
  effect_script& fx = game.effects();
  // Starting this group beforehand leaves it no free emitter, so its play counts must stay at 1
  // through the kills.
  for (engine::particle_system* blood : fx.FX_blood) {
    blood->play();
  }
  fx.kill_effect_show();
  EXPECT_EQ(alpha(fx.bg_white_SpriteRenderer), 0.07f);
  EXPECT_TRUE(fx.FX_blood_1_group[0]->is_playing());
  EXPECT_FALSE(fx.FX_blood_1_group[1]->is_playing());
  for (const engine::particle_system* blood : fx.FX_blood) {
    EXPECT_EQ(blood->play_count(), 1);
  }
  // One emitter of the second group is used per kill: the first kill took index 0, the second
  // takes index 1, and the third finds both playing and adds nothing.
  fx.kill_effect_show();
  fx.kill_effect_show();
  EXPECT_EQ(fx.FX_blood_1_group[0]->play_count(), 1);
  EXPECT_EQ(fx.FX_blood_1_group[1]->play_count(), 1);
  game.step_seconds(0.1);
  EXPECT_EQ(alpha(fx.bg_white_SpriteRenderer), 0.0f);
}

TEST(battle_effects, the_long_white_flash_steps_up_holds_and_fades) {
  effects_game game;
  game.effects().bg_white_on_big();
  EXPECT_EQ(effects_game::plays_of("level_up"), 1);
  std::vector<float> seen = {alpha(game.effects().bg_white_SpriteRenderer)};
  for (int i = 0; i < 60; ++i) {
    game.step_frames(1);
    const float a = alpha(game.effects().bg_white_SpriteRenderer);
    // Only changes are recorded, so the hold at 0.80 appears once however many frames it lasts.
    if (a != seen.back()) {
      seen.push_back(a);
    }
  }
  std::vector<float> expected;
  // Counting in whole hundredths and dividing at the end avoids the error that repeated float
  // steps would build up, which the exact comparison below would not forgive.
  for (int n = 40; n <= 80; n += 5) {
    expected.push_back(static_cast<float>(n) / 100.0f);
  }
  for (int n = 75; n >= 0; n -= 5) {
    expected.push_back(static_cast<float>(n) / 100.0f);
  }
  EXPECT_EQ(seen, expected);
}

TEST(battle_effects, the_level_up_light_is_not_restarted_and_stands_back_from_a_dead_hero) {
  effects_game game;
  effect_script& fx = game.effects();
  game.object("player_spine").transform().set_x(400);
  // With the hero dead at 400 the light stands at 180, well behind him; alive he would have it at
  // 390.
  game.bars().hp_player_now = engine::decimal(0);
  fx.level_up_effect_show_no_text();
  EXPECT_EQ(fx.level_up_effect_obj->transform().position().x, 180.0f);
  EXPECT_EQ(alpha(fx.level_up_SpriteRenderer), 1.0f);
  game.bars().hp_player_now = engine::decimal(10);
  // The hero is alive again, but the light is still on, so the call leaves it at 180. Once it has
  // faded, the next call moves it to 390.
  fx.level_up_effect_show_no_text();
  EXPECT_EQ(fx.level_up_effect_obj->transform().position().x, 180.0f);
  game.step_seconds(0.5);
  EXPECT_EQ(alpha(fx.level_up_SpriteRenderer), 0.0f);
  fx.level_up_effect_show_no_text();
  EXPECT_EQ(fx.level_up_effect_obj->transform().position().x, 390.0f);
}

TEST(battle_effects, the_fever_banner_slides_in_on_real_time_and_out_when_fever_ends) {
  effects_game game;
  effect_script& fx = game.effects();
  // At a tenth of the speed, half a second holds just 0.05 s of game time. The banner still gets
  // from 700 to 40, so it does not depend on the time scale.
  game.runtime.time().set_time_scale(0.1f);
  fx.fever_text_show();
  EXPECT_EQ(fx.fever_text_obj->transform().local_position().x, 700.0f);
  EXPECT_TRUE(effect_script::fever_bool);
  game.step_seconds(0.5);
  EXPECT_EQ(fx.fever_text_obj->transform().local_position().x, 40.0f);
  EXPECT_LT(fx.fever_text->transform().local_position().x, 0.0f);
  // Showing the banner again in mid-run puts both the banner and its moving text back to their
  // starting places.
  fx.fever_text_show();
  EXPECT_EQ(fx.fever_text_obj->transform().local_position().x, 700.0f);
  EXPECT_EQ(fx.fever_text->transform().local_position().x, 0.0f);
  game.runtime.time().set_time_scale(1.0f);
  // Clearing the flag is what sends the banner out; until then it stays on screen.
  effect_script::fever_bool = false;
  game.step_seconds(1.5);
  EXPECT_LT(fx.fever_text_obj->transform().local_position().x, -690.0f);
}

TEST(battle_effects, the_red_tint_loops_until_the_story_clears_it) {
  effects_game game;
  effect_script& fx = game.effects();
  fx.friend_5_red_effect_start();
  EXPECT_EQ(fx.red_SpriteRenderer->color(), (engine::color{1, 0, 0, 1}));
  game.step_seconds(0.5);
  EXPECT_EQ(fx.red_SpriteRenderer->color().a, 1.0f);
  // The loop notices the cleared flag when its current wait ends, hence the two frames. The colour
  // keeps its red and just the alpha drops to 0.
  effect_script::friend_5_red_effect_bool = false;
  game.step_frames(2);  // one 0.03 s wait
  EXPECT_EQ(fx.red_SpriteRenderer->color(), (engine::color{1, 0, 0, 0}));
}

// Frames from the call of bomb_effect_end to the burst (the heavy blow sounds) and to the end (the
// command-failed sparks play).
struct bomb_timing {
  // A value of -1 means the event has not happened yet, and it stays if the frame limit is reached
  // first.
  int burst = -1;
  int end = -1;
};

bomb_timing time_bomb(effects_game& game) {
  bomb_timing t;
  game.effects().bomb_effect_end();
  // Two hundred frames leave room beyond the longest expected run of 110.
  for (int frame = 1; frame <= 200 && t.end < 0; ++frame) {
    game.step_frames(1);
    // The log keeps the sound once it has played, so the check for -1 is needed to hold on to the
    // first frame.
    if (t.burst < 0 && effects_game::plays_of("kill_3") > 0) {
      t.burst = frame;
    }
    if (game.effects().FX_command_failed->is_playing()) {
      t.end = frame;
    }
  }
  return t;
}

TEST(battle_effects, the_bomb_swells_bursts_and_fades_in_its_count_of_waits) {
  // Each 0.03 s wait takes two frames at 60 per second.
  struct row {
    int stage;
    int burst_waits;
    int end_waits;
  };
  // Stages 250 and 350 burst after 31 waits, 62 frames, while 499 and 500 take 43 waits, 86
  // frames. The end follows 12 waits after the burst in each case, at 86 or 110 frames.
  for (const row r : {row{250, 31, 43}, row{350, 31, 43}, row{499, 43, 55}, row{500, 43, 55}}) {
    effects_game game;
    game.state.stage_num = r.stage;
    engine::game_object& wolf_friend = game.scene().create_object("aron_stand_in");
    // The companion object has to be assigned before the bomb ends, because ending the bomb
    // switches it off.
    game.effects().friend_4_obj = &wolf_friend;
    const bomb_timing t = time_bomb(game);
    EXPECT_NEAR(t.burst, 2 * r.burst_waits, 1) << r.stage;
    EXPECT_NEAR(t.end, 2 * r.end_waits, 1) << r.stage;
    EXPECT_FALSE(wolf_friend.active_self()) << r.stage;
    EXPECT_EQ(game.effects().bomb_effect_SpriteRenderer->color().a, 0.0f) << r.stage;
    // 2.35 grown by 3.58, shrunk by 1.3.
    EXPECT_NEAR(game.effects().bomb_effect_obj->transform().local_scale().x, 4.63f, 1e-4) << r.stage;
    EXPECT_EQ(effects_game::plays_of("thunder"), 1) << r.stage;
  }
}

TEST(battle_effects, the_bomb_animates_from_its_start_until_its_end) {
  effects_game game;
  effect_script& fx = game.effects();
  game.object("player_spine").transform().set_x(100);
  fx.bomb_effect_start();
  EXPECT_EQ(fx.bomb_effect_obj->transform().position().x, 400.0f);
  EXPECT_EQ(fx.bomb_effect_obj->transform().local_scale().x, 2.35f);
  game.step_seconds(0.5);
  EXPECT_EQ(alpha(fx.bomb_effect_SpriteRenderer), 1.0f);
  // The counter is compared with itself over time, so the test does not depend on how many
  // pictures the animation has.
  const int count = fx.bomb_ani_count;
  game.step_seconds(0.2);
  EXPECT_NE(fx.bomb_ani_count, count);
  fx.bomb_effect_end();
  // Two seconds are 120 frames, more than the longest bomb timed above. After that the counter
  // must stand still, which shows that the animation loop has ended too.
  game.step_seconds(2.0);
  const int last = fx.bomb_ani_count;
  game.step_seconds(0.5);
  EXPECT_EQ(fx.bomb_ani_count, last);
}

TEST(battle_effects, banners_and_sprite_animations) {
  effects_game game;
  effect_script& fx = game.effects();
  fx.level_up_effect_show();
  EXPECT_EQ(fx.level_up_spine->current_name(), "levelup");
  EXPECT_EQ(fx.level_up_spine_obj->transform().position().y, -120.0f);
  fx.boss_effect_show();
  EXPECT_EQ(fx.boss_spine->current_name(), "boss");
  EXPECT_FALSE(fx.boss_spine->current_loop());

  fx.lightning_effect_show();
  EXPECT_TRUE(fx.lightning_effect_obj->active_self());
  game.step_seconds(0.5);
  EXPECT_FALSE(fx.lightning_effect_obj->active_self());

  fx.pet_3_effect_show();
  EXPECT_EQ(alpha(fx.pet_3_effect_SpriteRenderer), 1.0f);
  // The hero is moved after the effect has started. It is then found at 330, 230 ahead of his new
  // place, so it follows him while it plays.
  game.object("player_spine").transform().set_x(100);
  game.step_seconds(0.1);
  EXPECT_EQ(fx.pet_3_effect_obj->transform().position().x, 330.0f);
  game.step_seconds(0.4);
  EXPECT_EQ(alpha(fx.pet_3_effect_SpriteRenderer), 0.0f);

  fx.summon_effect_show();
  // The log covers the whole test, so a count of one takes in the lightning shown earlier as well.
  EXPECT_EQ(effects_game::plays_of("thunder"), 1);
  EXPECT_EQ(alpha(fx.fever_effect_SpriteRenderer), 0.5f);
  game.step_seconds(0.6);
  EXPECT_EQ(alpha(fx.fever_effect_SpriteRenderer), 0.0f);
}

}  // namespace
