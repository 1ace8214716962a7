#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"
#include "engine/routine.h"

struct game_state;
class battle_ui_script;
class damage_num_script;
class effect_script;
class player_act;
class sound_script;

// The hero's battle health as stored between battles (PLAYER_CURRENT_HP), its two automatic restores
// (600 s of unbroken autoplay, 600 s at home) and the full heal. It sits on the hero's object beside
// player_act; the bars own the health itself.
class hero_battle_health : public engine::behaviour {
 public:
  static constexpr const char* stored_key = "PLAYER_CURRENT_HP";
  static constexpr float restore_seconds = 600;

  explicit hero_battle_health(game_state& state) : state_(state) {}

  void start() override;
  void update() override;

  // Waits for the start-up load to compute the maximum health, then loads.
  engine::routine WaitForHealt();
  void LoadPlayerCurrentHP();
  void SavePlayerCurrentHP();
  void CheckHomeHealthRestore();
  void CheckAutoHealthRestore();
  void UpdateHealthRestoreTimers();
  void AutoRestoreHealth();
  void HomeRestoreHealth();
  engine::routine auto_heal_effect() { return heal_effect(); }
  engine::routine home_heal_effect() { return heal_effect(); }
  engine::routine heal_button_effect() { return heal_effect(); }
  void FullHealButton();
  void OnHealthAdCompleted();
  void ResetPlayerHP();
  void DebugHPStatus();

  // The health as a fraction of the maximum; 0 while the maximum is 0.
  static engine::decimal fraction(const engine::decimal& health, const engine::decimal& max);

  // The restore clocks count seconds of game time; the autoplay routine restarts its clock by clearing
  // autoPlayTimer and autoHealthRestoreTriggered.
  float autoPlayTimer = 0;
  bool isAutoPlayTimerActive = false;
  bool autoHealthRestoreTriggered = false;
  float homeTimer = 0;
  bool isHomeTimerActive = false;
  bool homeHealthRestoreTriggered = false;

  // Links set when the scene is built.
  player_act* player = nullptr;
  battle_ui_script* battle_ui = nullptr;
  sound_script* sound = nullptr;
  effect_script* effect = nullptr;
  damage_num_script* damage_num = nullptr;

 private:
  engine::routine heal_effect();
  // Health to the maximum, fraction with it, stored and drawn.
  void fill_health();
  void log_clock(const char* name, float seconds) const;

  game_state& state_;
};
