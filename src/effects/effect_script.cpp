/*
 * Plays the battle's visual effects by placing sprites and particle emitters near the hero or
 * camera and stepping pictures, alpha and scale in routines. Alpha doubles as a busy flag: start
 * hides the swing and level-up sprites so that they count as free, sword_effect_show chooses a
 * slot by it, and the bomb's frame loop runs until bomb_effect_end_corou writes 0. update moves
 * the fever banner, using the time origin stored by fever_text_show. The white flashes share one
 * sprite without checking for each other, so the last alpha written wins.
 */
#include "effects/effect_script.h"

#include <string>

#include "actors/npc_script.h"
#include "battle/battle_ui_script.h"
#include "core/game_state.h"
#include "effects/sound_script.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"

namespace {

// Alpha steps of the white flashes, in hundredths so each value is the nearest float of its decimal.
float hundredths(int n) {
  // The loops count in whole numbers and convert here, so no rounding error builds up from step to
  // step: 45, 50, 55 give 0.45, 0.5, 0.55.
  return static_cast<float>(n) / 100.0f;
}

// These stages make the ending bomb grow from scale 0 in bomb_effect_end_corou. That routine also
// tests 499 and 500 separately for their own npc calls, so a change of stage numbers has to cover
// those tests too.
bool is_final_stage(int stage) {
  return stage == 499 || stage == 500;
}

}  // namespace

void effect_script::start() {
  x_pos = 220;
  color_0 = {1, 1, 1, 0};
  color_1 = {1, 1, 1, 1};
  wait_0015 = {0.015};
  wait_003 = {0.03};
  wait_005 = {0.05};
  // A swing sprite left visible by the scene would read as a slot in use, and a visible level-up
  // sprite would make level_up_effect_show_no_text return at once.
  for (const auto& style : sword_effect) {
    for (const sword_slot& slot : style) {
      if (slot.SpriteRenderer != nullptr) {
        slot.SpriteRenderer->set_color(color_0);
      }
    }
  }
  if (level_up_SpriteRenderer != nullptr) {
    level_up_SpriteRenderer->set_color(color_0);
  }
  set_alpha(fever_effect_SpriteRenderer, 0);
  real_time = static_cast<float>(runtime().time().realtime_since_startup());
}

void effect_script::update() {
  const engine::game_time& time = runtime().time();
  // Outside a fever real_time_minus is 0 and this is the absolute clock; after fever_text_show it
  // is the time since the fever began. It is computed before the null check so that it stays
  // current without a banner.
  real_time = static_cast<float>(time.realtime_since_startup()) - real_time_minus;
  if (fever_text_obj == nullptr || fever_text == nullptr) {
    return;
  }
  engine::vec3 banner = fever_text_obj->transform().local_position();
  if (fever_bool) {
    // The banner slides in on real time, so the fever's slow motion does not hold it back.
    banner.x = engine::float_math::lerp(banner.x, 40, 2 * real_time);
    engine::vec3 text = fever_text->transform().local_position();
    text.x -= 0.3f;
    text.z = 0;
    fever_text->transform().set_local_position(text);
  } else {
    // Sliding out uses scaled game time. With a delta of 0.02 the factor is 0.1, so a banner at 40
    // moves to -34 in that update.
    banner.x = engine::float_math::lerp(banner.x, -700, 5 * time.delta_time());
    // Returns real_time to the absolute clock from the next update on, which is the value
    // fever_text_show needs as its new origin.
    real_time_minus = 0;
  }
  banner.z = 0;
  fever_text_obj->transform().set_local_position(banner);
}

float effect_script::hero_x() const {
  return player_obj != nullptr ? player_obj->transform().position().x : 0.0f;
}

float effect_script::hero_y() const {
  return player_obj != nullptr ? player_obj->transform().position().y : 0.0f;
}

float effect_script::camera_x() const {
  return camera_obj != nullptr ? camera_obj->transform().position().x : 0.0f;
}

