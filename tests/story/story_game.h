#pragma once

#include <string>
#include <string_view>

#include "battle/monster_script.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "story/event_script.h"

// A finished prologue, the hero at a cleared stage's boss, the story engine at hand.
class story_game : public headless_game {
 public:
  explicit story_game(int stage = 1, int progress = 0) {
    store_prologue_done();
    start_play();
    localization::text_script::language_string = "ENGLISH";
    state.stage_num = stage;
    state.event_ok_count = progress;
  }
  event_script& event() { return find<event_script>(); }
  monster_script& monster() { return find<monster_script>(); }
  const std::string& text(std::string_view name) {
    return object(name).get_component<engine::ui_text>()->text();
  }
  bool shown(std::string_view name) { return object(name).active_self(); }
  // Steps until the condition holds; the seconds it took.
  template <typename F>
  double step_until(F done, double limit = 10) {
    const double start = runtime.time().unscaled_time();
    while (!done() && runtime.time().unscaled_time() - start < limit) {
      step_frames(1);
    }
    return runtime.time().unscaled_time() - start;
  }
  // Opens the stage's scene as the stage clear does and presses on as each next button shows, until step
  // k has started.
  void play_to_step(int k) {
    event_script& e = event();
    e.event_chk();
    while (e.talk_step < k) {
      step_until([&] { return shown("event_next_btn"); }, 10);
      e.event_ok_btn_click();
    }
  }
};
