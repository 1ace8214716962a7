#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/monster_tables.h"
#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class battle_ui_script;
class effect_script;
class event_script;
class game_manager;
class player_act;
class sound_script;

namespace engine {
class button;
class game_object;
class skeleton_animation;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace engine

// The monster manager: sets up who the hero fights next (kind, look, level, health and power), tests
// once per stage whether the hero rushes through it, and runs the monster's and the boss's side of the
// fight: animations, the big attack with its slowed time, and the devil's moves in story scenes.
class monster_script : public engine::behaviour {
 public:
  explicit monster_script(game_state& state) : state_(state) {}

  void start() override;
  void update() override;
  void fixed_update(float step) override;

  // Set-up.
  void monster_first_set();
  void monster_set();
  void monster_nomal_set();
  void boss_set();
  void king_boss_set();
  void boss_ran_show(int num_start, int num_end);
  void plus_method_set();
  void monster_power_set();
  void boss_obj_false();
  void monster_reset();
  void monster_dungeon_set_normal();
  void monster_dungeon_set_boss();
  void boss_set_dungeon();

  // The fight.
  void monster_attack();
  void monster_damage();
  void monster_idle();
  void boss_die();
  void command_attack_start();
  void command_success();
  void command_failed();
  void monster_face_empty();

  // The devil skeleton in story scenes.
  void lilith_pos_x_left();
  void devil_groggy();
  void devil_die();
  void devil_hide();

  // Process-wide values of the monster manager.
  engine::decimal monster_hp{1};  // the current monster's full health
  int now_monster_num = 0;        // 1 while normal monsters are fought, 0 when the boss is due
  int monster_face_num = 0;
  bool rush_atk_bool = false;
  float command_attack_time_bar_speed = 2.5f;
  bool BossDie = false;
  bool auto_play_true_chk = false;
  bool boss_big_attack = false;
  float real_time = 0;
  float real_time_chk = 0;

  // Set-up state.
  int stage_next_monster_kill_count = 0;
  std::int64_t monster_level_chk = 0;
  engine::decimal monster_hp_chk;
  engine::decimal plus_method;
  engine::decimal rush_attack_chk;
  std::string boss_name;
  std::string monster_what;
  std::string normal_monster_name;
  int ran_monster_number = 0;
  int boss_ran = 0;
  std::int64_t monster_level = 0;

  // Fight state.
  int command_attack_y_pos = 500;
  // The prologue state whose big-attack hint has started: a boss attack during its wait starts no second.
  int big_attack_hint_state = -1;
  bool command_attack_active_bool = false;
  int ran_boss_hit_sound = 0;

  // Scene objects.
  engine::game_object* monster_set_1_obj = nullptr;
  engine::game_object* slime_obj = nullptr;
  engine::game_object* goblin_obj = nullptr;
  engine::skeleton_animation* slime_SkeletonAnimation = nullptr;
  engine::skeleton_animation* goblin_SkeletonAnimation = nullptr;
  engine::game_object* boss_set_obj = nullptr;
  engine::game_object* boss_1_obj = nullptr;
  engine::game_object* boss_2_obj = nullptr;
  engine::game_object* boss_3_obj = nullptr;
  engine::game_object* boss_4_obj = nullptr;
  engine::game_object* boss_king_obj = nullptr;
  engine::game_object* boss_devil_obj = nullptr;
  engine::skeleton_animation* boss_1_SkeletonAnimation = nullptr;
  engine::skeleton_animation* boss_2_SkeletonAnimation = nullptr;
  engine::skeleton_animation* boss_3_SkeletonAnimation = nullptr;
  engine::skeleton_animation* boss_4_SkeletonAnimation = nullptr;
  engine::skeleton_animation* boss_king_SkeletonAnimation = nullptr;
  engine::skeleton_animation* boss_devil_SkeletonAnimation = nullptr;
  engine::game_object* player_obj = nullptr;
  engine::ui_text* monster_lv_text = nullptr;
  engine::ui_image* monster_face_Image = nullptr;
  // The portraits by index; 0 is the empty one.
  std::vector<std::string> monster_face_sprite_script;
  engine::game_object* command_attack_set_obj = nullptr;
  engine::game_object* command_attack_time_bar = nullptr;
  engine::sprite_renderer* bg_black_skill_SpriteRenderer = nullptr;
  engine::ui_text* combo_text_text = nullptr;
  engine::ui_text* combo_3_text_text = nullptr;
  engine::button* AutoPlayButton = nullptr;

  // Other managers.
  event_script* event_manager_event_script = nullptr;
  player_act* player_spine_player_act = nullptr;
  battle_ui_script* battle_ui = nullptr;
  effect_script* effect_manager_effect_script = nullptr;
  ::game_manager* game_manager_obj_game_manager = nullptr;
  sound_script* sound = nullptr;
  // The background's number (`bg_repeat_script.bg_name`), which picks some random bosses' looks; bound
  // with the background. Unbound reads as background 0.
  const int* bg_name = nullptr;

 private:
  engine::game_object* boss_object(monster_tables::skeleton body) const;
  engine::skeleton_animation* boss_skeleton(monster_tables::skeleton body) const;
  // The skeleton of the current boss, by `boss_name`.
  engine::skeleton_animation* current_boss_skeleton() const;
  engine::skeleton_animation* current_normal_skeleton() const;
  void show_boss(const monster_tables::boss_look& look);
  void boss_entry_animation();
  void level_caption();
  float hero_x() const;
  float hero_z() const;
  void set_devil_z(float z);

  engine::routine command_attack_corou();
  engine::routine devil_hide_corou();

  game_state& state_;
};