void effect_script::play_at(engine::particle_system* fx, float x, float y) {
  // first_idle hands over null when every emitter of a set is busy, so the extra burst is dropped
  // here instead of cutting off a running one.
  if (fx == nullptr) {
    return;
  }
  fx->object().transform().set_x(x);
  fx->object().transform().set_y(y);
  fx->play();
}

// Scans from the front and skips unbound entries, so later emitters are used only while earlier
// ones play. The template can be defined here because it is private and its calls are in this
// file.
template <std::size_t n>
engine::particle_system* effect_script::first_idle(const std::array<engine::particle_system*, n>& set) {
  for (engine::particle_system* fx : set) {
    if (fx != nullptr && !fx->is_playing()) {
      return fx;
    }
  }
  return nullptr;
}

// Reads the colour back first so that red, green and blue survive. Writing 0 also marks the sprite
// as free for the code that tests alpha_of.
void effect_script::set_alpha(engine::sprite_renderer* sprite, float alpha) {
  if (sprite == nullptr) {
    return;
  }
  engine::color c = sprite->color();
  c.a = alpha;
  sprite->set_color(c);
}

// An unbound sprite reads as 0, so it counts as free and the bomb's frame loop ends on it at once.
// Comparing with exactly 0 works because the hiding code writes a literal 0.
float effect_script::alpha_of(const engine::sprite_renderer* sprite) {
  return sprite != nullptr ? sprite->color().a : 0.0f;
}

void effect_script::show_frame(engine::sprite_renderer* sprite, const sprite_list& frames,
                               std::size_t index) {
  // This check has to come before the range check, whose message reads the name of the sprite's
  // object.
  if (sprite == nullptr) {
    engine::logger::warning("effect: no picture for frame " + std::to_string(index) + ", not shown");
    return;
  }
  if (index >= frames.size()) {
    engine::logger::error("effect: frame " + std::to_string(index) + " missing for " +
                          std::string(sprite->object().name()));
    return;
  }
  sprite->set_sprite(frames[index]);
}

// Changes are relative and accumulate, so a sequence needs a known scale from set_scale or
// bomb_effect_start before it. Only x and y change.
void effect_script::add_scale(engine::game_object* obj, float amount) {
  if (obj == nullptr) {
    return;
  }
  engine::vec3 s = obj->transform().local_scale();
  s.x += amount;
  s.y += amount;
  obj->transform().set_local_scale(s);
}

void effect_script::set_scale(engine::game_object* obj, float scale) {
  if (obj == nullptr) {
    return;
  }
  const engine::vec3 s = obj->transform().local_scale();
  obj->transform().set_local_scale({scale, scale, s.z});
}

// Runs effects once ahead of their first real use. The emitters stay at y 10000 only until play_at
// next places them, as it writes both x and y.
void effect_script::effect_show_first() {
  start_routine(bg_white_on());
  for (engine::particle_system* fx : {FX_blood[0], FX_blood_nomal[0]}) {
    if (fx != nullptr) {
      // Played out of view so their first real burst does not stall.
      fx->object().transform().set_y(10000);
      fx->play();
    }
  }
  for (int style = 1; style <= sword_styles; ++style) {
    for (int slot = 1; slot <= sword_slots; ++slot) {
      // A warm-up keeps the sprite at alpha 0, so all twelve slots still count as free while their
      // pictures are run through.
      start_routine(sword_effect_slot_show(style, slot, true));
    }
  }
}

void effect_script::kill_effect_show() {
  start_routine(bg_white_on());
  play_at(first_idle(FX_blood), hero_x() + 200, hero_y());
  play_at(first_idle(FX_blood_1_group), hero_x() + 200, hero_y());
}

void effect_script::FX_hit() {
  // Counts up to 3 show nothing; the burst appears from a combo of 4.
  if (state_.combo_count <= 3) {
    return;
  }
  play_at(first_idle(FX_blood_nomal), hero_x() + 200, hero_y());
}

