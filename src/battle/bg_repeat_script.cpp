/*
 * Chooses the background picture for a stage, fades from one picture to the next and moves the
 * scenery tiles so that the scrolling does not run out. bg_set picks a number and starts
 * bg_change, which darkens the layers, swaps the pictures and starts bg_on to brighten them; both
 * coroutines share one fade level. bg_set also gives OnStageIncreased the chance to open a pop-up
 * with the game's time stopped, and the button methods close it and let time run again.
 */
#include "battle/bg_repeat_script.h"

#include <algorithm>
#include <string_view>

#include "battle/command_script.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "engine/sprite_renderer.h"
#include "equipment/armor_script.h"

namespace {

// Both ends are inclusive. The rows are grouped by picture, not by stage, and the first match
// wins, so a new row must not overlap an earlier one if it is to take effect.
struct stage_range {
  int first;
  int last;
  int background;
};

// Stages not listed here draw a random picture; stage 1 keeps the scene's.
constexpr stage_range stage_table[] = {
    {1, 1, bg_repeat_script::keep_background},
    {2, 3, 0},
    {6, 7, 0},
    {16, 16, 0},
    {19, 20, 0},
    {26, 28, 0},
    {31, 32, 0},
    {38, 39, 0},
    {48, 49, 0},
    {51, 51, 0},
    {54, 54, 0},
    {57, 58, 0},
    {63, 64, 0},
    {77, 78, 0},
    {89, 90, 0},
    {138, 139, 0},
    {142, 143, 0},
    {162, 162, 0},
    {210, 211, 0},
    {260, 260, 0},
    {270, 270, 0},
    {290, 290, 0},
    {380, 380, 0},
    {475, 475, 0},
    {40, 42, 1},
    {61, 62, 1},
    {72, 73, 1},
    {81, 82, 1},
    {5, 5, 2},
    {37, 37, 2},
    {50, 50, 2},
    {67, 68, 2},
    {76, 76, 2},
    {79, 80, 2},
    {83, 84, 2},
    {91, 91, 2},
    {150, 150, 2},
    {365, 365, 2},
    {9, 11, 3},
    {13, 13, 3},
    {44, 47, 3},
    {55, 56, 3},
    {59, 60, 3},
    {94, 95, 3},
    {99, 102, 3},
    {130, 131, 3},
    {240, 241, 3},
    {300, 301, 3},
    {315, 315, 3},
    {330, 330, 3},
    {399, 400, 3},
    {450, 450, 3},
    {497, 500, 3},
    {4, 4, 4},
    {12, 12, 4},
    {21, 21, 4},
    {24, 25, 4},
    {35, 36, 4},
    {43, 43, 4},
    {69, 71, 4},
    {87, 88, 4},
    {96, 97, 4},
    {103, 103, 4},
    {109, 110, 4},
    {129, 129, 4},
    {132, 132, 4},
    {169, 171, 4},
    {251, 251, 4},
    {14, 15, 5},
    {92, 93, 5},
    {119, 120, 5},
    {128, 128, 5},
    {160, 161, 5},
    {179, 181, 5},
    {230, 231, 5},
    {248, 248, 5},
    {425, 425, 5},
    {17, 18, 6},
    {29, 30, 6},
    {74, 75, 6},
    {8, 8, 7},
    {22, 23, 7},
    {33, 34, 7},
    {52, 53, 7},
    {65, 66, 7},
    {85, 86, 7},
    {98, 98, 7},
    {140, 141, 7},
    {199, 200, 7},
    {220, 221, 7},
    {249, 250, 7},
    {280, 280, 7},
    {349, 351, 7},
    {501, 1000, 8},
};

// At one step per 0.033 seconds, a fade takes about twenty steps, or roughly 0.7 seconds, in each
// direction.
constexpr float fade_step = 0.05f;

void set_x(engine::game_object* object, float x) {
  if (object != nullptr) {
    object->transform().set_local_x(x);
  }
}

float x_of(const engine::game_object* object) {
  return object != nullptr ? object->transform().local_position().x : 0.0f;
}

void tint(engine::sprite_renderer* renderer, engine::color c) {
  if (renderer != nullptr) {
    renderer->set_color(c);
  }
}

// Picture num of a holder on a pair of renderers; an index the holder lacks leaves them as they are.
void show_picture(const sprite_script* holder, int num, engine::sprite_renderer* a,
                  engine::sprite_renderer* b) {
  if (holder == nullptr || num < 0 || num >= static_cast<int>(holder->sprite_img.size())) {
    engine::logger::warning("bg_repeat_script: no background picture " + std::to_string(num));
    return;
  }
  const std::string& picture = holder->sprite_img[static_cast<std::size_t>(num)];
  if (a != nullptr) {
    a->set_sprite(picture);
  }
  if (b != nullptr) {
    b->set_sprite(picture);
  }
}

}  // namespace

