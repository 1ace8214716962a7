// The story's black screens, dreams and fades: ladders of preset values, one wait after each.
#include <initializer_list>

#include "actors/npc_script.h"
#include "core/game_state.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "story/event_script.h"

namespace {

using engine::linked::show;

// The whole color is replaced, so a tint would turn white. A missing object is skipped while the
// ladder keeps its timing. The two helpers below work alike.
void image_alpha(engine::ui_image* image, float alpha) {
  if (image != nullptr) {
    image->set_color({1, 1, 1, alpha});
  }
}

void text_alpha(engine::ui_text* text, float alpha) {
  if (text != nullptr) {
    text->set_color({1, 1, 1, alpha});
  }
}

void backdrop_alpha(engine::sprite_renderer* backdrop, float alpha) {
  if (backdrop != nullptr) {
    backdrop->set_color({1, 1, 1, alpha});
  }
}

// Neither 0.1 nor 1 is listed: the fades set both ends themselves. As namespace constants the
// lists outlive the routines that pause in the middle of walking them.
constexpr std::initializer_list<float> tenths_up = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr std::initializer_list<float> tenths_down = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
// The text's way in has no 0.1, and 0.34 in place of 0.35.
constexpr std::initializer_list<float> text_in = {0.05f, 0.15f, 0.2f, 0.25f, 0.3f, 0.34f,
                                                  0.4f,  0.45f, 0.5f, 0.55f, 0.6f, 0.65f,
                                                  0.7f,  0.75f, 0.8f, 0.85f, 0.9f, 0.95f};

}  // namespace

void event_script::set_figure_alpha(std::string_view figure_name, float alpha) {
  if (engine::skeleton_animation* s = skeleton(figure_name)) {
    s->set_alpha(alpha);
  }
}

// Brings the image up first and the text second, and leaves both shown; all_black_bg_hide takes
// them away in reverse order.
engine::routine event_script::all_black_bg_show() {
  show(intro_all_black_obj, true);
  image_alpha(intro_all_black_Image, 0.1f);
  co_await wait_003;
  for (const float a : tenths_up) {
    image_alpha(intro_all_black_Image, a);
    co_await wait_003;
  }
  image_alpha(intro_all_black_Image, 1);
  // Done only when the image is fully opaque, so that the figure doesn't pop up in the middle of
  // the fade.
  set_figure_alpha("player_obj", 1);
  co_await wait_003;
  for (const float a : text_in) {
    text_alpha(intro_all_black_text_Text, a);
    co_await wait_003;
  }
  text_alpha(intro_all_black_text_Text, 1);
}

engine::routine event_script::all_black_bg_hide() {
  for (const float a : tenths_down) {
    text_alpha(intro_all_black_text_Text, a);
    co_await wait_003;
  }
  text_alpha(intro_all_black_text_Text, 0);
  image_alpha(intro_all_black_Image, 0.9f);
  co_await wait_003;
  // This ladder goes down to 0 itself, with a wait after it, before the object is switched off.
  for (const float a : {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}) {
    image_alpha(intro_all_black_Image, a);
    co_await wait_003;
  }
  show(intro_all_black_obj, false);
  // Until intro_chk is 100, its finished value, the end of this fade also carries the intro on.
  if (state_.intro_chk != 100) {
    intro_5_village();
  }
}

// Fades in, holds for one second and fades out in one routine. It leaves the text alone and
// doesn't carry the intro on.
engine::routine event_script::all_black_bg_hide_revival() {
  show(intro_all_black_obj, true);
  image_alpha(intro_all_black_Image, 0.1f);
  co_await wait_003;
  for (const float a : tenths_up) {
    image_alpha(intro_all_black_Image, a);
    co_await wait_003;
  }
  image_alpha(intro_all_black_Image, 1);
  co_await engine::wait_seconds{1};
  for (const float a : tenths_down) {
    image_alpha(intro_all_black_Image, a);
    co_await wait_003;
  }
  image_alpha(intro_all_black_Image, 0);
  show(intro_all_black_obj, false);
}

void event_script::all_black_bg_hide_revival_void() {
  start_routine(all_black_bg_hide_revival());
}

engine::routine event_script::battle_music_volume_off() {
  co_await engine::wait_seconds{0.1};
  for (const float v : tenths_down) {
    if (battle_music_AudioSource != nullptr) {
      battle_music_AudioSource->set_volume(v);
    }
    co_await engine::wait_seconds{0.1};
  }
  if (battle_music_AudioSource != nullptr) {
    battle_music_AudioSource->set_volume(0);
  }
}

// ---- Dreams: the backdrop darkens the world while two figures fade out, and back.