void effect_script::FX_item_get_play() {
  // The check is needed here as well as in play_at, because the emitter's own height is read to
  // build the argument. Only its x follows the hero.
  if (FX_item_get != nullptr) {
    play_at(FX_item_get, hero_x() + 100, FX_item_get->object().transform().position().y);
  }
}

void effect_script::FX_command_failed_play() {
  if (FX_command_failed != nullptr) {
    play_at(FX_command_failed, hero_x() + 100, FX_command_failed->object().transform().position().y);
  }
}

void effect_script::kill_effect_aron() {
  if (FX_blood_aron != nullptr) {
    play_at(FX_blood_aron, hero_x() + 150, FX_blood_aron->object().transform().position().y);
  }
}

void effect_script::player_damage_FX_show() {
  play_at(FX_blood_player_1, hero_x(), hero_y() + 30);
  play_at(FX_blood_player_2, hero_x(), hero_y() + 30);
}

void effect_script::bg_white_on_void() {
  start_routine(bg_white_on());
}

void effect_script::bg_white_on_void_2() {
  start_routine(bg_white_on_2());
}

void effect_script::bg_white_on_big() {
  start_routine(bg_white_on_big_corou());
}

// A faint flash held for two 0.03 s waits. The sprite is centred on the camera once, at the start,
// and does not follow it afterwards.
engine::routine effect_script::bg_white_on() {
  if (bg_white_obj != nullptr) {
    bg_white_obj->transform().set_x(camera_x());
  }
  set_alpha(bg_white_SpriteRenderer, 0.07f);
  co_await wait_003;
  co_await wait_003;
  set_alpha(bg_white_SpriteRenderer, 0);
}

// Alpha climbs from 0.4 to 0.8 in steps of 0.05, holds for 0.1 s and falls back to 0. The waits
// add up to 24 x 0.015 + 0.1 = 0.46 s.
engine::routine effect_script::bg_white_on_2() {
  if (bg_white_obj != nullptr) {
    bg_white_obj->transform().set_x(camera_x());
  }
  set_alpha(bg_white_SpriteRenderer, 0.4f);
  for (int n = 45; n <= 75; n += 5) {
    co_await wait_0015;
    set_alpha(bg_white_SpriteRenderer, hundredths(n));
  }
  co_await wait_0015;
  set_alpha(bg_white_SpriteRenderer, 0.8f);
  co_await engine::wait_seconds{0.1};
  for (int n = 75; n >= 5; n -= 5) {
    co_await wait_0015;
    set_alpha(bg_white_SpriteRenderer, hundredths(n));
  }
  co_await wait_0015;
  set_alpha(bg_white_SpriteRenderer, 0);
}

engine::routine effect_script::bg_white_on_big_corou() {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->level_up_play();
  }
  // Awaited rather than started separately, so this routine lasts until the flash has finished.
  co_await bg_white_on_2();
}

void effect_script::fever_text_show() {
  // Takes the clock of the last update as the origin. If it was 120.0 and the next update runs at
  // 120.02, real_time becomes 0.02, the lerp factor 0.04, and the banner goes from 700 to 673.6.
  real_time_minus = real_time;
  if (fever_text_obj != nullptr && fever_text != nullptr) {
    const engine::vec3 banner = fever_text_obj->transform().local_position();
    fever_text_obj->transform().set_local_position({700, banner.y, 0});
    const engine::vec3 text = fever_text->transform().local_position();
    fever_text->transform().set_local_position({0, text.y, 0});
  }
  // Set after the banner is back at its entry point, so update starts the slide from 700. The flag
  // and the glow are set off even when no banner is bound.
  fever_bool = true;
  start_routine(fever_effect_corou());
}

