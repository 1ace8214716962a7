#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class player_act;

// The monster manager: monsters and bosses of the battle.
class monster_script : public engine::behaviour {
 public:
  explicit monster_script(game_state& state) : state_(state) {}

  // Used by the hero.
  // Counts a kill and sets up what comes next: the next monster, the boss, or the next wave.
  void monster_set();
  // The first monster of a battle or of wave 1.
  void monster_first_set();
  // The king boss of a battle that begins with him.
  void king_boss_set();
  // Both holders hidden, no monster up.
  void monster_reset();
  // The boss falls; autoplay is switched off and remembered for after the stage clear.
  void boss_die();
  // A monster that survives a hit flinches.
  void monster_damage();
  // The portrait shows no monster.
  void monster_face_empty();
  // The two ends of the boss's command attack.
  void command_failed();
  void command_success();

  engine::decimal monster_hp = 1;  // full health of the current monster
  int now_monster_num = 0;         // 1 normal monsters, 0 the boss
  bool rush_atk_bool = false;
  bool boss_big_attack = false;
  bool BossDie = false;
  bool auto_play_true_chk = false;
  player_act* player = nullptr;

 private:
  game_state& state_;
};
