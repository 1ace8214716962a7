#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "engine/behaviour.h"
#include "engine/decimal.h"

class battle_ui_script;
class monster_script;
class game_manager;
class effect_script;
class damage_num_script;
class sound_script;
class gold_get_script;
class event_script;
class home_ui_script;
class sword_script;
class npc_script;
class adven_script;
class bg_repeat_script;
class PlayerHP;

namespace localization {
class text_script;
}

namespace engine {
class game_object;
class transform;
class skeleton_animation;
class rigid_body_2d;
class box_collider_2d;
class camera;
class sprite_renderer;
class button;
class ui_image;
class ui_text;
class audio_source;
}  // namespace engine

// The hero: the battle phases and every sequence that changes them, the hero's strike and the kill
// check, the stage advance, going home, the music, and the party, camera and background that follow him.
class player_act : public engine::behaviour {
 public:
  static constexpr int friend_count = 5;
  static constexpr int pet_count = 4;

  explicit player_act(game_state& state) : state_(state) {}

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update(float step) override;

  // The party: companions and pets beside the hero, their attacks, the pets' skills, the summoned
  // creature and the combo words.
  void state_friend_pos_up();
  void state_friend_pos_down();
  void all_idle();
  // Shows rig 1 to 4 of the summon alone; any other value changes nothing.
  void summon_setactive(int rig);
  void summon_chk();
  void pet_heal_count_start();
  void pet_magic_count_start();

  // Attackers in loop order: the five companions, then the dragon pet.
  static constexpr int attacker_count = friend_count + 1;
  static constexpr int dragon_attacker = friend_count;
  static constexpr int summon_rig_count = 4;

  // Companions' and pets' scene parts beyond their figures.
  engine::game_object* pet_heal_obj = nullptr;
  engine::game_object* pet_magic_obj = nullptr;
  engine::game_object* heal_per_obj = nullptr;
  engine::game_object* magic_per_obj = nullptr;
  engine::ui_image* pet_heal_Image = nullptr;
  engine::ui_image* pet_magic_Image = nullptr;
  std::vector<std::string> pet_heal_sprite_script;
  std::vector<std::string> pet_magic_sprite_script;
  engine::ui_image* pet_heal_Image_top = nullptr;
  engine::ui_image* pet_magic_Image_top = nullptr;
  std::vector<std::string> pet_heal_sprite_script_top;
  std::vector<std::string> pet_magic_sprite_script_top;
  engine::ui_text* pet_1_count_text = nullptr;
  engine::ui_text* pet_2_count_text = nullptr;
  engine::ui_text* heal_per = nullptr;
  engine::ui_text* magic_per = nullptr;
  engine::sprite_renderer* heal_effect_SpriteRenderer = nullptr;
  std::vector<std::string> heal_effect_sprite_script;
  // The summon's four rigs: wolf, golem, ogre and ares.
  std::array<engine::game_object*, summon_rig_count> summon_rig_obj{};
  std::array<engine::skeleton_animation*, summon_rig_count> summon_rig_ani{};
  engine::ui_text* combo_text_2_text = nullptr;
  engine::ui_text* combo_text_3_text = nullptr;
  engine::ui_text* combo_text_chk_text = nullptr;

  // Positions kept while the stats page lines the party up.
  std::array<float, friend_count> friend_x_pos_chk{};
  std::array<float, pet_count> pet_x_pos_chk{};
  std::array<float, pet_count> pet_y_pos_chk{};

  // Attacks: a loop has been begun in this battle; an attack has begun and its hit is pending.
  std::array<bool, friend_count> f_act_bool{};
  bool pet_dragon_bool = false;

  // Pet skills.
  int pet_1_count = 0;
  int pet_2_count = 0;
  int heal_ani_count = 0;

  // The summon.
  int summon_type = 0;
  bool summon_act_bool = false;

  // One wait of an attacker's cycle, shortened by the two speed artifacts.
  static float attack_wait(float base, float k, int artifact_22, int artifact_24);

  // Display.
  void player_hide();
  void player_show();
  void new_battle_home_show();
  void new_battle_home_hide();

  // Strike and kill.
  void player_act_ani();
  void monster_kill_chk();
  void exp_plus_set();
  void command_shake();
  void command_shake_2();

  // Sub-stages and stages.
  void battle_next();
  void stage_clear();
  void next_stage_corou_start();

  // Going home. The open is refused while time runs slowed or the hero has no health left; it tells
  // whether its question or notice opened.
  bool battle_out_pop_open();
  void battle_out_pop_close();
  void battle_out();
  void ResetStageToFirst();

  // Music.
  void sad_music_on();
  void battle_music_on();
  void boss_music_on();
  void boss_king_music_on();
  void boss_music_off();
  void battle_music_off();
  void house_music_off();

  // Battle entry.
  void battle_start();
  // The links left unset when the scene was built.
  std::vector<std::string> missing_links() const;
  // The play button: a battle, unless the home screen holds its presses.
  void play_click();

