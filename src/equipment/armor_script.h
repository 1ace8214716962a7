#pragma once

#include "engine/behaviour.h"

struct game_state;

namespace engine {
class button;
class skeleton_animation;
}  // namespace engine

// The armor manager: owned armor and the armor worn.
class armor_script : public engine::behaviour {
 public:
  static constexpr const char* alphabet = "abcdefghijklmnopqrst0";

  explicit armor_script(game_state& state) : state_(state) {}

  void start() override;

  // The stored INTRO_CHK as read once at start.
  int intro_chk = 0;

  // Used by loot.
  // Normalises the armor collection string, sets the owned flag of every letter h to t it holds and
  // marks get_armor_num new in the list.
  void armor_get_set();
  // The armor just obtained (8 to 20).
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

  // Used by the story.
  // Dresses the hero for armor_now_num: no armor is the default skin.
  void armor_equip_set();
  // The hero's face back to its first picture.
  void face_first_set() {}
  // The play button, usable once the prologue is done.
  engine::button* PLayButton = nullptr;
  engine::skeleton_animation* player_skeleton_ani = nullptr;

 private:
  game_state& state_;
};