int bg_repeat_script::stage_background(int stage) {
  for (const stage_range& range : stage_table) {
    if (stage >= range.first && stage <= range.last) {
      return range.background;
    }
  }
  // Stage 104, for instance, falls between the rows, and everything above 1000 also ends here.
  return random_background;
}

void bg_repeat_script::start() {
  store_intro_completed();
  // The entry lasts for the session only: quitting and Remake both delete it.
  runtime().store().set_int("PreviousStage", state_.stage_num);
  wait_bg_change_time = engine::wait_seconds{0.033};
}

void bg_repeat_script::on_application_quit() {
  runtime().store().delete_key("PreviousStage");
}

void bg_repeat_script::Remake() {
  runtime().store().delete_key("PreviousStage");
}

// Called at the start and again at each background choice, so an intro finished during play is
// stored at the next bg_set.
void bg_repeat_script::store_intro_completed() {
  if (armor_Script != nullptr && armor_Script->intro_chk == 100) {
    runtime().store().set_int(IntroCompletedKey, 1);
  }
}

void bg_repeat_script::bg_set() {
  store_intro_completed();
  OnStageIncreased();
  int num = 0;
  if (state_.player.adven_bool) {
    num = 3;
  } else if (state_.player.dungeon_start_normal_bool && !isPlayButtonClicked) {
    // For the second after the play button the dungeon flag is passed over, and the stage number
    // decides instead.
    num = 3;
  } else {
    num = stage_background(state_.stage_num);
    // Returning here leaves now_bg untouched and starts no fade.
    if (num == keep_background) {
      return;
    }
    if (num == random_background) {
      const int pictures =
          ground_1_sprite_script != nullptr ? static_cast<int>(ground_1_sprite_script->sprite_img.size()) : 0;
      // The last picture (the far stages' own) is never drawn.
      num = runtime().random().range(0, std::max(1, pictures - 1));
      ran_bg = num;
    }
  }
  start_routine(bg_change(num));
}

// Opens the pop-up at most once per stage number. lastProcessedStage only moves up here, so
// returning to an earlier stage does not open it again. A call turned away by the play button's
// flag records nothing, so the same stage can still open it later.
void bg_repeat_script::OnStageIncreased() {
  if (state_.intro_chk < 5 || isPlayButtonClicked || state_.stage_num <= 1 ||
      lastProcessedStage >= state_.stage_num) {
    return;
  }
  if (HomeOrCountiune != nullptr) {
    HomeOrCountiune->set_active(true);
  }
  // The game stands still until hide_pop_up sets the scale back to 1.
  runtime().time().set_time_scale(0.0f);
  lastProcessedStage = state_.stage_num;
}

// The ground and rear layers stay opaque and go to black, while the front layers turn transparent.
// The fade loops can pass a level slightly outside 0 to 1.
void bg_repeat_script::set_fade(float level) {
  const engine::color dark{level, level, level, 1};
  tint(ground_1_SpriteRenderer, dark);
  tint(ground_2_SpriteRenderer, dark);
  tint(bg_1_1_SpriteRenderer, dark);
  tint(bg_1_2_SpriteRenderer, dark);
  tint(bg_2_1_SpriteRenderer, dark);
  tint(bg_2_2_SpriteRenderer, dark);
  tint(bg_front_1_SpriteRenderer, {1, 1, 1, level});
  tint(bg_front_2_SpriteRenderer, {1, 1, 1, level});
}

void bg_repeat_script::show_pictures(int num) {
  show_picture(ground_1_sprite_script, num, ground_1_SpriteRenderer, ground_2_SpriteRenderer);
  show_picture(bg_front_1_sprite_script, num, bg_front_1_SpriteRenderer, bg_front_2_SpriteRenderer);
  show_picture(bg_1_1_sprite_script, num, bg_1_1_SpriteRenderer, bg_1_2_SpriteRenderer);
  show_picture(bg_2_1_sprite_script, num, bg_2_1_SpriteRenderer, bg_2_2_SpriteRenderer);
}

engine::routine bg_repeat_script::bg_change(int num) {
  bg_name = num;
  // A picture already shown is not faded again, though bg_name still records the request.
  if (num == now_bg) {
    co_return;
  }
  // Recorded before the fade starts, so asking for the same picture while it is running does not
  // start a second fade.
  now_bg = num;
  bg_change_ani = 1;
  while (true) {
    // Tested before the next step, so the darkest level has been on screen for one wait and the
    // swap is not seen. bg_on takes over the fade level only when this coroutine is done with it.
    if (bg_change_ani < 0) {
      show_pictures(num);
      start_routine(bg_on());
      co_return;
    }
    bg_change_ani -= fade_step;
    set_fade(bg_change_ani);
    co_await wait_bg_change_time;
  }
}