  // Hurt, death and continuing, autoplay and the dungeon runs: their components on the hero's object
  // (hero_death, hero_autoplay, hero_dungeon) do the work.
  void continue_pop_open();
  void game_continue();
  void game_continueFree();
  void revival_light_start();
  void auto_play_pop_open();
  void auto_play_pop_close();
  void auto_play_no_pop_close();
  void stop_autoplay_pop_close();
  void auto_play_btn();
  void auto_play_end_event();
  void auto_play_event_end_re_show();
  void dungeon_no_cost_chk();
  void dungeon_start_adven();
  void dungeon_start_nomal();
  friend class hero_death;
  friend class hero_autoplay;
  friend class hero_dungeon;

  // The experience factor of a stage (exact decimal), kept above zero at the far stages.
  static engine::decimal exp_factor(int stage_num);

  // Links to the other managers, bound when the scene is built.
  battle_ui_script* battle_ui = nullptr;
  monster_script* monster = nullptr;
  ::game_manager* manager = nullptr;  // qualified: behaviour has a start group of the same name
  effect_script* effect = nullptr;
  damage_num_script* damage_num = nullptr;
  sound_script* sound = nullptr;
  gold_get_script* gold_get = nullptr;
  event_script* event = nullptr;
  home_ui_script* home_ui = nullptr;
  sword_script* sword = nullptr;
  localization::text_script* text = nullptr;
  npc_script* npc = nullptr;
  adven_script* adven = nullptr;
  bg_repeat_script* bg_repeat = nullptr;
  PlayerHP* hearts = nullptr;

  // Objects of the scene.
  engine::skeleton_animation* skeleton_ani = nullptr;
  engine::rigid_body_2d* player_Rigidbody2D = nullptr;
  engine::box_collider_2d* player_BoxCollider2D = nullptr;
  engine::game_object* camera_obj = nullptr;
  engine::camera* main_camera = nullptr;
  engine::game_object* bg_1_set = nullptr;
  engine::game_object* bg_2_set = nullptr;
  engine::game_object* wood_set = nullptr;
  engine::game_object* bg_black_bg_obj = nullptr;
  engine::sprite_renderer* bg_black_bg_SpriteRenderer = nullptr;
  // The whole background: the prologue shows it shifted to x -880.
  engine::game_object* bg_obj = nullptr;
  engine::game_object* combo_text_obj = nullptr;
  engine::game_object* combo_text_2_obj = nullptr;
  engine::game_object* combo_text_3_obj = nullptr;
  std::array<engine::game_object*, friend_count> friend_obj{};
  std::array<engine::skeleton_animation*, friend_count> friend_ani{};
  // Heal, magic (skill), dragon and sin pet.
  std::array<engine::game_object*, pet_count> pet_obj{};
  std::array<engine::skeleton_animation*, pet_count> pet_ani{};
  engine::game_object* summon_obj = nullptr;
  engine::game_object* event_pop_obj = nullptr;
  engine::button* PlayButton = nullptr;
  engine::game_object* auto_play_bottom_obj = nullptr;
  engine::game_object* new_battle_home_obj = nullptr;
  engine::game_object* monster_1_obj = nullptr;
  engine::ui_text* hp_monster_text = nullptr;
  engine::ui_text* lv_monster_text = nullptr;
  engine::game_object* home_back_pop_obj = nullptr;
  engine::game_object* home_pop_wait_obj = nullptr;
  engine::game_object* continue_pop_obj = nullptr;
  engine::button* home_btn_Button = nullptr;
  engine::button* auto_btn_Button = nullptr;
  engine::game_object* command_now_obj = nullptr;
  engine::ui_text* text_battle_start = nullptr;
  engine::ui_text* combo_text_text = nullptr;
  engine::game_object* Healt_Object = nullptr;
  engine::ui_image* btn_left_Image = nullptr;
  std::vector<std::string> btn_left_sprites;
  engine::ui_image* btn_right_Image = nullptr;
  std::vector<std::string> btn_right_sprites;
  engine::game_object* home_obj = nullptr;
  engine::game_object* cloud_set_obj = nullptr;

  engine::audio_source* house_music_AudioSource = nullptr;
  engine::audio_source* battle_music_AudioSource = nullptr;
  engine::audio_source* boss_music_AudioSource = nullptr;
  engine::audio_source* boss_king_AudioSource = nullptr;
  engine::audio_source* sad_music_AudioSource = nullptr;
  engine::audio_source* dungeon_music_AudioSource = nullptr;

  // Movement and the party.
  float player_taget_x = 0;
  bool monster_kill_bool = false;
  engine::wait_seconds wait_01{0};
  engine::wait_seconds wait_003{0};
  int friend_scale_direct_right = 0;
  int friend_scale_direct_left = 0;
  int ran_pet_skill_speed = 0;
  int ran_pet_heal_speed = 0;
  int ran_pet_dragon_speed = 0;
  int ran_pet_sin_speed = 0;
  float pet_pudy_y_pos = 220;
  float pet_nero_y_pos = 170;
  float pet_3_y_pos = 270;
  float pet_4_y_pos = 200;
  std::array<int, friend_count> friend_x_pos{};
  float summon_pos_x = 0;

