/*
 * Runs the display of an adventure: the top bar slides in and out, an icon follows the camera's
 * progress, an info text blinks and the trap sets are laid out at random. adven_start launches
 * three routines and keeps their handles so that a restart can stop them. The icon and the text
 * also end by themselves once adven_bool turns false.
 */
#include "home/adven_script.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/game_state.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/ui_text.h"

void adven_script::start() {
  if (adven_trap_obj != nullptr) {
    adven_trap_obj->set_active(false);
  }
  if (adven_info_text != nullptr) {
    adven_info_text->set_enabled(false);
  }
  wait_0033 = engine::wait_seconds{0.033};
}

void adven_script::adven_end() {
  // Stops a slide-in still under way, which would otherwise pull against the slide-out.
  stop_routine(top_set_routine_);
  top_set_routine_ = start_routine(top_set_out());
}

void adven_script::adven_trap_hide() {
  if (adven_trap_obj != nullptr) {
    adven_trap_obj->set_active(false);
  }
}

void adven_script::adven_start() {
  if (run_icon != nullptr) {
    run_icon->transform().set_local_x(run_icon_start_x);
  }
  if (adven_trap_obj != nullptr) {
    adven_trap_obj->set_active(true);
  }
  // Every set is moved away first, so one not drawn this time does not remain from the last run.
  for (engine::game_object* set : trap_set) {
    if (set != nullptr) {
      set->transform().set_y(out_of_reach_y);
    }
  }
  // A restart replaces the running ones rather than doubling them.
  stop_routine(top_set_routine_);
  stop_routine(run_icon_routine_);
  stop_routine(info_routine_);
  top_set_routine_ = start_routine(top_set_in());
  run_icon_routine_ = start_routine(run_icon_follow());
  info_routine_ = start_routine(info_text_blink());

  std::vector<int> left(trap_set_count);
  std::iota(left.begin(), left.end(), 0);
  engine::random_generator& random = runtime().random();
  for (int n = 1; n <= traps_laid; ++n) {
    // Each drawn set leaves the list, so none is laid twice. traps_laid must not exceed
    // trap_set_count, or the list runs empty.
    const int pick = random.range(0, static_cast<int>(left.size()));
    engine::game_object* set = trap_set[static_cast<std::size_t>(left[static_cast<std::size_t>(pick)])];
    left.erase(left.begin() + pick);
    if (set != nullptr) {
      set->transform().set_position(
          {trap_spacing * static_cast<float>(n), trap_y, set->transform().position().z});
    }
  }
}

engine::routine adven_script::top_set_in() {
  // The test reads the local height while the step moves the world height. The bar may stop up to
  // a step past the mark.
  while (top_set != nullptr && top_set->transform().local_position().y > top_set_in_y) {
    top_set->transform().set_y(top_set->transform().position().y - top_set_step);
    co_await wait_0033;
  }
}

engine::routine adven_script::top_set_out() {
  while (top_set != nullptr && top_set->transform().local_position().y < top_set_out_y) {
    top_set->transform().set_y(top_set->transform().position().y + top_set_step);
    co_await wait_0033;
  }
}

float adven_script::run_icon_x(float camera_x, float goal_x, float goal_icon_x) {
  // A goal at 0 or below counts as no progress, which avoids dividing by zero. With the camera at
  // 50 and the goal at 200, the icon stands a quarter of the way.
  const float done = goal_x > 0 ? std::clamp(camera_x / goal_x, 0.0f, 1.0f) : 0.0f;
  return run_icon_start_x + (goal_icon_x - run_icon_start_x) * done;
}

engine::routine adven_script::run_icon_follow() {
  // The icon starts at its start mark and follows from the first tick on.
  while (state_.player.adven_bool) {
    co_await wait_0033;
    // The run may have ended during the wait, so the flag is tested again.
    if (run_icon != nullptr && camera_obj != nullptr && run_goal_icon != nullptr && adven_win != nullptr &&
        state_.player.adven_bool) {
      run_icon->transform().set_local_x(run_icon_x(camera_obj->transform().position().x,
                                                   adven_win->transform().position().x,
                                                   run_goal_icon->transform().local_position().x));
    }
  }
}

engine::routine adven_script::info_text_blink() {
  ani_count = 0;
  co_await engine::wait_seconds{1};
  if (adven_info_text == nullptr) {
    co_return;
  }
  adven_info_text->set_enabled(true);
  engine::color c = adven_info_text->color();
  // Each blink takes two waits, about 0.066 seconds. The text is switched off whether the count or
  // the run ends first.
  while (ani_count < info_blinks && state_.player.adven_bool) {
    c.a = 1;
    adven_info_text->set_color(c);
    co_await wait_0033;
    c.a = 0.8f;
    adven_info_text->set_color(c);
    co_await wait_0033;
    ++ani_count;
  }
  adven_info_text->set_enabled(false);
}
