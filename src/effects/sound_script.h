#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class audio_source;
}

// The sound manager: one play operation per game event, every clip a one-shot on one audio source, so
// any number of clips overlap. Every other manager plays through sound_singleton.
class sound_script : public engine::behaviour {
 public:
  // Set when the manager wakes, so plays requested from another manager's start already sound; null
  // before that and after the play scene unloads, and callers skip the play then.
  static inline sound_script* sound_singleton = nullptr;

  void awake() override;
  void on_destroy() override;

  void score_up_play();
  void item_get_play();
  void coin_drop_play();
  void iron_drop_play();
  void gem_drop_play();
  void pop_open_play();
  void talk_1_play();
  void talk_2_play();
  void talk_3_play();
  void get_achive_play();
  void get_friend_play();
  void heal_play();
  void boss_kill_play();
  void player_hit_play();
  void sword_play();
  void sword_upgrade_play();
  void sword_use_play();
  void armor_use_play();
  void kill_play();
  void kill_play_2();
  void kill_play_3();
  void kill_play_boss_many_play();
  void thunder_play();
  void fever_start_play();
  void level_up_play();
  void blacksmith_play();
  void equip_1_play();
  void equip_2_play();
  // A toggle of its own: flips the source and stores under SOUND_CHK whether it was on.
  void sound_on_off();

  // Bound when the scene is built; without it every play is skipped.
  engine::audio_source* sound_manager_AudioSource = nullptr;

  // The clips, named as the scene's sounds.
  std::string armor_use = "armor_use";
  std::string sword_upgrade = "sword_upgrade";
  std::string hit_1 = "hit_1";
  std::string hit_2 = "hit_2";
  std::string hit_3 = "hit_3";
  std::string sword_1 = "sword_1";
  std::string kill_1 = "kill_1";
  std::string kill_2 = "kill_2";
  std::string kill_3 = "kill_3";
  std::string coin_drop_1 = "coin_drop_1";
  std::string coin_drop_2 = "coin_drop_2";
  std::string coin_drop_3 = "coin_drop_3";
  std::string iron_drop = "iron_drop";
  std::string gem_drop = "gem_drop";
  std::string score_up = "score_up";
  std::string fever_start = "fever_start";
  std::string level_up = "level_up";
  std::string player_hit = "player_hit";
  std::string boss_kill = "boss_kill";
  std::string item_get = "item_get";
  std::string get_achive = "get_achive";
  std::string get_friend = "get_friend";
  std::string heal = "heal";
  std::string talk_1 = "talk_1";
  std::string talk_2 = "talk_2";
  std::string talk_3 = "talk_3";
  std::string thunder = "thunder";
  std::string pop_open = "pop_open";
  std::string blacksmith = "blacksmith";
  std::string sword_use = "sword_use";
  std::string equip_1 = "equip_1";
  std::string equip_2 = "equip_2";

  engine::wait_seconds kill_sound_delay_time{0.2};
  // A kill combination of kill_play sounded less than 0.2 s ago.
  bool kill_sound_play_bool = false;
  // The level-up clip is blocked.
  bool level_up_sound = false;
  int ran_kill = 0;
  int coin_drop_ran = 0;
  int sound_chk = 0;

 private:
  void play(std::string_view clip) const;
  void kill_combination();
  engine::routine kill_sound_delay();
  engine::routine kill_boss_many_corou();
  engine::routine blacksmith_corou();
  engine::routine level_up_sound_reset();
};
