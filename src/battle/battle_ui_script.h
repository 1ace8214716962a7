#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class damage_num_script;
class effect_script;
class game_manager;
class home_ui_script;
class monster_script;
class player_act;
class sound_script;
class sword_script;

namespace engine {
class circle_collider_2d;
class game_object;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace engine

// The battle bars: the hero's battle health and the monster's health with their bars and texts, the
// monster's attack timer and its warning flash, the fever gauge, and the experience bar with level-ups.
class battle_ui_script : public engine::behaviour {
 public:
  static constexpr int command_icons_per_row = 6;

  explicit battle_ui_script(game_state& state) : state_(state) {}

  void start() override;
  void update() override;
  void fixed_update(float step) override;

  // Redraws the hero's health bar; the health never stays above the maximum.
  void hp_player_set();
  // The hero takes the blow `damage_num_script.damage_ran`.
  void fever_minus();
  // One hit by the hero.
  void fever_plus();
  void monster_hp_down();
  void hp_monster_set();
  void hp_monster_first_set();
  void hp_boss_die();
  // Redraws the experience bar and raises levels.
  void player_exp_set();
  void next_exp_set();
  void set_command_line_up();
  void summon_start_effect();
  // The monster strikes once its timer is full.
  void monster_attack();
  void fever_start();

  // Process-wide values of the bars.
  engine::decimal hp_player_now;
  engine::decimal player_hp_percent{1};
  engine::decimal hp_monster_now;
  // The monster on the bar was killed and the next one is not loaded yet: hits in that gap kill nothing.
  bool monster_killed = false;
  float monstart_attack_x_pos = 68;  // the monster's attack timer, 68 to 185
  float fever_num = 0;
  bool fever_bool = false;
  float exp_percent = 1;
  float monster_hp_bar_x_pos = 180;
  bool intro_monster_damage_bar_minus = false;
  bool intro_fever_bar_plus = false;

  // Bar state.
  engine::decimal next_exp;
  float exp_bar_x_pos = 0;
  float player_hp_bar_x_pos = 0;
  engine::decimal monster_hp_percent{1};
  bool level_up_hp_full = false;
  int intro_player_hp_0_count = 0;
  std::string player_now_exp_string;
  std::string next_exp_string;
  std::string hp_player_now_string;
  std::string player_max_hp_string;
  std::string hp_monster_now_string;
  std::string monster_max_hp_string;

  // Scene objects.
  engine::game_object* hp_bar_player_obj = nullptr;
  engine::game_object* hp_bar_monster_obj = nullptr;
  engine::game_object* exp_bar_obj = nullptr;
  engine::game_object* fever_bar_obj = nullptr;
  engine::game_object* damage_bar_obj = nullptr;
  engine::ui_text* hp_player_text_Text = nullptr;
  engine::ui_text* hp_monster_text_Text = nullptr;
  engine::ui_text* hp_player_text_p_Text = nullptr;
  engine::ui_text* hp_monster_text_p_Text = nullptr;
  engine::ui_text* exp_text_Text = nullptr;
  engine::ui_text* lv_text_Text = nullptr;
  engine::ui_image* damage_bar_warning_Image = nullptr;
  engine::ui_image* bg_alert_Image = nullptr;
  engine::sprite_renderer* bg_black_skill_SpriteRenderer = nullptr;

  // The command line-up's objects, reached when the line-up is in the scene: the icons of each row, the
  // two row holders, the icon holders and the second row's triggers.
  std::array<engine::ui_image*, command_icons_per_row> command_1_Image{};
  std::array<engine::ui_image*, command_icons_per_row> command_2_Image{};
  // Sprites of the icon holders; index 2 is the either-side icon.
  std::vector<std::string> command_1_1_sprite_script;
  std::vector<std::string> command_2_1_sprite_script;
  engine::game_object* command_set_1_obj = nullptr;
  engine::game_object* command_set_2_obj = nullptr;
  std::array<engine::game_object*, command_icons_per_row> command_set_1_n_obj{};
  std::array<engine::game_object*, command_icons_per_row> command_set_2_n_obj{};
  std::array<engine::circle_collider_2d*, command_icons_per_row> command_2_CircleCollider2D{};
  // The line-up's shared `command_script.fever_end_delay`, bound with the line-up.
  int* command_fever_end_delay = nullptr;

  // Other managers.
  ::game_manager* manager = nullptr;
  monster_script* monster = nullptr;
  player_act* player = nullptr;
  sword_script* sword = nullptr;
  effect_script* effect = nullptr;
  sound_script* sound = nullptr;
  home_ui_script* home_ui = nullptr;
  damage_num_script* damage = nullptr;

  engine::wait_seconds wait_monster_bar_die_sec{0.03};

 private:
  void either_side_icons();
  // One pass of the experience bar; at most one level is gained.
  void player_exp_pass(bool first_of_gain);
  std::string short_text(const engine::decimal& amount) const;
  bool party_walks() const;

  engine::routine hp_monster_set_corou();
  engine::routine fever_flash_corou();
  engine::routine warning_rise_corou();
  engine::routine warning_fall_corou();

  game_state& state_;
};
