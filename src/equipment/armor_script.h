#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"

struct game_state;
class game_manager;
class sprite_script;
class sword_script;
namespace localization {
class text_script;
}
namespace engine {
class button;
class game_object;
class rect_size;
class skeleton_animation;
class ui_image;
class ui_text;
}  // namespace engine

// The armor manager: owned armor, the armor worn, the armor list and the hero's look.
class armor_script : public engine::behaviour {
 public:
  static constexpr const char* alphabet = "abcdefghijklmnopqrst0";
  static constexpr int row_count = 21;

  explicit armor_script(game_state& state) : state_(state) {}

  void start() override;
  void update() override;

  // The stored INTRO_CHK as read once at start.
  int intro_chk = 0;

  // Normalises the collection string and refreshes the percentage, the names, the look and the list.
  void armor_get_set();
  void armor_view_set();
  void armor_name_set();
  // Applies the worn armor to the hero, the wear buttons and the home icon, and stores it.
  void armor_equip_set();
  // Wears armor num (0..20) when it is owned.
  void armor_use_click(int num);
  void armor_box_new_all_hide();
  void face_first_set();
  void armor_equip_first_set();
  void collect_set();

  // The armor just obtained, whose row carries a "new" mark; 0 for none.
  static inline int get_armor_num = 0;
  // Armor h to t owned.
  bool armor_h_get_bool = false;
  bool armor_i_get_bool = false;
  bool armor_j_get_bool = false;
  bool armor_k_get_bool = false;
  bool armor_l_get_bool = false;
  bool armor_m_get_bool = false;
  bool armor_n_get_bool = false;
  bool armor_o_get_bool = false;
  bool armor_p_get_bool = false;
  bool armor_q_get_bool = false;
  bool armor_r_get_bool = false;
  bool armor_s_get_bool = false;
  bool armor_t_get_bool = false;

  char armor_what_string = '0';
  int armor_y_pos = 0;
  int scroll_height = 0;
  float armor_get_total_float = 0;
  float collect_p = 0;

  // Scene links, bound when the scene is built.
  ::game_manager* game_manager_game_manager = nullptr;  // qualified: behaviour has a start group of that name
  sword_script* sword_manager_sword_script = nullptr;
  localization::text_script* text_manager_text_script = nullptr;
  std::array<engine::game_object*, row_count> armor_box_obj{};  // row 0 has a fixed place
  std::array<engine::ui_text*, row_count> armor_name{};
  std::array<engine::ui_text*, row_count> armor_skill{};
  std::array<engine::game_object*, row_count> armor_box_btn{};
  std::array<engine::game_object*, row_count> armor_box_new{};  // row 0 has none
  engine::game_object* new_cloth = nullptr;
  engine::rect_size* armor_scroll_contents_RectTransform = nullptr;
  engine::skeleton_animation* player_skeleton_ani = nullptr;
  engine::ui_image* player_face_Image = nullptr;
  sprite_script* player_face_sprite_script = nullptr;
  engine::ui_image* armor_now_main_Image = nullptr;
  sprite_script* armor_now_main_sprite_script = nullptr;
  engine::ui_image* armor_use_effect_Image = nullptr;
  sprite_script* armor_use_sprite_script = nullptr;
  engine::button* PLayButton = nullptr;
  engine::ui_text* collect_p_text = nullptr;

  std::vector<std::string> missing_links() const;

 private:
  bool* owned_flag(char letter);
  engine::routine wear_effect_corou();

  game_state& state_;
};