// Plays the glow's pictures once at the x the hero had at the start. summon_effect_corou uses the
// same sprite and pictures with 0.03 s waits.
engine::routine effect_script::fever_effect_corou() {
  co_await engine::wait_seconds{0.01};
  std::size_t index = 0;
  set_alpha(fever_effect_SpriteRenderer, 0.5f);
  if (fever_effect_obj != nullptr) {
    fever_effect_obj->transform().set_x(hero_x());
  }
  co_await engine::wait_seconds{0.0005};
  while (true) {
    show_frame(fever_effect_SpriteRenderer, fever_effect_sprite_script, index);
    ++index;
    // The check follows the drawing, so the last picture is set and hidden in one step without a
    // wait: of six pictures, five are held. An empty list logs one error and ends here.
    if (index >= fever_effect_sprite_script.size()) {
      set_alpha(fever_effect_SpriteRenderer, 0);
      co_return;
    }
    co_await engine::wait_seconds{0.0005};
  }
}

void effect_script::summon_effect_show() {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->thunder_play();
  }
  start_routine(summon_effect_corou());
}

// Shares the glow sprite with fever_effect_corou, so whichever of the two finishes first hides it
// for both.
engine::routine effect_script::summon_effect_corou() {
  std::size_t index = 0;
  set_alpha(fever_effect_SpriteRenderer, 0.5f);
  if (fever_effect_obj != nullptr) {
    fever_effect_obj->transform().set_x(hero_x());
  }
  co_await wait_003;
  while (true) {
    show_frame(fever_effect_SpriteRenderer, fever_effect_sprite_script, index);
    ++index;
    if (index >= fever_effect_sprite_script.size()) {
      set_alpha(fever_effect_SpriteRenderer, 0);
      co_return;
    }
    co_await wait_003;
  }
}

void effect_script::pet_3_effect_show() {
  start_routine(pet_3_effect_corou());
}

engine::routine effect_script::pet_3_effect_corou() {
  // The sprite follows the hero: it is placed again before every frame and once at the end.
  for (std::size_t frame = 0; frame < 8; ++frame) {
    if (pet_3_effect_obj != nullptr) {
      pet_3_effect_obj->transform().set_x(hero_x() + 230);
    }
    // The sprite turns visible only after it has been moved, so it does not appear at its previous
    // place.
    if (frame == 0 && pet_3_effect_SpriteRenderer != nullptr) {
      pet_3_effect_SpriteRenderer->set_color({1, 1, 1, 1});
    }
    // The count of eight is fixed, not taken from the list. With a shorter list each missing frame
    // is logged and the last picture stays up, so the effect still lasts 8 x 0.05 = 0.4 s.
    show_frame(pet_3_effect_SpriteRenderer, pet_3_effect_sprite_script, frame);
    co_await wait_005;
  }
  if (pet_3_effect_obj != nullptr) {
    pet_3_effect_obj->transform().set_x(hero_x() + 230);
  }
  set_alpha(pet_3_effect_SpriteRenderer, 0);
}

void effect_script::lightning_effect_show() {
  start_routine(lightning_effect_corou());
}

// Shown and hidden through the object's active flag, unlike the effects that use alpha. The
// position is set before activation and not updated while the eight pictures run.
engine::routine effect_script::lightning_effect_corou() {
  if (lightning_effect_obj != nullptr) {
    lightning_effect_obj->transform().set_x(hero_x() + 250);
    lightning_effect_obj->set_active(true);
  }
  for (std::size_t frame = 0; frame < 8; ++frame) {
    show_frame(lightning_effect_SpriteRenderer, lightning_effect_sprite_script, frame);
    co_await wait_005;
  }
  if (lightning_effect_obj != nullptr) {
    lightning_effect_obj->set_active(false);
  }
}

void effect_script::level_up_effect_show() {
  if (level_up_spine_obj == nullptr || level_up_spine == nullptr) {
    return;
  }
  level_up_spine_obj->transform().set_x(camera_x());
  level_up_spine_obj->transform().set_y(-120);
  // Dropping the running tracks lets a call during a previous banner begin again from the start.
  level_up_spine->clear_tracks();
  level_up_spine->set_animation(0, "levelup", false);
}

