#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/decimal.h"
#include "engine/vec.h"
#include "loot/pickup_pool.h"
#include "loot/reward_box.h"

struct game_state;
class game_manager;
class player_act;
class monster_script;
class summon_script;
class armor_script;
class sword_script;
class effect_script;
class sound_script;
class sprite_script;

namespace localization {
class text_script;
}

namespace engine {
class button;
class game_object;
class rigid_body_2d;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace engine

// The loot manager: turns a defeated foe, a chest, a won dungeon run or a story reward into pickups that
// fly to the currency counters of the top bar and add to the totals on arrival. It also owns the boss
// chest, the three reward boxes and the autoplay gold boost.
class gold_get_script : public engine::behaviour {
 public:
  enum class currency { gold, iron, key, gem };

  explicit gold_get_script(game_state& state) : state_(state) {}

  void start() override;
  void fixed_update(float step) override;

  // ---- Shared with the other managers; none is stored.
  // What the last pickup of each currency credited.
  static inline std::int64_t monstet_drop_gold = 1;
  static inline std::int64_t monstet_drop_iron = 1;
  static inline std::int64_t monstet_drop_key = 1;
  static inline int monstet_drop_gem = 1;
  // A won dungeon run has just given an artifact.
  static inline bool adven_item_get_bool = false;
  // A new armor or summon waits at home; the home screen clears both.
  static inline bool new_home_armor_bool = false;
  static inline bool new_home_summon_bool = false;

  // ---- Gains: each returns the routine an arriving pickup starts on this manager.
  engine::routine gold_ui_get_action();
  engine::routine iron_ui_get_action();
  engine::routine key_ui_get_action();
  engine::routine gem_ui_get_action();

  // The counters: each writes the short text of its total; nothing is stored.
  void gold_total_set();
  void iron_total_set();
  void key_total_set();
  void gem_total_set();

  // ---- The autoplay gold boost.
  void AutoplayUpgrade();
  engine::routine SmoothFill(float targetFill);

  // ---- Drop rolls.
  void item_drop();
  void dungeon_drop();
  void boss_drop_test();
  engine::routine iron_drop_delay();
  engine::routine gold_drop_delay();
  engine::routine gold_drop_delay_2();
  engine::routine mimic_drop_delay();
  engine::routine boss_drop();
  engine::routine boss_king_drop();

  // ---- Pickups: each spawn launches at most one pickup of its currency.
  void gold_drop();
  void iron_drop();
  void gem_drop();
  void key_drop();
  // The flight of pickup n (1-based) of a pool, not yet started.
  engine::routine gold_fly(int n);
  engine::routine iron_fly(int n);
  engine::routine gem_fly(int n);
  engine::routine key_fly(int n);

  // ---- The boss chest.
  void treasure_chest_show();
  void treasure_chest_gold_show();
  engine::routine treasure_chest_open();
  engine::routine chest_drop_1_corou();
  engine::routine chest_drop_2_corou();
  engine::routine treasure_chest_hide();
  void treasure_event();
  engine::routine treasure_chest_show_event();
  void treasure_chest_open_gold_icon_get();
  // The prize of an opening gold chest: a first-clear prize, else a roll gated by story progress.
  void gold_chest_prize();

  // ---- Item rewards.
  void sword_get_void();
  void treasure_chest_open_sword_get();
  void treasure_chest_open_summon_get();
  void treasure_chest_open_armor_get();
  void armor_h_get() { armor_letter_get('h'); }
  void armor_i_get() { armor_letter_get('i'); }
  void armor_j_get() { armor_letter_get('j'); }
  void armor_k_get() { armor_letter_get('k'); }
  void armor_l_get() { armor_letter_get('l'); }
  void armor_m_get() { armor_letter_get('m'); }
  void armor_n_get() { armor_letter_get('n'); }
  void armor_o_get() { armor_letter_get('o'); }
  void armor_p_get() { armor_letter_get('p'); }
  void armor_q_get() { armor_letter_get('q'); }
  void armor_r_get() { armor_letter_get('r'); }
  void armor_s_get() { armor_letter_get('s'); }
  void mammon_item_get();
  void lilith_item_get();
  void armor_g_get();
  void king_sword_get();
  void pet_sin_get();
  engine::routine friend_aromr_drop(int num);
  void friend_armor_get(int num);
  engine::routine friend_aromr_reset();
  void summon_ent_first_get();
  void summon_ares_get();
  engine::routine get_fx_corou();
  engine::routine get_fx_armor_corou();
  engine::routine get_fx_friend_armor_corou();
  engine::routine get_fx_summon_corou();
  engine::routine treasure_chest_open_gold_icon_get_corou();

  // ---- Story and dungeon-run rewards.
  void gem_drop_event();
  void gem_iron_drop_event();
  void key_drop_event();
  void adven_drop();
  void adven_artifact_1_get();
  void adven_artifact_2_get();
  void adven_artifact_3_get();

  // ---- Managers, bound when the scene is built.
  player_act* player_spine_player_act = nullptr;
  summon_script* summon_manager_summon_script = nullptr;
  ::game_manager* game_manager_game_manager = nullptr;  // qualified: behaviour has a start group of that name
  armor_script* armor_manager_armor_script = nullptr;
  sword_script* sword_manager_sword_script = nullptr;
  effect_script* effect_manager_effect_script = nullptr;
  localization::text_script* text_manager_text_script = nullptr;
  sound_script* sound = nullptr;
  engine::game_object* player_obj = nullptr;
  engine::game_object* new_blacksmith_obj = nullptr;

