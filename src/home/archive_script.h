#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "home/archive_lines.h"

struct game_state;
class game_manager;
class sound_script;
class sprite_script;

namespace engine {
class game_object;
class ui_image;
class ui_text;
}  // namespace engine
namespace localization {
class text_script;
}

// The archive of achievements: twelve lines, each a ladder of goals that pay gems when claimed. Loads
// the lifetime counters it keeps in the game state.
class archive_script : public engine::behaviour {
 public:
  explicit archive_script(game_state& state) : state_(state) {}

  void start() override;

  // Redraws every line: goal text, reward, bar, stars and claim button.
  void archive_set();
  // The claim button of line n (1..12): pays the step's reward and moves the line on.
  void archive_btn_click(int n);
  // The home button's mark: shown while any of lines 2 to 12 can be claimed and the menu is unlocked.
  void new_archive_chk();

  // The goal text of the line being shown, in the current language.
  static inline std::string archive_info_text;

  // The rewards of steps 0..4 and the claim effect's frame time.
  int gem_get_1 = 0;
  int gem_get_2 = 0;
  int gem_get_3 = 0;
  int gem_get_4 = 0;
  int gem_get_5 = 0;
  engine::wait_seconds wait_effect_delay{};
  // The hero's damage total as a whole number, for the attack bar.
  std::int64_t damege_achive_long = 0;
  float effect_y_pos = 0;

  // Scene links, per line (index n - 1).
  struct line_links {
    engine::game_object* bar = nullptr;
    engine::ui_image* star_Image = nullptr;
    engine::game_object* btn_obj = nullptr;
    engine::game_object* gem_set_obj = nullptr;
    engine::ui_text* gem_text = nullptr;
    engine::ui_text* info_text = nullptr;
  };
  std::array<line_links, archive_lines::line_count> lines{};
  sprite_script* archive_star_sprite_script = nullptr;
  engine::game_object* lock_archive_obj = nullptr;
  engine::game_object* new_archive_obj = nullptr;
  engine::game_object* archive_effect_obj = nullptr;
  engine::ui_image* archive_effect_Image = nullptr;
  sprite_script* archive_effect_sprite_script = nullptr;
  ::game_manager* manager = nullptr;
  localization::text_script* text = nullptr;
  sound_script* sound = nullptr;

 private:
  // Line n's step (1..12) in the game state.
  int& step(int n);
  std::int64_t line_value(int n) const;
  engine::routine archive_effect_play();

  game_state& state_;
};
