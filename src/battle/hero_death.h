#pragma once

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/vec.h"

struct game_state;
class player_act;

namespace engine {
class game_object;
class ui_text;
}  // namespace engine

// What happens to the hero between a blow and the next fight: the hurt routine and reaction, the death in
// slow motion, the free, treasure and continue revivals and the light column. It sits on the hero's object
// beside player_act, whose operations of the same names forward here.
class hero_death : public engine::behaviour {
 public:
  static constexpr int continues_per_stage = 6;

  explicit hero_death(game_state& state) : state_(state) {}

  void camera_miss();
  void player_damage_ani();
  void player_die_ani();
  void continue_pop_open();
  void game_continue();
  void game_continueFree();
  void revival_light_start();

  // The hero renderer's "_Black" tint: grey while a blow lands, clear otherwise.
  engine::color black_tint{0, 0, 0, 0};
  // The magic pet's combo count in tens, as the pets' percent text shows it.
  float chk_magic_combo_count = 0;
  // The death being handled is revived without costing a heart.
  bool death_is_free = false;

  // Links set when the scene is built.
  player_act* hero = nullptr;
  engine::game_object* command_set_1_obj = nullptr;
  engine::game_object* command_set_2_obj = nullptr;
  engine::game_object* continue_pop_icon = nullptr;
  engine::ui_text* revivla_ad_count = nullptr;
  engine::game_object* revival_light_obj = nullptr;

 private:
  engine::routine camera_shake_miss();
  engine::routine player_damage_ani_corou();
  engine::routine chk_home_pop();
  engine::routine auto_play_damage_delay();
  engine::routine player_die_slow();
  engine::routine game_continue_corou();
  engine::routine revival_light_start_corou();

  // The first of the free revivals that applies; false when the death must cost a heart.
  bool free_revival_left() const;
  void start_revival();
  void shake(float camera, float bars);
  void set_combo_text(const char* text);
  // Writes the tint on the hero's figure, where it is drawn.
  void set_black_tint(engine::color tint);
  int hearts_left() const;

  game_state& state_;
};
