#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "actors/town_life.h"
#include "actors/walk_row.h"
#include "engine/behaviour.h"

struct game_state;
namespace engine {
class game_object;
class skeleton_animation;
}  // namespace engine

// The town and story actor manager: it shows, hides, places, faces, animates and walks every figure that
// is neither the hero nor a monster. Its staging operations take no arguments, start one routine and
// return at once; nothing stops a walk but its own test.
class npc_script : public engine::behaviour {
 public:
  explicit npc_script(game_state& state) : state_(state), town_(state, *this) {}

  // The staging operations by name, for the story's step tables. An unknown name runs nothing and
  // gives false.
  static bool has_operation(std::string_view name);
  bool run_operation(std::string_view name);
  // Every name the table knows.
  static std::vector<std::string_view> operation_names();

  void start() override;
  void fixed_update(float step) override;

  // The scene's figures.
  engine::game_object* player_obj = nullptr;
  engine::game_object* npc_blacksmith_obj = nullptr;
  engine::skeleton_animation* npc_blacksmith_skeleton_ani = nullptr;
  engine::game_object* npc_blacksmith_event_obj = nullptr;
  engine::skeleton_animation* npc_blacksmith_event_skeleton_ani = nullptr;
  engine::game_object* npc_cloth_obj = nullptr;
  engine::skeleton_animation* npc_cloth_skeleton_ani = nullptr;
  engine::game_object* soldier_1_obj = nullptr;
  engine::skeleton_animation* soldier_1_skeleton_ani = nullptr;
  engine::game_object* soldier_2_obj = nullptr;
  engine::skeleton_animation* soldier_3_skeleton_ani = nullptr;
  engine::game_object* soldier_3_obj = nullptr;
  engine::game_object* npc_shop_obj = nullptr;
  engine::skeleton_animation* npc_shop_skeleton_ani = nullptr;
  std::array<engine::game_object*, 5> npc_friend_obj{};  // npc_friend_<n>_obj, n = 1..5
  std::array<engine::skeleton_animation*, 5> npc_friend_skeleton_ani{};
  engine::game_object* npc_boss_king_obj = nullptr;
  engine::skeleton_animation* npc_boss_king_skeleton_ani = nullptr;
  std::array<engine::game_object*, 3> npc_people_obj{};  // npc_people_<n>_obj, n = 1..3
  std::array<engine::skeleton_animation*, 3> npc_people_skeleton_ani{};
  engine::game_object* npc_people_treasure_obj = nullptr;
  engine::skeleton_animation* npc_people_treasure_skeleton_ani = nullptr;
  engine::game_object* npc_orc_obj = nullptr;
  engine::skeleton_animation* npc_orc_skeleton_ani = nullptr;
  engine::game_object* npc_lilith_obj = nullptr;
  engine::skeleton_animation* npc_lilith_skeleton_ani = nullptr;
  engine::game_object* npc_mammon_obj = nullptr;
  engine::skeleton_animation* npc_mammon_skeleton_ani = nullptr;
  engine::game_object* npc_ares_obj = nullptr;
  engine::skeleton_animation* npc_ares_skeleton_ani = nullptr;
  engine::game_object* boss_king_2_obj = nullptr;
  engine::skeleton_animation* boss_king_2_skeleton_ani = nullptr;
  engine::game_object* npc_wolf_obj = nullptr;
  engine::skeleton_animation* npc_wolf_skeleton_ani = nullptr;
  engine::game_object* npc_ent_obj = nullptr;
  engine::skeleton_animation* npc_ent_skeleton_ani = nullptr;
  engine::game_object* npc_people_ares_obj = nullptr;
  engine::skeleton_animation* npc_people_ares_skeleton_ani = nullptr;
  engine::game_object* pet_heal_spine = nullptr;
  engine::game_object* pet_magic_spine = nullptr;
  engine::game_object* dark_shop_obj = nullptr;
  engine::skeleton_animation* dark_shop_skeleton_ani = nullptr;
  engine::game_object* npc_boss_fire_obj = nullptr;
  engine::skeleton_animation* npc_boss_fire_skeleton_ani = nullptr;