  // Strike and kill.
  int act_ran = 0;
  bool player_act_command_act_chk_bool = false;
  int mammon_hp_get = 0;
  float mammon_hp_get_plus = 0;
  int heal_combo_count = 0;
  int summon_combo_count = 0;

  // Stage advance, going home and battle entry.
  bool event_chk_bool = false;
  bool isAuto = false;
  bool remember_sub_stage_bool = false;
  int remember_sub_stage = 0;
  int summon_hp = 0;
  std::array<bool, friend_count> friend_activate_bool{};
  bool pet_dragon_activate_bool = false;
  bool player_act_load_first = false;
  bool player_died_before_home = false;
  int revival_ad_count_int = 0;
  int game_auto_revival_count = 0;
  bool resurrectionUsedThisRound = false;
  bool wasAutoPlayActiveBeforeDeath = false;
  // The routine bringing the hero into a fight (a battle's or a dungeon run's start, a new stage): going
  // home ends it, so that its next step does not run a hero who has left back into the fight.
  engine::routine_handle entry_sequence;

 private:
  void battle_entry_set_up(engine::transform& hero);
  void set_party_alpha(float alpha);
  float hero_x() const;
  bool story_layer_shown() const;
  float overlay_alpha() const;
  void set_overlay_alpha(float alpha);
  void draw_pet_speeds();
  void reset_pet_heights();
  void add_kill_experience();
  void friends_play(int kind, bool loop);
  void friends_queue_idle(double delay);
  void walk();
  void halt();
  void open_home_pop_if_asked();
  void start_friend_attack_loops();

  engine::routine camera_shake_kill();
  engine::routine arrow_pulse(std::vector<float> scales);
  engine::routine battle_next_corou();
  engine::routine stage_clear_corou(bool king);
  engine::routine next_stage_corou();
  engine::routine battle_out_corou();
  engine::routine battle_first();
  engine::routine battle_first_intro();
  engine::routine start_text_ani_corou();
  engine::routine intro_start();
  engine::routine boss_music_on_corou();
  engine::routine boss_king_music_on_corou();
  engine::routine boss_music_off_corou();
  engine::routine battle_music_off_corou();
  engine::routine house_music_off_corou();
  engine::routine combo_text_3_ani();

  // The party's routines.
  engine::routine pet_skill_spine_ani_delay();
  engine::routine attack_corou(int attacker);
  engine::routine attack_effect_show(int attacker);
  void strike_lands(void (damage_num_script::*show_number)());
  engine::routine pet_count_corou(bool heal);
  engine::routine pet_heal_effect_corou();
  engine::routine heal_re_start();
  engine::routine pet_2_attack_re();
  engine::routine skill_zoom();
  engine::routine per_size_corou(bool heal);
  engine::routine summon_act();
  engine::routine summon_effect_show();
  engine::routine summon_hide_corou();
  engine::routine combo_text_ani_corou();
  engine::routine combo_text_2_ani();
  engine::routine word_pulse(engine::game_object* word);
  engine::routine combo_text_effect();
  engine::routine combo_text_chk_ani_corou();
  engine::routine combo_text_chk_ani_ani();
  bool fighting() const;
  bool attacker_present(int attacker) const;
  void set_pet_sprites(bool heal, bool ready);
  void summon_rigs_play(std::string_view name, bool loop);

  game_state& state_;

 public:
  // Used by effects. Process-wide values kept in the game state, so there is one copy of each.
  // The magic pet's strike is being rolled; the hit then follows the skill rule.
  bool& skill_attack_bool = state_.player.skill_attack_bool;
  int& magic_combo_count = state_.player.magic_combo_count;
  // The health restored by the last pet or treasure heal.
  engine::decimal& heal_plus = state_.player.heal_plus;

  // Used by hearts.
  // The heal pet's heal animation, shown with every restore of the battle health.
  void pet_heal_effect_start();
  // The party's operations the other managers call, and the autoplay, hurt and jump operations that
  // forward to their components.
  void friend_show_chk();
  void pet_combo_set();
  void skill_heal();
  void skill_attack();
  void combo_text_ani();
  void combo_text_chk_ani();
  void summon_first_set();
  void summon_walk();
  void summon_walk_idle();
  void summon_idle();
  void summon_hide();
  void summon_show();
  void auto_play_start();
  void auto_play_end();
  void camera_miss();
  void player_jump();

  // The hero's stored battle health lives in hero_battle_health on the same object; these forward to it.
  void LoadPlayerCurrentHP();
  void SavePlayerCurrentHP();
  void DebugHPStatus();

 private:
  engine::routine friend_idle_delay();

 public:
  // Used by monsters.
  void player_die_ani();
  void player_damage_ani();
  // The result word's pulse after a boss command attack; its end closes the big-attack phase.
  void combo_text_3_ani_start();
  // Companions owned, 0 to 5 (counted by friend_show_chk).
  int friend_total = 0;
};