void effect_script::boss_effect_show() {
  if (boss_spine_obj == nullptr || boss_spine == nullptr) {
    return;
  }
  boss_spine_obj->transform().set_x(camera_x());
  boss_spine_obj->transform().set_y(100);
  boss_spine->clear_tracks();
  boss_spine->set_animation(0, "boss", false);
}

void effect_script::level_up_effect_show_no_text() {
  // A call while the light is still playing is ignored rather than restarting it.
  if (alpha_of(level_up_SpriteRenderer) != 0) {
    return;
  }
  start_routine(level_up_effect_corou());
  if (level_up_effect_obj == nullptr) {
    return;
  }
  // Without a battle_ui the hero counts as dead. For a hero at x 500 the light stands at 490 when
  // alive and at 280 when dead.
  const bool alive = battle_ui != nullptr && battle_ui->hp_player_now > engine::decimal(0);
  // A dead hero lies on his back, so the light stands further left.
  level_up_effect_obj->transform().set_x(hero_x() + (alive ? -10.0f : -220.0f));
}

engine::routine effect_script::level_up_effect_corou() {
  std::size_t index = 0;
  if (level_up_SpriteRenderer != nullptr) {
    level_up_SpriteRenderer->set_color(color_1);
  }
  show_frame(level_up_SpriteRenderer, level_up_sprite_script, index);
  co_await wait_003;
  // Here the check comes before the drawing, so the last picture also gets its full 0.03 s before
  // the sprite is hidden.
  while (true) {
    ++index;
    if (index >= level_up_sprite_script.size()) {
      if (level_up_SpriteRenderer != nullptr) {
        level_up_SpriteRenderer->set_color(color_0);
      }
      co_return;
    }
    show_frame(level_up_SpriteRenderer, level_up_sprite_script, index);
    co_await wait_003;
  }
}

void effect_script::friend_5_red_effect_start() {
  // The flag has to be up before the routine tests it, or the loop would end without a picture and
  // hide the tint.
  friend_5_red_effect_bool = true;
  if (red_SpriteRenderer != nullptr) {
    red_SpriteRenderer->set_color({1, 0, 0, 1});
  }
  start_routine(friend_5_red_effect_corou());
}

engine::routine effect_script::friend_5_red_effect_corou() {
  while (friend_5_red_effect_bool) {
    // The counter is a member and is not reset, so a later tint continues from the picture after
    // the one where the last stopped.
    ++red_effect_int;
    if (red_effect_int >= static_cast<int>(red_sprite_script.size())) {
      red_effect_int = 0;
    }
    show_frame(red_SpriteRenderer, red_sprite_script, static_cast<std::size_t>(red_effect_int));
    co_await wait_003;
  }
  // Reached at the first test after the flag is cleared, so the tint can outlast the flag by one
  // 0.03 s wait.
  if (red_SpriteRenderer != nullptr) {
    red_SpriteRenderer->set_color({1, 0, 0, 0});
  }
}

void effect_script::bomb_effect_start() {
  if (bomb_effect_obj == nullptr || bomb_effect_SpriteRenderer == nullptr) {
    return;
  }
  const engine::vec3 s = bomb_effect_obj->transform().local_scale();
  bomb_effect_obj->transform().set_local_scale({2.35f, 2.35f, s.z});
  bomb_effect_obj->transform().set_x(hero_x() + 300);
  // The alpha starts at 0.1 and not 0 because bomb_frame_corou stops as soon as it reads 0.
  bomb_effect_SpriteRenderer->set_color({1, 1, 1, 0.1f});
  start_routine(bomb_fade_in_corou());
  start_routine(bomb_frame_corou());
}

