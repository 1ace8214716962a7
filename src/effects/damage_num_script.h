#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/decimal.h"
#include "engine/vec.h"

struct game_state;
class game_manager;
class battle_ui_script;
class player_act;
class monster_script;
class summon_script;
class effect_script;

namespace engine {
class game_object;
class rigid_body_2d;
class ui_image;
class ui_text;
}  // namespace engine

// The damage manager: computes every hit of a fight, takes it from the right health, and shows it as a
// floating number with the hit and command flashes. Numbers are parked, not hidden: a number is busy
// while its body's gravity scale is busy_gravity and free while it is 0.
class damage_num_script : public engine::behaviour {
 public:
  using sprite_list = std::vector<std::string>;

  // One floating number: a text with a 2D body under the numbers' canvas.
  struct damage_number {
    engine::game_object* obj = nullptr;
    engine::ui_text* Text = nullptr;
    engine::rigid_body_2d* Rigidbody2D = nullptr;
  };

  static constexpr float busy_gravity = 200;
  static constexpr int hero_numbers = 7;
  static constexpr int friends = 5;
  static constexpr int hit_effects = 4;
  static constexpr int command_effects = 5;

  // The damage of the current hit; the battle bars read it when the hero is hit.
  static inline engine::decimal damage_ran;

  explicit damage_num_script(game_state& state) : state_(state) {}

  void start() override;
  // A flying number stops at the screen's edge, so every number stays readable on the screen.
  void update() override;

  // The hits. Each takes its damage before it returns.
  void damage_num_show();
  void damage_num_friend_1();
  void damage_num_friend_2();
  void damage_num_friend_3();
  void damage_num_friend_4();
  void damage_num_friend_5();
  void damage_num_pet_3();
  void damage_num_summon();
  void damage_num_show_player();
  // The hero's damage rule (critical roll, dark combo bonus, magic skill).
  void monster_damage_total_set();
  void damage_view_string_set();

  // The heal number, showing player_act::heal_plus.
  void heal_start();
  // The warm-up of a battle entry: every hero number and flash runs once.
  void first_load_resource();

  void hit_effect_show();
  void command_effect_show();

  // Links, bound when the scene is built.
  ::game_manager* manager = nullptr;  // qualified: behaviour has a start group of that name
  battle_ui_script* battle_ui = nullptr;
  player_act* player = nullptr;
  monster_script* monster = nullptr;
  summon_script* summon = nullptr;
  effect_script* effect = nullptr;
  engine::game_object* player_obj = nullptr;
  engine::game_object* camera_obj = nullptr;

  // damage_num[k - 1] is number k of the hero's pool; damage_num_friend[n - 1] is companion n's.
  std::array<damage_number, hero_numbers> damage_num{};
  damage_number damage_num_player;
  std::array<damage_number, friends> damage_num_friend{};
  damage_number damage_num_summon_number;
  damage_number damage_num_pet_dragon;
  damage_number heal_num;

  // hit_effect_Image[k - 1] is hit_effect_k_Image; likewise the command flashes.
  std::array<engine::ui_image*, hit_effects> hit_effect_Image{};
  sprite_list hit_effect_sprite_script;
  std::array<engine::ui_image*, command_effects> command_effect_Image{};
  sprite_list command_effect_sprite_script;

  std::string damage_total_string;
  float color_G = 0.89f;
  int cri_rate = 0;
  float ran_chk = 0;
  int dark_damage_bonus = 0;
  int pet_damage_plus = 0;
  float defence_total_chk = 0;
  int hit_effect_ran = 0;

  engine::vec3 damage_num_hide{1000, 1000, 0};
  int ran_x = 0;
  int ran_y = 0;
  int rigid_x = 0;
  int rigid_y = 0;
  engine::wait_seconds wait_003{0.03};
  engine::wait_seconds wait_04{0.4};
  engine::wait_seconds wait_damage_num_hide{0.55};

 private:
  enum class number_kind { hero, hero_warm_up, plain, heal };

  // Whole-number draws with both ends included.
  void draw_launch_values(int x_from, int x_to, int y_from, int y_to, int rigid_x_from, int rigid_x_to);
  int draw(int from, int to);
  void take_from_monster(const engine::decimal& damage);
  void monster_hp_down();
  void friend_hit(int n);
  void show_plain_hit(damage_number& number);

  void launch(damage_number& number, number_kind kind);
  void park(damage_number& number) const;
  // Launches the number, lets it fly for 0.55 s and parks it.
  engine::routine damage_num_n_show(damage_number& number, number_kind kind);
  engine::routine damage_num_player_show(bool after_boss_attack);
  engine::routine heal_num_show();
  engine::routine hit_effect_n_show(int k, bool warm_up);
  engine::routine comand_effect_n_show(int k, bool warm_up);

  float hero_x() const;
  float camera_x() const;
  bool skill_attack() const;

  game_state& state_;
};