  // ---- Pickup pools: gold 20, iron 7, keys 5, gems 15.
  pickup_pool gold_pool;
  pickup_pool iron_pool;
  pickup_pool key_pool;
  pickup_pool gem_pool;
  // A flight that cannot rise above its counter arrives after this many seconds all the same, so that
  // its pool slot is never held for good.
  static constexpr double longest_flight = 5.0;

  // ---- Counters: the object that pulses and its text.
  engine::game_object* gold_num_obj = nullptr;
  engine::game_object* iron_num_obj = nullptr;
  engine::game_object* key_num_obj = nullptr;
  engine::game_object* gem_num_obj = nullptr;
  engine::ui_text* gold_num_Text = nullptr;
  engine::ui_text* iron_num_Text = nullptr;
  engine::ui_text* key_num_Text = nullptr;
  engine::ui_text* gem_num_Text = nullptr;
  engine::color top_ui_text_color{0.8f, 0.8f, 0.8f, 1.0f};

  // ---- The treasure chest: pictures 0 closed and 1 open weapon chest, 2 closed and 3 open gold chest.
  engine::game_object* treasure_chest_obj = nullptr;
  engine::rigid_body_2d* treasure_chest_body = nullptr;
  engine::sprite_renderer* treasure_chest_renderer = nullptr;
  const sprite_script* treasure_chest_sprite_script = nullptr;
  // The ground the chest lands on, laid beside the hero at every throw.
  engine::game_object* treasure_chest_ground = nullptr;
  engine::game_object* pet_sin_obj = nullptr;
  int treasure_chest_gold_chk = 0;
  int friend_armor_num = 0;
  std::int64_t adven_gold_get = 0;

  // ---- Reward boxes: weapon (picture n = weapon n), armor (24 pictures, also every other item),
  // summon (picture n = summon n).
  reward_box weapon_box;
  reward_box armor_box;
  reward_box summon_box;
  engine::game_object* summon_lv_up_obj = nullptr;
  engine::ui_text* mammon_item_name = nullptr;
  engine::ui_text* lilith_item_name = nullptr;
  engine::game_object* new_treasure_icon = nullptr;
  engine::game_object* new_artifact_27_icon = nullptr;
  engine::game_object* new_artifact_28_icon = nullptr;
  engine::game_object* new_artifact_29_icon = nullptr;

  // ---- Waits, made when the object starts.
  engine::wait_seconds gold_delay_time{1};
  engine::wait_seconds get_num_ani_delay_time{0.03};
  engine::wait_seconds wait_01{0.05};
  engine::wait_seconds adven_gold_delay_time{0.2};
  engine::wait_seconds wait_0015{0.015};

  // While false, gem spawns make no sound of their own (a burst plays one for all).
  bool gem_drop_sound = true;

  // ---- The last draws.
  int ran_drop = 0;
  int ran_get_basic = 0;
  int ran_treasure_chest_show = 0;
  int gold_ran_lucky = 0;
  int gold_box_random = 0;
  int adven_artifact_ran = 0;
  int ran_x = 0;
  int ran_y = 0;
  int ran_x_rigid_pos = 0;
  int get_sword_ran = 0;
  std::string armor_dice_string;
  int armor_dice_int = 0;
  std::string armor_dice_final;

  // ---- The autoplay gold boost: its level and its button.
  int autoToggleCount = 0;
  static constexpr int maxToggleCount = 5;
  static constexpr float fillSpeed = 0.5f;
  engine::button* AutplayUpgradeButton = nullptr;
  engine::ui_text* buttontext = nullptr;
  engine::ui_text* autoButtonText = nullptr;
  engine::ui_image* autofillButtonImage = nullptr;
  engine::game_object* autoplayImage = nullptr;
  // The row of the label the scene gives the button, in the game's language; the end of autoplay writes it
  // back.
  static constexpr const char* boost_label_key = "gold_boost_btn_text";
  static constexpr const char* full_boost_label = "Full Boost";

  // The monster manager, whose current monster decides the drops.
  monster_script* monster_monster_script = nullptr;

 private:
  pickup_pool& pool_of(currency c);
  void spawn(currency c);
  engine::routine pickup_fly(currency c, int slot);
  engine::routine gain_of(currency c);
  engine::routine counter_pulse(engine::game_object* counter, engine::ui_text* text);
  void write_counter(engine::ui_text* text, const engine::decimal& amount);

  void normal_drop(int r);
  void boss_choice();
  void chest_throw(int picture);
  void chest_picture(int n);
  void chest_alpha(float alpha);
  void armor_letter_get(char letter);
  engine::routine reward_flight(reward_box& box);
  engine::routine gem_drop_event_corou(bool with_iron);
  engine::routine key_drop_event_corou();
  engine::routine adven_drop_corou();
  void adven_artifact_get(int n);
  void drop_times(currency c, int count);
  engine::vec3 hero_position() const;
  void home_mark();

  game_state& state_;
};