engine::routine bg_repeat_script::bg_on() {
  bg_change_ani = 0;
  while (true) {
    if (bg_change_ani > 1) {
      // Adding 0.05 repeatedly ends a little above 1, so the last call sets the exact level.
      set_fade(1);
      co_return;
    }
    bg_change_ani += fade_step;
    set_fade(bg_change_ani);
    co_await wait_bg_change_time;
  }
}

void bg_repeat_script::bg_dark() {
  start_routine(bg_dark_corou());
}

engine::routine bg_repeat_script::bg_dark_corou() {
  // The front layers have a counter of their own here, separate from the picture fade's. They fade
  // out and then return to full opacity at once, without fading in.
  bg_change_ani_bg_front = 1;
  while (true) {
    if (bg_change_ani_bg_front < 0) {
      tint(bg_front_1_SpriteRenderer, {1, 1, 1, 1});
      tint(bg_front_2_SpriteRenderer, {1, 1, 1, 1});
      co_return;
    }
    bg_change_ani_bg_front -= fade_step;
    tint(bg_front_1_SpriteRenderer, {1, 1, 1, bg_change_ani_bg_front});
    tint(bg_front_2_SpriteRenderer, {1, 1, 1, bg_change_ani_bg_front});
    co_await wait_bg_change_time;
  }
}

void bg_repeat_script::on_trigger_enter(engine::game_object& other) {
  const std::string_view name = other.name();
  if (l_r_chk) {
    // In this mode the touched object itself jumps back by a distance fixed per name. Subtracting
    // keeps any overshoot: ground_set at 2010 lands at 10. Other names give 0 and stay where they
    // are.
    const float back = name == "ground_set" ? 2000.0f
                       : name == "wood_set" ? 1800.0f
                       : name == "bg_top"   ? 1650.0f
                       : name == "bg_1"     ? 1500.0f
                       : name == "bg_2"     ? 1416.0f
                                            : 0.0f;
    if (back != 0.0f) {
      other.transform().set_local_x(other.transform().local_position().x - back);
    }
    return;
  }
  struct twins {
    std::string_view name;
    engine::game_object* tile;
    engine::game_object* twin;
  };
  // Each pair is listed in both directions, because either tile can be the one that reaches the
  // trigger.
  const twins pairs[] = {
      {"ground_set_1", ground_set_1, ground_set_2}, {"ground_set_2", ground_set_2, ground_set_1},
      {"wood_set_1", wood_set_1, wood_set_2},       {"wood_set_2", wood_set_2, wood_set_1},
      {"bg_1_set_1", bg_1_set_1, bg_1_set_2},       {"bg_1_set_2", bg_1_set_2, bg_1_set_1},
      {"bg_2_set_1", bg_2_set_1, bg_2_set_2},       {"bg_2_set_2", bg_2_set_2, bg_2_set_1},
  };
  for (const twins& pair : pairs) {
    if (name == pair.name && pair.tile != nullptr && pair.twin != nullptr) {
      // The new place is measured from the twin, not from the tile, so a trigger that fires late
      // leaves no gap between them.
      set_x(pair.tile, x_of(pair.twin) + tile_step);
      return;
    }
  }
}

void bg_repeat_script::bg_reset_position() {
  // First tiles and single holders go to 0 and the twins to tile_reset_x, which restores the
  // spacing that the wrapping in on_trigger_enter builds on.
  for (engine::game_object* start_tile :
       {ground_set_1, wood_set_1, bg_1_set, bg_1_set_1, bg_2_set, bg_2_set_1, home_bg_obj}) {
    set_x(start_tile, 0);
  }
  for (engine::game_object* twin : {ground_set_2, wood_set_2, bg_1_set_2, bg_2_set_2}) {
    set_x(twin, tile_reset_x);
  }
}

void bg_repeat_script::command_reset() {
  // Stored before the loop, so each ran_set call runs with the new number already in the state.
  state_.command_now_num = runtime().random().range(0, 2);
  for (command_script* pair : command_2_command_script) {
    if (pair != nullptr) {
      pair->ran_set();
    }
  }
}

void bg_repeat_script::hide_pop_up() {
  if (HomeOrCountiune != nullptr) {
    HomeOrCountiune->set_active(false);
  }
  runtime().time().set_time_scale(1.0f);
}

void bg_repeat_script::OnPlayButtonClicked() {
  // While this is set, bg_set ignores the dungeon flag and OnStageIncreased does not open the
  // pop-up.
  isPlayButtonClicked = true;
  hide_pop_up();
  start_routine(play_choice_expires());
}

engine::routine bg_repeat_script::play_choice_expires() {
  // Started after hide_pop_up, so the game's time is already running when this second begins.
  co_await engine::wait_seconds{1.0};
  isPlayButtonClicked = false;
}

// Unlike the play button, this leaves isPlayButtonClicked alone, so the next new stage can open
// the pop-up immediately.
void bg_repeat_script::CountiuneMethod() {
  hide_pop_up();
}

void bg_repeat_script::HomeMethod() {
  hide_pop_up();
}
