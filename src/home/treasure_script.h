#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/routine.h"

struct game_state;
class game_manager;
class home_ui_script;
class sound_script;
class sprite_script;

namespace engine {
class game_object;
class rect_size;
class ui_image;
class ui_text;
}  // namespace engine
namespace localization {
class text_script;
}

// The treasure menu: a paid draw of a treasure not owned yet, upgrades to level 10, the list of owned
// treasures and the summary of the two bonus totals.
class treasure_script : public engine::behaviour {
 public:
  // a..x are treasures 1..24, "1".."3" 27..29, A..D 30..33; "0" is a fill character readers drop.
  static constexpr const char* alphabet = "abcdefghijklmnopqrstuvwx123ABCD0";
  static constexpr int row_slots = 34;  // rows 0..33; 25 and 26 are the story's two

  explicit treasure_script(game_state& state) : state_(state) {}

  void start() override;

  // Refreshes the whole menu: texts, summary, list and the next draw's price.
  void treasure_get_set();
  // Row texts: row 0's rebirth level and every row's name and effect lines.
  void treasure_name_set();
  void treasure_top_total_text_set();

  // The draw pop-up: the offer, the payment and its close.
  void treasure_get_btn_click();
  void treasure_get_start();
  void treasure_get_pop_close();
  // After the roll: the drawn treasure's icon and texts, then the refresh.
  void treasure_get_end();
  // Shows notice k (1 no gems, 2 the rest needs stage 500, 3 all owned) in place of the draw steps.
  void treasure_set_no_pop_open(int k);

  // The upgrade button of row num and the upgrade pop-up's buttons.
  void treasure_upgrade_click(int num);
  void upgrade_pop_open_set();
  void treasure_upgrade_btn_ok_click();
  void treasure_upgrade_pop_close();
  // The list was closed: its upgrade and notice pop-ups go with it.
  void treasure_list_closed();

  // Closes the menu and opens the state page.
  void detail_view_click();
  // Clears every row's "new" mark.
  void new_icon_hide();
  // Rebuilds the collection string from the levels: every owned treasure once, D first and a last.
  void artifact_fix();

  // Used by loot.
  // The treasure just obtained, marked new in the list; 0 for none.
  static inline int get_treasure_num = 0;
  // The name and effect lines of the treasure asked last, in the current language.
  static inline std::string treasure_name_string;
  static inline std::string treasure_skill_1_string;
  static inline std::string treasure_skill_2_string;
  // The price of the next draw.
  static inline int treasure_gem_cost = 0;

  int gem_upgrade_cost = 0;
  int gem_upgrade_cost_2 = 0;
  int select_upgrade_treasure = 0;
  int upgrade_cost = 0;
  int treasure_get_total_count = 0;
  int drawn_treasure = 0;  // the treasure the running roll reveals
  std::string treasure_dice_all_string;
  engine::wait_seconds wait_effect_delay{};

  // Scene links. Rows by treasure number; 25 and 26 have only the row and its mark.
  struct row_links {
    engine::game_object* box_obj = nullptr;
    engine::ui_text* lv = nullptr;
    engine::ui_text* name = nullptr;
    engine::ui_text* skill_1 = nullptr;
    engine::ui_text* skill_2 = nullptr;
    engine::game_object* btn = nullptr;
    engine::ui_text* up_gem_cost_text = nullptr;
    engine::game_object* new_mark = nullptr;
  };
  std::array<row_links, row_slots> rows{};
  engine::rect_size* content = nullptr;
  engine::ui_text* treasure_gem_text_1 = nullptr;
  engine::ui_text* treaser_total_text = nullptr;

  engine::game_object* treasure_get_pop_obj = nullptr;
  std::array<engine::game_object*, 4> treasure_get_step{};  // offer, rolling, result, notice
  engine::ui_image* treasure_get_icon_Image = nullptr;
  sprite_script* treasure_icon_sprite_script = nullptr;  // icons by treasure number, 0 the closed box
  engine::ui_text* treasure_gem_text_2 = nullptr;
  engine::ui_text* treasure_get_name_text = nullptr;
  engine::ui_text* treasure_get_skill_1_text = nullptr;
  engine::ui_text* treasure_get_skill_2_text = nullptr;
  engine::ui_text* treasure_get_set_no_text = nullptr;
  engine::ui_image* treasure_effect_Image = nullptr;
  sprite_script* treasure_effect_sprite_script = nullptr;

  engine::game_object* treasure_upgrade_pop_obj = nullptr;
  engine::ui_image* treasure_upgrade_icon_Image = nullptr;
  engine::ui_text* treasure_upgrade_lv_text = nullptr;
  engine::ui_text* treasure_upgrade_name_text = nullptr;
  engine::ui_text* treasure_upgrade_skill_1_text = nullptr;
  engine::ui_text* treasure_upgrade_skill_2_text = nullptr;
  engine::ui_text* treasure_upgrade_btn_gem_text = nullptr;
  engine::game_object* treasure_upgrade_btn_ok_obj = nullptr;
  engine::game_object* treasure_upgrade_max_obj = nullptr;

  ::game_manager* manager = nullptr;
  localization::text_script* text = nullptr;
  sound_script* sound = nullptr;
  home_ui_script* home_ui = nullptr;

 private:
  int& level_of(int n);
  bool listed(int n) const;
  void show_icon(engine::ui_image* image, int n);
  void write_row_texts(int n);
  engine::routine treasure_roll(int n);
  engine::routine end_effect();

  game_state& state_;

 public:
  // Used by localization.
  // Rewrites the names and effect lines of rows 1..24 and 27..33 in the current language.
  void treasure_text_set();
};