  float npc_show_home_z_pos = 0;
  float npc_show_battle_z_pos = 0;
  float npc_show_home_z_pos_npc = 0;
  float npc_hide_z_pos = 0;
  engine::wait_seconds wait_ani_time{};
  float move_speed = 0;
  engine::wait_seconds wait_01{};
  // True while the blacksmith's ghost haunts the last scene; the story clears it to let him go.
  static inline bool blacksmith_ghost_bool = false;

  town_life& town() { return town_; }
  // The object and skeleton of an actor; null where the scene has none.
  engine::game_object* object_of(actor who) const;
  engine::skeleton_animation* skeleton_of(actor who) const;
  // Runs the walk of that row; false (with a log line) when its actor is missing.
  bool walk(std::string_view row_name);

  // Used by the hero: the town cleared when a battle, a dungeon run or an adventure starts, and set up
  // anew on the way home.
  void npc_all_hide();
  void npc_set_void();
  // Used by the rebirth: the villagers leave.
  void npc_people_hide();

  // Used by effects.
  // The bomb's burst on stage 499 shows the king boss and every burst fells the wolf; the end of the bomb
  // on stage 500 hides the king.
  void king_boss_view();
  void wolf_die();
  void npc_boss_king_hide();

  // Tradespeople.
  void npc_blacksmith_show_right() { walk(__func__); }
  void npc_blacksmith_2_show_right() { walk(__func__); }
  void npc_blacksmith_go_left() { walk(__func__); }
  void npc_blacksmith_go_right_and_hide() { walk(__func__); }
  void npc_shop_show_right() { walk(__func__); }
  void npc_shop_go_left() { walk(__func__); }
  void npc_extra_show_right() { walk(__func__); }
  void npc_extra_go_left() { walk(__func__); }
  void npc_soldier_1_show_right() { walk(__func__); }
  void npc_soldier_1_go_left() { walk(__func__); }
  void npc_dark_shop_show_right() { walk(__func__); }
  void npc_dark_shop_go_left() { walk(__func__); }
  void npc_people_treasure_show_right() { walk(__func__); }
  void npc_people_treasure_go_left() { walk(__func__); }
  void npc_blacksmith_ani_work();
  void npc_blacksmith_overlab_show();
  void npc_blacksmith_overlab_hide();
  void npc_blacksmith_ghost();

  // Companions and pets.
  void npc_friend_1_show_right() { walk(__func__); }
  void npc_friend_2_show_right() { walk(__func__); }
  void npc_friend_3_show_right() { walk(__func__); }
  void npc_friend_4_show_right() { walk(__func__); }
  void npc_friend_5_show_right() { walk(__func__); }
  void npc_friend_1_show_left() { walk(__func__); }
  void npc_friend_2_show_left() { walk(__func__); }
  void npc_friend_3_show_left() { walk(__func__); }
  void npc_friend_4_show_left() { walk(__func__); }
  void npc_friend_5_show_left() { walk(__func__); }
  void npc_friend_1_obj_go_left() { walk(__func__); }
  void npc_friend_2_obj_go_left() { walk(__func__); }
  void npc_friend_3_obj_go_left() { walk(__func__); }
  void npc_friend_4_obj_go_left() { walk(__func__); }
  void npc_friend_5_obj_go_left() { walk(__func__); }
  void npc_friend_1_obj_go_right_and_hide() { walk(__func__); }
  void npc_friend_2_go_right() { walk(__func__); }
  void npc_friend_3_obj_go_right_and_hide() { walk(__func__); }
  void npc_friend_4_obj_go_right_and_hide() { walk(__func__); }
  void npc_friend_5_obj_go_right_and_hide() { walk(__func__); }
  void npc_friend_1_obj_go_left_and_hide() { walk(__func__); }
  void npc_friend_3_obj_go_left_and_hide() { walk(__func__); }
  void npc_friend_5_obj_go_left_and_hide() { walk(__func__); }
  void npc_friend_3_obj_go_right_player_front() { walk(__func__); }
  void npc_friend_4_obj_go_right_player_front() { walk(__func__); }
  void npc_friend_5_obj_go_right_player_front() { walk(__func__); }
  void npc_friend_2_obj_go_right_player_front_2() { walk(__func__); }
  void npc_friend_3_obj_go_right_player_front_2() { walk(__func__); }
  void npc_friend_4_obj_go_right_player_front_2() { walk(__func__); }
  void npc_friend_5_obj_go_right_player_front_2() { walk(__func__); }
  void npc_friend_3_obj_go_player_pos_x() { walk(__func__); }
  void npc_friend_5_obj_go_player_pos_x() { walk(__func__); }
  void npc_friend_3_obj_go_left_pos_x() { walk(__func__); }
  void npc_friend_5_obj_go_left_pos_x() { walk(__func__); }
  void npc_friend_1_go_player_pos() { walk(__func__); }
  void npc_friend_1_go_self_pos() { walk(__func__); }
  void pet_1_heal_show_right() { walk(__func__); }
  void pet_2_magic_show_right() { walk(__func__); }
  void pet_1_heal_go_left() { walk(__func__); }
  void pet_2_magic_go_left() { walk(__func__); }
  void npc_friend_2_dir_right();
  void npc_friend_2_face();

