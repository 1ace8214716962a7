#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"

struct game_state;
class game_manager;
class player_act;
class battle_ui_script;
class monster_script;
class sword_script;
class blacksmith_script;
class armor_script;
class treasure_script;
class summon_script;
class archive_script;
class dark_shop_script;
class shop_script;
class effect_script;
class event_script;
class npc_script;
class AnalyticsInit;
class option_script;
class sprite_script;
namespace localization {
class text_script;
}
namespace engine {
class button;
class game_object;
class ui_image;
class ui_text;
class skeleton_animation;
}  // namespace engine

// The home screen: the town the hero comes back to. It pans to the menu spot tapped, runs the party
// there, opens and closes the one pop-up named by the key, slides the bars, unlocks the menus as the story
// goes on, rolls the dark merchant's visits and shows the ready marks. The state page (stat points) and
// the rebirth are its pages too.
class home_ui_script final : public engine::behaviour {
 public:
  explicit home_ui_script(game_state& state) : state_(state) {}

  void start() override;
  void update() override;
  void fixed_update(float step) override;

  // ---- Routing
  // The refresh on coming home, at the end of every state refresh.
  void home_set();
  // Unlocks, the dark merchant's roll and the ready marks.
  void ui_chk();
  // Opens what the key names: at once (with the menu's analytics event), or after a 1 s wait (without).
  void pop_open_2();
  void pop_open();
  // Closes every pop-up, clears the key and, outside autoplay, refreshes the state.
  void pop_close();

  // The menu buttons.
  void btn_sword_click();
  void btn_blacksmith_click();
  void btn_cloth_click();
  void btn_dungeon_click();
  void btn_shop_click();
  void btn_artifact_click();
  void btn_achieve_click();
  void btn_dark_click();
  void pop_click_summon();
  void btn_revival_click();

  void end_pop_open();
  void option_click();
  void option_pop_close();
  void dark_no_pop_close();
  void dungeon_info_pop_open();
  void dungeon_info_pop_close();

  // Openers of the battle view.
  void pop_click_main_sword();
  void pop_click_main_armor();
  void pop_click_main_summon();
  void btn_sword_click_auto();

  // The hero's close-up for the armor page and back.
  void player_cloth_pos_up();
  void player_cloth_pos_down();

  void stat_ready_icon_chk();
  void item_ready_icon_chk();
  void auto_new_sword_show();
  void auto_new_sword_hide();

  // ---- Stat points and the state page
  void state_pop_click();
  void state_pop_click_auto();
  void stat_hp_click();
  void stat_atk_click();
  void stat_cri_click();
  void stat_lucky_click();
  void press_hp();
  void press_hp_stop();
  void press_atk();
  void press_atk_stop();
  void press_cri();
  void press_cri_stop();
  void press_lucky();
  void press_lucky_stop();
  void stat_info_pop_open();
  void stat_info_pop_close();
  void pop_stat_point_open();
  void pop_stat_point_close();
  void auto_stat_pop_open();
  void auto_stat_pop_close();
  void auto_stat_set(int n);
  // Spends every unspent point on the chosen stat (each stage advance).
  void auto_stat_up();
  // The badge for unspent stat points, shown while any are left (each level gained).
  void auto_new_stat_chk();
  // Shows the points and stores the five stat keys.
  void stat_pop_set();
  void state_set();
  void state_detail_set();
  // A companion's name and attack line into slot 0 (left) or 1 (right) of the page.
  void robin_state_set(int slot);
  void elisha_state_set(int slot);
  void duncan_state_set(int slot);
  void aron_state_set(int slot);
  void kundu_state_set(int slot);

  // ---- Rebirth
  void revival_gem_count_void();
  void revival_click();
  // A label of this screen whose text is the key's in the current language, rewritten when it changes.
  void add_own_text(engine::ui_text& label, std::string key);

  // A pop-up that names no key: with no key set, back closes it as its own close button does before it
  // asks anything. Added front first, while the scene is bound; false (and an error logged) when either is
  // missing or the button does not lie in the pop-up.
  bool add_back_close(const engine::game_object* pop_up, engine::button* close);

  // Told the name of each menu-open event as it is sent (diagnostics and tests).
  std::function<void(std::string_view)> event_observer;
  // The rebirth runs from the first frame of its routine to the last; tests read it.
  bool revival_running = false;
  // While the rebirth runs, the home screen's buttons and the play button take no press; a refused
  // press is logged unless told otherwise (a key held down is logged on its first frame only).
  bool presses_held(std::string_view press, bool logged = true) const;