engine::routine event_script::dream_corou(std::string_view first, std::string_view second, bool start,
                                          bool elisha_back) {
  // Only the depth is changed: x and y are read and written back. The move comes before the fade,
  // and this routine has no step that undoes it.
  if (elisha_back && friend_2_obj != nullptr) {
    engine::vec3 p = friend_2_obj->transform().position();
    p.z = -7;
    friend_2_obj->transform().set_position(p);
  }
  // The backdrop's alpha by step; the figures take the rest up to 1.
  for (int step = 1; step <= 9; ++step) {
    // At step 3 a start gives the backdrop 0.3 and the figures 0.7; an end gives 0.7 and 0.3. The
    // alphas come from whole steps, so no rounding error builds up.
    const float backdrop = static_cast<float>(start ? step : 10 - step) / 10.0f;
    backdrop_alpha(bg_black_dream_SpriteRenderer, backdrop);
    set_figure_alpha(first, static_cast<float>(start ? 10 - step : step) / 10.0f);
    set_figure_alpha(second, static_cast<float>(start ? 10 - step : step) / 10.0f);
    co_await wait_talk_delay_2;
  }
  // The loop stops one step short of the end values, so they are set here. A start leaves both
  // figures invisible until the matching end runs with the same two names.
  backdrop_alpha(bg_black_dream_SpriteRenderer, start ? 1.0f : 0.0f);
  set_figure_alpha(first, start ? 0.0f : 1.0f);
  set_figure_alpha(second, start ? 0.0f : 1.0f);
}

// This and the next seven functions are not coroutines themselves; they hand dream_corou its
// arguments. It keeps string_views across its waits, so the names must outlive the routine, as
// literals do.
engine::routine event_script::dream_duncan_start_corou() {
  return dream_corou("friend_1_skeleton_ani", "friend_5_skeleton_ani", true, false);
}
engine::routine event_script::dream_duncan_end_corou() {
  return dream_corou("friend_1_skeleton_ani", "friend_5_skeleton_ani", false, false);
}
engine::routine event_script::dream_duncan_elisha_start_corou() {
  return dream_corou("friend_1_skeleton_ani", "player_obj", true, true);
}
engine::routine event_script::dream_duncan_elisha_end_corou() {
  return dream_corou("friend_1_skeleton_ani", "player_obj", false, false);
}
engine::routine event_script::dream_robin_start_corou() {
  return dream_corou("friend_2_skeleton_ani", "player_obj", true, false);
}
engine::routine event_script::dream_robin_end_corou() {
  return dream_corou("friend_2_skeleton_ani", "player_obj", false, false);
}
engine::routine event_script::dream_kundu_start_corou() {
  return dream_corou("friend_1_skeleton_ani", "friend_2_skeleton_ani", true, false);
}
engine::routine event_script::dream_kundu_end_corou() {
  return dream_corou("friend_1_skeleton_ani", "friend_2_skeleton_ani", false, false);
}

void event_script::dream_duncan(int step) {
  dream_switch(step, &event_script::dream_duncan_start_corou, &event_script::dream_duncan_end_corou);
}

void event_script::dream_duncan_elisha(int step) {
  dream_switch(step, &event_script::dream_duncan_elisha_start_corou,
               &event_script::dream_duncan_elisha_end_corou);
}

void event_script::dream_robin(int step) {
  // Checked here as well as in dream_switch, because without it a step such as 3 would run the
  // npc_friend_1_go_self_pos operation.
  if (step != 1 && step != 2) {
    return;
  }
  if (npc_npc_script != nullptr) {
    npc_npc_script->run_operation(step == 1 ? "npc_friend_1_go_player_pos" : "npc_friend_1_go_self_pos");
  }
  dream_switch(step, &event_script::dream_robin_start_corou, &event_script::dream_robin_end_corou);
}

// Step 1 starts the dream, step 2 ends it and any other value does nothing. Member pointers are
// passed so that only the chosen routine is created.
void event_script::dream_switch(int step, engine::routine (event_script::*start)(),
                                engine::routine (event_script::*end)()) {
  if (step == 1) {
    start_routine((this->*start)());
  } else if (step == 2) {
    start_routine((this->*end)());
  }
}

void event_script::dream_kundu(int step) {
  dream_switch(step, &event_script::dream_kundu_start_corou, &event_script::dream_kundu_end_corou);
}

// ---- A fallen companion fades out, and stays shown, invisible.

engine::routine event_script::figure_fade_corou(std::string_view figure_name) {
  // The first value is 0.9, so the figure is expected to be fully shown before; nine waits pass
  // before the final 0.
  for (const float a : tenths_down) {
    set_figure_alpha(figure_name, a);
    co_await wait_talk_delay_2;
  }
  set_figure_alpha(figure_name, 0);
}

engine::routine event_script::dunacn_hide_corou() {
  return figure_fade_corou("friend_3_skeleton_ani");
}

engine::routine event_script::kundu_hide_corou() {
  return figure_fade_corou("friend_5_skeleton_ani");
}
