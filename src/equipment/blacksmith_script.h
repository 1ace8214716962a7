#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"

struct game_state;
class game_manager;
class home_ui_script;
class player_act;
class sprite_script;
class sword_script;
namespace localization {
class text_script;
}
namespace engine {
class game_object;
class rect_size;
class ui_image;
class ui_text;
}  // namespace engine

// The blacksmith: turns known recipes into weapons, paid in iron or gems. Paying completes the making.
class blacksmith_script : public engine::behaviour {
 public:
  static constexpr int box_count = 72;
  static constexpr int no_new_recipe = 10000;

  explicit blacksmith_script(game_state& state) : state_(state) {}

  // Rebuilds the list of makeable weapons.
  void sword_make_get_set();
  // Prepares the pop-up as the home screen opens it.
  void blacksmith_first_set();
  // Selects the weapon of the tapped box; nothing while a making is recorded as running.
  void select_make_sword();
  // Shows the making recorded as running (its picture and name). Paying completes a making at once, so
  // only a running record left in the store would need it.
  void blacksmith_make_start();
  void blacksmith_make_iron_click();
  void blacksmith_make_gem_click();
  // Completes the making of the weapon stored under SELECT_MAKE_SWORD_NUM.
  void blacksmith_make_end();
  void btn_blacksmith_now_use();
  void btn_blacksmith_show_weapon_pop();
  void end_pop_close_chk();
  void new_home_blacksmith_icon_chk();
  void new_home_blacksmith_icon_chk_2();

  // The weapon of the newest recipe, whose box carries the "new" mark, and whether a new recipe waits.
  static inline int new_sword_get_num = no_new_recipe;
  static inline bool new_sword_get_bool = false;
  static inline std::string blacksmith_select_sword_name;
  static inline float select_frame_pos_x = 0;
  static inline float select_frame_pos_y = 0;
  static inline float select_frame_pos_z = 0;

  int select_make_sword_num = 0;
  std::int64_t make_iron_cost = 0;
  int make_gem_cost = 0;

  // Scene links, bound when the scene is built.
  ::game_manager* game_manager_game_manager = nullptr;  // qualified: behaviour has a start group of that name
  sword_script* sword_manager_sword_script = nullptr;
  localization::text_script* text_manager_text_script = nullptr;
  player_act* player = nullptr;
  home_ui_script* bg_obj_home_ui_script = nullptr;
  engine::game_object* weapon_pop_obj = nullptr;
  engine::game_object* blacksmith_pop_obj = nullptr;
  engine::ui_image* blacksmith_make_bg_Image = nullptr;
  sprite_script* blacksmith_make_bg_sprite_script = nullptr;
  engine::game_object* blacksmith_make_text_obj = nullptr;
  engine::ui_image* weapon_box_make = nullptr;
  std::array<engine::ui_image*, 2> overlay_Image{};  // weapon_box_make_what and its backing
  engine::ui_text* blacksmith_make_select_name_text = nullptr;
  engine::game_object* blacksmith_make_step_2_obj = nullptr;
  engine::game_object* blacksmith_make_step_2_btn_set_obj = nullptr;
  engine::ui_text* make_iron_cost_text = nullptr;
  engine::ui_text* make_gem_cost_text = nullptr;
  engine::ui_text* blacksmith_make_time_text = nullptr;
  engine::game_object* blacksmith_no_cost_obj = nullptr;
  engine::game_object* blacksmith_make_step_4_obj = nullptr;
  engine::ui_image* weapon_box_make_end = nullptr;
  sprite_script* weapon_box_now_sprite_script = nullptr;
  engine::ui_text* blacksmith_make_end_name_text = nullptr;
  engine::ui_text* blacksmith_make_end_damage_text = nullptr;
  engine::game_object* weapon_make_frame_obj = nullptr;
  std::array<engine::game_object*, box_count> weapon_box_obj{};
  std::array<engine::ui_image*, box_count> weapon_box_Image{};
  std::array<engine::game_object*, box_count> weapon_box_new_obj{};
  sprite_script* weapon_box_make_sprite_script = nullptr;
  engine::rect_size* blacksmith_scroll_contents_RectTransform = nullptr;
  engine::game_object* new_blacksmith_obj = nullptr;
  engine::game_object* new_blacksmith = nullptr;

  std::vector<std::string> missing_links() const;

 private:
  void show_no_cost(int what);
  void made_paid();

  game_state& state_;
};