  // Menu spots: where the camera goes for each menu.
  static constexpr int spot_weapon = 0;
  static constexpr int spot_blacksmith = -400;
  static constexpr int spot_cloth = -900;
  static constexpr int spot_dungeon = -1150;
  static constexpr int spot_shop = 470;
  static constexpr int spot_artifact = 850;
  static constexpr int spot_archive = 1200;
  static constexpr int spot_dark = 1750;
  static constexpr int spot_summon = 1900;

  // Story gates (event_ok_count) of the locked menus.
  static constexpr int gate_blacksmith = 1;
  static constexpr int gate_artifact = 3;
  static constexpr int gate_shop = 5;
  static constexpr int gate_archive = 10;
  static constexpr int gate_dungeon = 13;
  static constexpr int gate_summon = 19;
  static constexpr int gate_dark = 351;
  static constexpr int revival_level = 100;

  // ---- Links, bound when the scene is built
  ::game_manager* manager = nullptr;
  player_act* player = nullptr;
  battle_ui_script* battle_ui = nullptr;
  monster_script* monster = nullptr;
  sword_script* sword = nullptr;
  blacksmith_script* blacksmith = nullptr;
  armor_script* armor = nullptr;
  treasure_script* treasure = nullptr;
  summon_script* summon = nullptr;
  archive_script* archive = nullptr;
  dark_shop_script* dark_shop = nullptr;
  shop_script* shop = nullptr;
  effect_script* effect = nullptr;
  event_script* event = nullptr;
  npc_script* npc = nullptr;
  AnalyticsInit* analytics = nullptr;
  localization::text_script* text = nullptr;
  option_script* options = nullptr;

  engine::game_object* camera_obj = nullptr;
  engine::game_object* home_bg_obj = nullptr;
  engine::game_object* cloud_set_obj = nullptr;
  engine::game_object* home_bottom_set = nullptr;
  engine::game_object* command_set = nullptr;
  engine::game_object* battle_bottom_set = nullptr;
  engine::game_object* state_area = nullptr;
  engine::game_object* treasure_chest_obj = nullptr;
  engine::game_object* PlayButton_obj = nullptr;

  // The pop-ups.
  engine::game_object* weapon_pop_obj = nullptr;
  engine::game_object* blacksmith_pop_obj = nullptr;
  engine::game_object* cloth_pop_obj = nullptr;
  engine::game_object* artifact_pop_obj = nullptr;
  engine::game_object* revival_pop_obj = nullptr;
  engine::game_object* dungeon_pop_obj = nullptr;
  engine::game_object* shop_pop_obj = nullptr;
  engine::game_object* archive_pop_obj = nullptr;
  engine::game_object* option_pop = nullptr;
  engine::game_object* end_pop_obj = nullptr;
  engine::game_object* summon_pop_obj = nullptr;
  engine::game_object* dark_pop_obj = nullptr;
  engine::game_object* dark_no_pop_obj = nullptr;
  engine::game_object* bg_black_bg_state_pop = nullptr;
  engine::game_object* dungeon_info_pop_obj = nullptr;
  engine::game_object* dungeon_run_bar_obj = nullptr;

  // A locked menu button: its picture, its looks (0 locked, 1 open; the dark one 2, the merchant is
  // here), its lock and its new mark.
  struct menu_button {
    engine::ui_image* image = nullptr;
    sprite_script* sprites = nullptr;
    engine::game_object* lock = nullptr;
    engine::game_object* new_mark = nullptr;
  };
  menu_button blacksmith_btn;
  menu_button artifact_btn;
  menu_button shop_btn;
  menu_button archive_btn;
  menu_button dungeon_btn;
  menu_button summon_btn;
  menu_button revival_btn;
  menu_button dark_btn;
  engine::game_object* dark_shop_cat = nullptr;
  engine::game_object* dark_lock_obj = nullptr;
  std::array<engine::ui_text*, 3> dark_no_texts{};
  std::array<engine::game_object*, 2> dark_no_icons{};

  engine::game_object* stat_ready_icon_obj = nullptr;
  engine::game_object* item_ready_icon_obj = nullptr;
  engine::game_object* new_auto_sword = nullptr;
  engine::game_object* new_cloth_obj = nullptr;
  engine::game_object* new_blacksmith_obj = nullptr;
  engine::game_object* new_summon_obj = nullptr;

