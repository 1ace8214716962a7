#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "home/summon_table.h"

struct game_state;
class sound_script;
class sprite_script;

namespace engine {
class game_object;
class rect_size;
class skeleton_animation;
class ui_image;
class ui_text;
}  // namespace engine
namespace localization {
class text_script;
}

// The summons menu: the owned summons with their levels and wear buttons, the preview of the one worn,
// and the worn summon's battle values. Loads the summon collection, the equipped summon and the levels.
class summon_script : public engine::behaviour {
 public:
  // a..o, one letter per summon kind; "0" is a fill character readers drop.
  static constexpr const char* alphabet = "abcdefghijklmno0";
  static constexpr int rig_count = 4;

  explicit summon_script(game_state& state) : state_(state) {}

  void start() override;
  // Sets the battle values of the equipped summon, its face and its level text.
  void summon_now_set();

  // Used by loot.
  // Normalises the summon collection string and lays out the owned summons.
  void summon_get_set();
  // Row names and effect lines in the current language.
  void summon_name_set();
  // The summon just obtained (0 to 14), marked new in the list; -1 for none.
  static inline int get_summon_num = -1;

  // Shows the worn summon's rig with its skin and the wear buttons of the others; stores the choice.
  void summon_equip_set();
  // The preview while the menu is open, and its reset when it closes.
  void summon_pos_up();
  void summon_pos_reset();
  // The wear button of row num (0..14).
  void summon_use_click(int num);
  void new_summon_box_all_hide();

  // Working fields of the list.
  int scroll_height = 0;
  float summon_get_total_float = 0;
  engine::wait_seconds wait_effect_delay{};

  // Scene links: per summon index a row with its texts, wear button and "new" mark.
  struct row_links {
    engine::game_object* box_obj = nullptr;
    engine::ui_text* name = nullptr;
    engine::ui_text* skill = nullptr;
    engine::ui_text* lv = nullptr;
    engine::game_object* btn = nullptr;
    engine::game_object* new_mark = nullptr;
  };
  std::array<row_links, summon_table::count> rows{};
  engine::game_object* new_summon = nullptr;
  engine::rect_size* content = nullptr;
  engine::ui_text* collect_p_text = nullptr;
  engine::game_object* summon_obj = nullptr;
  std::array<engine::game_object*, rig_count> rig_obj{};
  std::array<engine::skeleton_animation*, rig_count> rig_ani{};
  engine::ui_image* summon_face_Image = nullptr;
  sprite_script* summon_face_sprite_script = nullptr;  // faces 0..15, 0 for none
  engine::ui_text* summon_lv_text = nullptr;
  engine::ui_image* summon_use_effect_Image = nullptr;
  sprite_script* summon_use_effect_sprite_script = nullptr;
  engine::game_object* camera_obj = nullptr;
  localization::text_script* text = nullptr;
  sound_script* sound = nullptr;

 private:
  int level_of(int index) const;
  std::string level_text(int index) const;
  engine::routine wear_effect();

  game_state& state_;

 public:
  // Used by effects.
  // The equipped summon's damage in percent of the hero's.
  static inline int summon_atk = 0;

 public:
  // Used by the party.
  // The equipped summon's entry combo and whole seconds between its strikes.
  static inline int summon_show_combo = 0;
  static inline int summon_speed = 0;
};