// Raises the alpha by 0.1 per wait, from 0.2 to 0.9 and then 1, while bomb_frame_corou changes the
// pictures independently.
engine::routine effect_script::bomb_fade_in_corou() {
  co_await wait_003;
  for (int n = 2; n <= 9; ++n) {
    set_alpha(bomb_effect_SpriteRenderer, static_cast<float>(n) / 10.0f);
    co_await wait_003;
  }
  set_alpha(bomb_effect_SpriteRenderer, 1);
}

engine::routine effect_script::bomb_frame_corou() {
  co_await wait_003;
  while (alpha_of(bomb_effect_SpriteRenderer) != 0) {
    ++bomb_ani_count;
    // Each return to the first picture flashes the screen. With five pictures at two 0.03 s waits
    // each, that is one flash about every 0.3 s.
    if (bomb_ani_count >= static_cast<int>(bomb_effect_sprite_script.size())) {
      bomb_ani_count = 0;
      start_routine(bg_white_on());
    }
    show_frame(bomb_effect_SpriteRenderer, bomb_effect_sprite_script,
               static_cast<std::size_t>(bomb_ani_count));
    co_await wait_003;
    co_await wait_003;
  }
}

void effect_script::bomb_effect_end() {
  start_routine(bomb_effect_end_corou());
}

engine::routine effect_script::bomb_effect_end_corou() {
  // Read once before the first wait, so the opening size and the growth below agree even if the
  // stage changes meanwhile. The stage tests further down read the current value.
  const bool grows = is_final_stage(state_.stage_num);
  if (bomb_effect_SpriteRenderer != nullptr) {
    bomb_effect_SpriteRenderer->set_color({1, 1, 1, 1});
  }
  if (bomb_effect_obj != nullptr) {
    bomb_effect_obj->transform().set_x(hero_x() + 300);
    bomb_effect_obj->transform().set_local_z(0);
  }
  start_routine(bg_white_on());
  // Scale 0 hides the bomb until the growth steps; otherwise it begins at the size
  // bomb_effect_start gave it.
  set_scale(bomb_effect_obj, grows ? 0.0f : 2.35f);
  co_await wait_003;

  if (grows) {
    co_await wait_003;
    for (const float size : {0.2f, 0.5f, 0.9f, 1.5f, 2.3f}) {
      set_scale(bomb_effect_obj, size);
      co_await wait_003;
      co_await wait_003;
    }
    // Ends the growth at 2.35, so both paths enter the swell at the same scale.
    set_scale(bomb_effect_obj, 2.35f);
    co_await wait_003;
  }

  // Swell: slow steps two waits apart, then fast ones; some steps flash the screen.
  for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    co_await wait_003;
    add_scale(bomb_effect_obj, hundredths(step));
    if (step == 3 || step == 5 || step == 7 || step == 9) {
      start_routine(bg_white_on());
    }
    co_await wait_003;
  }
  for (const int step : {12, 14, 17, 20, 25, 30, 35, 40, 50, 60}) {
    add_scale(bomb_effect_obj, hundredths(step));
    if (step == 17 || step == 35) {
      start_routine(bg_white_on());
    }
    co_await wait_003;
  }

  // The burst.
  set_alpha(bomb_effect_SpriteRenderer, 0.9f);
  start_routine(bg_white_on());
  start_routine(bg_white_on_2());
  kill_effect_aron();
  kill_effect_show();
  // Stage 499 makes its npc call at the burst, while stage 500 makes its own only after the bomb
  // has vanished.
  if (state_.stage_num == 499 && npc_npc_script != nullptr) {
    npc_npc_script->king_boss_view();
  }
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->thunder_play();
    sound_script::sound_singleton->kill_play_3();
  }
  if (friend_4_obj != nullptr) {
    friend_4_obj->set_active(false);
  }
  if (npc_npc_script != nullptr) {
    npc_npc_script->wolf_die();
  }
  if (npc_boss_fire_obj != nullptr) {
    npc_boss_fire_obj->set_active(false);
  }
  if (player_spine_ani != nullptr) {
    player_spine_ani->set_animation(0, "damage", true);
    // Queued behind "damage" on the same track, so the hero goes back to idling without a further
    // call.
    player_spine_ani->add_animation(0, "idle", true, 0);
  }
  co_await wait_003;

  // Shrink and fade.
  co_await wait_003;
  add_scale(bomb_effect_obj, -0.5f);
  struct fade_step {
    float alpha;
    float shrink;
  };
  // Each pair lowers the alpha and takes off some scale. With the 0.5 removed just before, the
  // total is 1.3, so the bomb fades out at 4.63.
  for (const fade_step step :
       {fade_step{0.8f, 0.4f}, fade_step{0.6f, 0.2f}, fade_step{0.4f, 0.1f}, fade_step{0.2f, 0.1f}}) {
    co_await wait_003;
    co_await wait_003;
    set_alpha(bomb_effect_SpriteRenderer, step.alpha);
    add_scale(bomb_effect_obj, -step.shrink);
  }
  co_await wait_003;
  co_await wait_003;
  // Alpha 0 also ends the frame loop of bomb_effect_start.
  set_alpha(bomb_effect_SpriteRenderer, 0);
  FX_command_failed_play();
  if (state_.stage_num == 500 && npc_npc_script != nullptr) {
    npc_npc_script->npc_boss_king_hide();
  }
}

