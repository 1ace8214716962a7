#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/vec.h"

struct game_state;
class npc_script;
class battle_ui_script;

namespace engine {
class game_object;
class particle_system;
class skeleton_animation;
class sprite_renderer;
}  // namespace engine

// The effect manager: particle bursts, white flashes, the fever banner and glow, banners, sprite
// animations, the red tint, the bomb and the weapon swing slashes. Every operation is fire-and-forget;
// the timed ones run as routines. A sprite counts as playing while its alpha is not 0 and an emitter while
// it plays; those are the only slot tests.
class effect_script : public engine::behaviour {
 public:
  // Picture names in playing order.
  using sprite_list = std::vector<std::string>;

  // One swing slot: an object and its sprite.
  struct sword_slot {
    engine::game_object* obj = nullptr;
    engine::sprite_renderer* SpriteRenderer = nullptr;
  };

  static constexpr int sword_styles = 4;
  static constexpr int sword_slots = 3;

  // The fever banner is in; cleared by the battle bars when the fever's slow motion ends.
  static inline bool fever_bool = false;
  // The red tint loop of companion 5 runs; the story clears it.
  static inline bool friend_5_red_effect_bool = false;

  explicit effect_script(game_state& state) : state_(state) {}

  void start() override;
  void update() override;

  void effect_show_first();
  void kill_effect_show();
  void FX_hit();
  void FX_item_get_play();
  void FX_command_failed_play();
  void kill_effect_aron();
  void player_damage_FX_show();
  void bg_white_on_void();
  void bg_white_on_void_2();
  void bg_white_on_big();
  void fever_text_show();
  void summon_effect_show();
  void pet_3_effect_show();
  void lightning_effect_show();
  void level_up_effect_show();
  void boss_effect_show();
  void level_up_effect_show_no_text();
  void friend_5_red_effect_start();
  void bomb_effect_start();
  void bomb_effect_end();

  // One slash of each style, called by the hero's attack.
  void sword_effect_1_show();
  void sword_effect_2_show();
  void sword_effect_3_show();
  void sword_effect_4_show();

  // Scene references, bound when the scene is built.
  engine::game_object* player_obj = nullptr;
  engine::skeleton_animation* player_spine_ani = nullptr;
  engine::game_object* camera_obj = nullptr;
  npc_script* npc_npc_script = nullptr;
  battle_ui_script* battle_ui = nullptr;
  engine::game_object* friend_4_obj = nullptr;
  engine::game_object* npc_boss_fire_obj = nullptr;

  engine::game_object* bg_white_obj = nullptr;
  engine::sprite_renderer* bg_white_SpriteRenderer = nullptr;
  engine::sprite_renderer* red_SpriteRenderer = nullptr;
  sprite_list red_sprite_script;

  engine::game_object* level_up_spine_obj = nullptr;
  engine::skeleton_animation* level_up_spine = nullptr;
  engine::game_object* boss_spine_obj = nullptr;
  engine::skeleton_animation* boss_spine = nullptr;

  engine::game_object* level_up_effect_obj = nullptr;
  engine::sprite_renderer* level_up_SpriteRenderer = nullptr;
  sprite_list level_up_sprite_script;
  engine::game_object* fever_effect_obj = nullptr;
  engine::sprite_renderer* fever_effect_SpriteRenderer = nullptr;
  sprite_list fever_effect_sprite_script;
  engine::game_object* lightning_effect_obj = nullptr;
  engine::sprite_renderer* lightning_effect_SpriteRenderer = nullptr;
  sprite_list lightning_effect_sprite_script;
  engine::game_object* pet_3_effect_obj = nullptr;
  engine::sprite_renderer* pet_3_effect_SpriteRenderer = nullptr;
  sprite_list pet_3_effect_sprite_script;
  engine::game_object* bomb_effect_obj = nullptr;
  engine::sprite_renderer* bomb_effect_SpriteRenderer = nullptr;
  sprite_list bomb_effect_sprite_script;

  engine::game_object* fever_text_obj = nullptr;
  engine::game_object* fever_text = nullptr;

  // FX_blood_1 .. FX_blood_5, then FX_blood_1_1 and FX_blood_1_2.
  std::array<engine::particle_system*, 5> FX_blood{};
  std::array<engine::particle_system*, 2> FX_blood_1_group{};
  // FX_blood_nomal, FX_blood_nomal_2, FX_blood_nomal_3.
  std::array<engine::particle_system*, 3> FX_blood_nomal{};
  engine::particle_system* FX_blood_aron = nullptr;
  engine::particle_system* FX_blood_player_1 = nullptr;
  engine::particle_system* FX_blood_player_2 = nullptr;
  engine::particle_system* FX_item_get = nullptr;
  engine::particle_system* FX_command_failed = nullptr;

  // sword_effect[s - 1][k - 1] is sword_effect_s_k; the frames of style s are
  // sword_effect_sprite_script[s - 1].
  std::array<std::array<sword_slot, sword_slots>, sword_styles> sword_effect{};
  std::array<sprite_list, sword_styles> sword_effect_sprite_script;

  engine::color color_0{1, 1, 1, 0};
  engine::color color_1{1, 1, 1, 1};
  engine::wait_seconds wait_0015{0.015};
  engine::wait_seconds wait_003{0.03};
  engine::wait_seconds wait_005{0.05};
  int x_pos = 220;
  float real_time = 0;
  float real_time_minus = 0;
  int red_effect_int = 0;
  int bomb_ani_count = 0;

 private:
  float hero_x() const;
  float hero_y() const;
  float camera_x() const;
  // Moves the emitter's object to (x, y, own z) and plays it.
  static void play_at(engine::particle_system* fx, float x, float y);
  // The first emitter of the set that is not playing, or null.
  template <std::size_t n>
  static engine::particle_system* first_idle(const std::array<engine::particle_system*, n>& set);
  static void set_alpha(engine::sprite_renderer* sprite, float alpha);
  static float alpha_of(const engine::sprite_renderer* sprite);
  // Shows frame index of the list; a missing frame is logged and the sprite kept.
  static void show_frame(engine::sprite_renderer* sprite, const sprite_list& frames, std::size_t index);
  static void add_scale(engine::game_object* obj, float amount);
  static void set_scale(engine::game_object* obj, float scale);

  engine::routine bg_white_on();
  engine::routine bg_white_on_2();
  engine::routine bg_white_on_big_corou();
  engine::routine fever_effect_corou();
  engine::routine summon_effect_corou();
  engine::routine pet_3_effect_corou();
  engine::routine lightning_effect_corou();
  engine::routine level_up_effect_corou();
  engine::routine friend_5_red_effect_corou();
  engine::routine bomb_fade_in_corou();
  engine::routine bomb_frame_corou();
  engine::routine bomb_effect_end_corou();

  void sword_effect_show(int style);
  // One slash of a style on a slot; a warm-up runs every frame on a transparent sprite.
  engine::routine sword_effect_slot_show(int style, int slot, bool warm_up);

  game_state& state_;
};