  // The state page.
  engine::game_object* state_pop_obj = nullptr;
  engine::game_object* stat_panel_obj = nullptr;
  engine::game_object* state_names_obj = nullptr;
  engine::game_object* stat_info_pop_obj = nullptr;
  engine::game_object* auto_stat_pop_obj = nullptr;
  engine::game_object* auto_stat_btn_obj = nullptr;
  engine::game_object* new_auto_stat = nullptr;
  engine::game_object* stat_help_arrow = nullptr;
  std::array<engine::ui_image*, 4> stat_plus_images{};
  std::array<sprite_script*, 4> stat_plus_sprites{};
  std::array<engine::ui_image*, 4> auto_stat_images{};
  std::array<sprite_script*, 4> auto_stat_sprites{};
  engine::ui_text* stat_total_text = nullptr;
  engine::ui_text* stat_point_text = nullptr;
  engine::ui_text* state_level_text = nullptr;
  engine::ui_text* state_exp_text = nullptr;
  engine::ui_text* state_detail_text = nullptr;
  engine::ui_text* state_name_text = nullptr;
  std::array<engine::ui_text*, 2> friend_name_texts{};
  std::array<engine::ui_text*, 2> friend_atk_texts{};
  std::array<engine::game_object*, 2> friend_armor_marks{};
  std::array<engine::ui_text*, 2> friend_row_names{};

  // The rebirth pop-up.
  engine::game_object* revival_yes_set = nullptr;
  engine::game_object* revival_no_set = nullptr;
  engine::ui_text* revival_reward_gem_1 = nullptr;
  engine::ui_text* revival_reward_gem_2 = nullptr;
  engine::ui_text* revival_reward_gem_3 = nullptr;
  engine::ui_text* revival_gem_text = nullptr;

  // Instance state.
  bool pop_delay_bool = false;
  float p_y = -6;
  float p_z = -8.8f;
  bool press_on = false;
  int press_hp_chk = 0;
  int press_atk_chk = 0;
  int press_cri_chk = 0;
  int press_lucky_chk = 0;
  bool stat_how_ok_bool = false;
  std::string hp_x2;
  std::string damage_x2;
  std::string exp_x2;
  std::string pet_1_string;
  std::string pet_2_string;
  std::string autoplay_speed_string;
  int revival_gem = 0;
  int revival_gem_count = 0;

 private:
  enum class stat_kind { hp, atk, cri, lucky };

  // A menu button's tap: the gate sets the key; the party runs to the spot or the pop-up opens at once.
  void menu_click(std::string_view key, int spot, bool gate_holds);
  void walk_to(int spot);
  bool can_tap() const;
  bool pop_up_shown() const;
  bool at_home() const;
  void open(bool with_events);
  void hide_all_pop_ups();
  void back_key();
  void set_look(const menu_button& b, int look) const;
  void unlock(const menu_button& b, bool open) const;
  void log_event(std::string_view name, void (AnalyticsInit::*event)());
  void set_time_scale(float scale);
  void backdrop_at_hero(bool shown);
  void sound_click() const;
  void sound_open() const;

  engine::routine pop_open_corou();
  engine::routine pop_delay_corou(double seconds);
  engine::routine back_close_delay_corou();

  // The state page.
  void spend(stat_kind kind, int amount);
  void spend_tap(stat_kind kind);
  void press_start(stat_kind kind);
  void press_stop(stat_kind kind);
  int& press_flag(stat_kind kind);
  int& stat_of(stat_kind kind);
  void state_toggle(bool from_battle);
  std::string companion_line(int companion, int slot);
  void companion_state_set(int companion, int slot);
  std::string speaker_name(std::string_view key);
  engine::routine press_corou(stat_kind kind);
  engine::routine help_arrow_corou();
  engine::routine_handle help_arrow_handle_;

  void apply_own_texts();
  std::vector<std::pair<engine::ui_text*, std::string>> own_texts_;
  std::string own_texts_language_ = "-";

  struct back_close {
    const engine::game_object* pop_up;
    engine::button* close;
  };
  // Front first: the first one shown is the one back closes.
  std::vector<back_close> back_closes_;
  bool close_shown_pop_up();

  // The rebirth.
  void revival_apply();
  engine::routine revival_corou();

  game_state& state_;
};