void effect_script::sword_effect_1_show() {
  sword_effect_show(1);
}

void effect_script::sword_effect_2_show() {
  sword_effect_show(2);
}

void effect_script::sword_effect_3_show() {
  sword_effect_show(3);
}

void effect_script::sword_effect_4_show() {
  sword_effect_show(4);
}

void effect_script::sword_effect_show(int style) {
  // Styles and slots count from 1 and the arrays from 0. The style must be 1 to 4, as the index is
  // not checked.
  const auto& slots = sword_effect[static_cast<std::size_t>(style - 1)];
  // The first free slot of the first two, else the last one even while it still plays.
  int slot = sword_slots;
  // Slot 3 is never tested: with 1 and 2 visible it is taken, and its slash starts over if one is
  // running. A slot without a sprite counts as free.
  for (int k = 1; k < sword_slots; ++k) {
    if (alpha_of(slots[static_cast<std::size_t>(k - 1)].SpriteRenderer) == 0) {
      slot = k;
      break;
    }
  }
  engine::game_object* obj = slots[static_cast<std::size_t>(slot - 1)].obj;
  if (obj != nullptr) {
    // Only x is set, so each slot keeps the height it has in the scene. Style 1 stands nearer to
    // the hero, at 170 instead of 220.
    obj->transform().set_x(hero_x() + static_cast<float>(style == 1 ? 170 : x_pos));
  }
  start_routine(sword_effect_slot_show(style, slot, false));
}

// The arguments are taken by value because the routine continues after its caller has returned.
// Styles 1 to 3 last 0.03 + 0.05 + 3 x 0.03 = 0.17 s; style 4, with three more pictures, lasts
// 0.26 s.
engine::routine effect_script::sword_effect_slot_show(int style, int slot, bool warm_up) {
  const auto s = static_cast<std::size_t>(style - 1);
  engine::sprite_renderer* sprite = sword_effect[s][static_cast<std::size_t>(slot - 1)].SpriteRenderer;
  const sprite_list& frames = sword_effect_sprite_script[s];
  const std::size_t last_frame = style == 4 ? 7 : 4;
  if (sprite != nullptr) {
    sprite->set_color(warm_up ? color_0 : color_1);
  }
  show_frame(sprite, frames, 0);
  co_await wait_003;
  show_frame(sprite, frames, 1);
  co_await wait_005;
  for (std::size_t frame = 2; frame <= last_frame; ++frame) {
    show_frame(sprite, frames, frame);
    co_await wait_003;
  }
  if (sprite != nullptr) {
    // Back to alpha 0, which frees the slot for the next swing.
    sprite->set_color(color_0);
  }
}