  // Villains and bosses.
  void npc_boss_king_show_right() { walk(__func__); }
  void npc_boss_king_obj_go_right_and_hide() { walk(__func__); }
  void npc_boss_king_obj_go_right_stage_170() { walk(__func__); }
  void npc_boss_king_show_right_stage_170() { walk(__func__); }
  void boss_king_2_obj_go_right_and_hide() { walk(__func__); }
  void npc_lilith_show_right() { walk(__func__); }
  void npc_mammon_show_right() { walk(__func__); }
  void npc_ares_show_right() { walk(__func__); }
  void npc_lilith_obj_go_right_and_hide() { walk(__func__); }
  void npc_mammon_obj_go_right_and_hide() { walk(__func__); }
  void npc_ares_obj_go_right_and_hide() { walk(__func__); }
  void npc_lilith_obj_go_right_and_right_pos() { walk(__func__); }
  void npc_mammon_obj_go_right_and_right_pos() { walk(__func__); }
  void npc_lilith_obj_show_left_and_player_pos() { walk(__func__); }
  void npc_lilith_obj_show_left() { walk(__func__); }
  void npc_mammon_obj_show_left_and_player_pos() { walk(__func__); }
  void npc_ares_obj_show_left_and_player_pos() { walk(__func__); }
  void npc_ares_obj_go_right_and_pos_right() { walk(__func__); }
  void npc_ares_obj_go_right_and_right() { walk(__func__); }
  void npc_ares_obj_go_left_pos_re() { walk(__func__); }
  void npc_people_ares_show_right() { walk(__func__); }
  void npc_people_ares_go_right_and_pos_right() { walk(__func__); }
  void npc_people_ares_obj_go_right_and_hide() { walk(__func__); }
  void npc_wolf_show_right() { walk(__func__); }
  void npc_wolf_show_right_2() { walk(__func__); }
  void npc_wolf_obj_go_right_and_hide() { walk(__func__); }
  void npc_wolf_obj_show_left_and_player_pos() { walk(__func__); }
  void npc_ent_show_right() { walk(__func__); }
  void npc_ent_go_left_and_hide() { walk(__func__); }
  void npc_orc_show_right() { walk(__func__); }
  void npc_orc_go_right() { walk(__func__); }
  void npc_boss_fire_show_right() { walk(__func__); }

  // Boss fades, shake and apparition.
  void boss_king_2_idle();
  void boss_king_2_hide();
  void ares_hide_corou_start();
  void wolf_obj_hide();
  void npc_king_boss_bounce();
  void king_boss_overlab();
  void npc_boss_king_die();

 private:
  engine::routine walk_corou(const walk_row& row, engine::game_object& obj, engine::skeleton_animation* ani);
  engine::routine cross_fade_corou(bool blacksmith_appears);
  engine::routine ghost_corou();
  engine::routine boss_king_2_hide_corou();
  engine::routine wolf_obj_hide_corou();
  engine::routine ares_hide_corou();
  engine::routine bounce_corou();
  engine::routine overlab_corou();

  float hero_x() const;
  float hero_depth() const;
  float depth_by(depth_rule rule, float fixed_depth) const;
  void end_action_do(const end_action& a, engine::game_object& obj, engine::skeleton_animation* ani);
  // x = the hero's x plus offset, y kept, at that depth.
  void place_by_hero(engine::game_object& obj, float offset, float depth);

  game_state& state_;
  town_life town_;
};
