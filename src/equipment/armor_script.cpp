#include "equipment/armor_script.h"

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"

void armor_script::start() {
  const store_reader reader(runtime().store());
  state_.armor_now_num = reader.read_int(stored_keys::armor_now_num, 0, 20);
  state_.armor_save_string = reader.read_collection(stored_keys::armor_save_string, alphabet);
  intro_chk = reader.read_int(stored_keys::intro_chk, 0, 100);
  engine::logger::info("armor_save_string = " + state_.armor_save_string);
}

// Used by loot.

void armor_script::armor_get_set() {
  const std::string& owned = state_.armor_save_string;
  bool* flags[] = {&armor_h_get_bool, &armor_i_get_bool, &armor_j_get_bool, &armor_k_get_bool,
                   &armor_l_get_bool, &armor_m_get_bool, &armor_n_get_bool, &armor_o_get_bool,
                   &armor_p_get_bool, &armor_q_get_bool, &armor_r_get_bool, &armor_s_get_bool,
                   &armor_t_get_bool};
  for (int i = 0; i < 13; ++i) {
    if (owned.find(static_cast<char>('h' + i)) != std::string::npos) {
      *flags[i] = true;
    }
  }
}

// Used by the story.

void armor_script::armor_equip_set() {
  if (state_.armor_now_num == 0 && player_skeleton_ani != nullptr) {
    player_skeleton_ani->set_skin("mdefault");
  }
}
