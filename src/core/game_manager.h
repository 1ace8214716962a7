#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/boost_timers.h"
#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class sword_script;
class blacksmith_script;
class shop_script;
class battle_ui_script;
class player_act;
class home_ui_script;
class gold_get_script;
class sound_script;
class PlayerHP;
class monster_script;

namespace localization {
class text_script;
}

namespace engine {
class game_object;
class ui_image;
class ui_text;
namespace platform {
class clock;
class haptics;
}  // namespace platform
}  // namespace engine

// The game manager: loads the game state when the play scene starts, saves it when the application
// pauses, loses focus or quits, runs the timed boosts and bonuses, and keeps the derived state fresh.
class game_manager : public engine::behaviour {
 public:
  explicit game_manager(game_state& state) : state_(state) {}

  // Start-up and loading.
  void start() override;
  void DisableButton();
  void EnableButton();

  // Saving and the application's events.
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_application_quit() override;
  // A reset's store is open again once this scene goes.
  void on_destroy() override;
  void game_save();
  void game_quit();

  // Time away, timed boosts and bonuses.
  void game_comeback_chk();
  void x2_time_go();
  void x2_time_go_start();
  void bonus_time_go_1();
  void bonus_time_go_2();
  void bonus_time_go();
  void bonus_time_go_2_start();
  void bonus_pop_open(int n);
  void bonus_pop_close();
  void blacksmith_make_time_go();
  // "m:ss" of a timer's time left.
  static std::string time_left_text(std::int64_t seconds_left);

  // Dark items, weapon level limits and the refresh chain.
  void dark_item_set();
  void sword_limit_set();
  void player_state_set();
  void get_total_set();

  // The test panel.
  void test_btn_on_off();
  void event_reset();
  void all_delete();
  void all_delete_intro_skip();
  void test_stage_plus();
  void test_stage_minus();
  void test_friend_show();

  // Short number texts, into the game state's number_string and number_string_2.
  void number_string_convert(const engine::decimal& amount);
  void number_string_convert_2(const engine::decimal& amount);

  // The combo command input: taps and arrow keys turned into matches and misses, and the boss's
  // command attack.
  void update() override;
  void fixed_update(float step) override;
  void left_tab();
  void right_tab();
  void command_match();
  void combo_max_chk();
  void miss_func();
  void first_command_roll();
  void command_re_set();
  void command_attack_command_set();
  void command_success();

  // One slot of the command bars.
  static constexpr float command_slot = 74.0f;
  static constexpr int command_pairs = 6;
  // The first local x of the icons of the left bar; the right bar mirrors it.
  static float command_icon_x(int index) { return -100.0f - command_slot * static_cast<float>(index); }

  monster_script* monster = nullptr;
  engine::platform::haptics* haptics = nullptr;
  engine::game_object* event_pop_obj = nullptr;
  engine::game_object* command_set_1_obj = nullptr;
  engine::game_object* command_set_2_obj = nullptr;
  std::array<engine::game_object*, command_pairs> command_1_icons{};
  std::array<engine::game_object*, command_pairs> command_2_icons{};
  // The current side: sprites 3, 7 and 11 for left, right and either side.
  engine::ui_image* command_now_Image_1 = nullptr;
  std::vector<std::string> command_now_sprites;
  engine::game_object* command_hide_1_obj = nullptr;
  engine::game_object* command_hide_2_obj = nullptr;
  engine::game_object* command_hide_3_obj = nullptr;
  engine::ui_text* text_Text = nullptr;
  // Arrow sprites 0 and 1: the side to answer; 3 and 4: shown at lay-out and once answered.
  std::array<engine::ui_image*, command_pairs> command_attack_Image{};
  std::vector<std::string> command_attack_sprites;
  std::array<engine::ui_image*, command_pairs> command_attack_effect_Image{};
  std::vector<std::string> command_attack_effect_sprites;
  std::array<int, command_pairs> command_attack_what{};
  bool command_input_delay = false;
  engine::wait_seconds command_attack_flash_step{0.003};

  // Links to the other managers, bound when the scene is built.
  sword_script* sword = nullptr;
  blacksmith_script* blacksmith = nullptr;
  shop_script* shop = nullptr;
  localization::text_script* text = nullptr;
  battle_ui_script* battle_ui = nullptr;
  player_act* player = nullptr;
  home_ui_script* home_ui = nullptr;
  gold_get_script* gold_get = nullptr;
  sound_script* sound = nullptr;
  PlayerHP* hearts = nullptr;

  // Objects of the scene.
  engine::game_object* bg_all_black_obj = nullptr;
  engine::game_object* top_x2_obj = nullptr;
  engine::game_object* shop_ad_atk_btn_obj = nullptr;
  engine::game_object* bonus_ad_atk_btn_obj = nullptr;
  engine::game_object* bonus_ad_atk_btn_obj_2 = nullptr;
  engine::game_object* bonus_pop = nullptr;
  engine::game_object* HealtButton = nullptr;
  engine::game_object* test_btn_set = nullptr;

  engine::ui_image* bg_all_black_Image = nullptr;
  engine::ui_text* top_x2_text = nullptr;
  engine::ui_text* shop_x2_text = nullptr;
  engine::ui_text* shop_bonus_text = nullptr;
  engine::ui_text* shop_bonus_text_2 = nullptr;
  engine::ui_text* bonus_gold_text = nullptr;
  engine::ui_text* bonus_iron_text = nullptr;
  engine::ui_text* bonus_gem_text = nullptr;
  engine::ui_text* blacksmith_maje_time_text_home = nullptr;

  // The device's local clock; close times and time away are measured with it.
  const engine::platform::clock* clock = nullptr;

  boost_timers timers;
  std::int64_t bonus_gold = 0;
  std::int64_t bonus_iron = 0;
  std::int64_t bonus_gem = 0;
  std::string gold_total_string;
  std::string iron_total_string;
  std::string player_now_exp_string;
  bool AutoPlayRef = false;
  float auto_play_sec_ref = 0;
  int test_friend_step = 0;
  // A test-panel reset waits for its reload: nothing may be saved over the emptied store meanwhile.
  bool reset_pending = false;
  // From a reset (the test panel's, or a cloud load once its snapshot is stored) until the reload: no
  // save, and nothing else writes the store either.
  void hold_store_for_reset();

  engine::wait_seconds command_delay{0};
  engine::wait_seconds short_step{0};

  // Told the name of each step of the refresh chain as it runs (diagnostics and tests).
  std::function<void(std::string_view)> refresh_observer;

 private:
  const engine::platform::clock& local_clock() const;
  void read_close_time();
  void load_state();
  void start_x2_routines();
  void start_bonus_routine();
  void start_bonus_routine_2();
  void refresh_step(std::string_view name);
  void reload_after_reset();

  engine::routine bg_black_fade_corou();
  engine::routine x2_time_corou();
  engine::routine x2_wait_time_corou();
  engine::routine bonus_time_corou();
  engine::routine bonus_time_corou_2();
  engine::routine all_delete_corou();
  void tap(int side);
  engine::routine command_input_delay_corou();
  engine::routine command_roll_corou();
  engine::routine command_attack_corou();
  engine::routine command_attack_flash_corou(int index);

  game_state& state_;
  engine::routine_handle x2_effect_routine_;
  engine::routine_handle x2_wait_routine_;
  engine::routine_handle bonus_routine_;
  engine::routine_handle bonus_routine_2_;
};
