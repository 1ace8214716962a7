#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DisablePopUpController.h"
#include "core/game_state.h"
#include "engine/behaviour.h"
#include "engine/logger.h"
#include "engine/routine.h"
#include "engine/vec.h"
#include "story/scene_end_table.h"
#include "story/story_step.h"

struct game_state;
class armor_script;
class battle_ui_script;
class effect_script;
class game_manager;
class gold_get_script;
class monster_script;
class npc_script;
class player_act;
class sprite_script;
class summon_script;
class sword_script;

namespace engine {
class audio_source;
class game_object;
class sprite_renderer;
class skeleton_animation;
class typewriter;
class ui_image;
class ui_text;
}  // namespace engine

namespace localization {
class text_script;
}

// The story engine: the scenes of cleared stages and the prologue, the dialogue pop-up, the unlock info
// panel and the tutorial arrow. Every step of every scene runs on this object (run_step).
class event_script : public engine::behaviour {
 public:
  explicit event_script(game_state& state) : state_(state) {}

  // Auto-skip is on for the running scene.
  static inline bool auto_skip_bool = false;
  // The dialogue layer sent an active summon away; the next stage brings it back.
  static inline bool event_sommon_hide_bool = false;

  // Managers.
  summon_script* summon_manager_summon_script = nullptr;
  sword_script* sword_manager_sword_script = nullptr;
  armor_script* armor_manager_armor_script = nullptr;
  monster_script* monster_monster_script = nullptr;
  localization::text_script* text_manager_text_script = nullptr;
  gold_get_script* get_set_gold_get_script = nullptr;
  npc_script* npc_npc_script = nullptr;
  ::game_manager* game_manager_game_manager = nullptr;
  effect_script* effect_manager_effect_script = nullptr;
  player_act* player_obj_player_act = nullptr;

  // The dialogue pop-up.
  engine::game_object* event_pop_obj = nullptr;
  engine::game_object* event_pop_left = nullptr;
  engine::ui_text* event_text_left = nullptr;
  engine::typewriter* left_typewriter = nullptr;
  engine::game_object* event_pop_right = nullptr;
  engine::ui_text* event_text_right = nullptr;
  engine::typewriter* right_typewriter = nullptr;
  engine::ui_text* event_text_left_name_text = nullptr;
  engine::ui_text* event_text_right_name_text = nullptr;
  engine::game_object* event_bottom_black_bg_obj = nullptr;
  engine::game_object* event_next_btn = nullptr;
  engine::ui_text* skip_text = nullptr;
  engine::game_object* home_pop_wait_obj = nullptr;
  engine::game_object* end_text_set = nullptr;

  // The unlock info panel.
  int event_info_y_pos = 0;
  engine::game_object* event_info_set_obj = nullptr;
  engine::ui_text* info_text_1 = nullptr;
  engine::ui_text* info_text_2 = nullptr;
  engine::ui_image* info_icon_Image = nullptr;
  sprite_script* info_icon_sprite_script = nullptr;
  engine::ui_image* info_icon_pet_Image = nullptr;
  sprite_script* info_icon_pet_sprite_script = nullptr;
  engine::ui_image* info_icon_armor_Image = nullptr;
  sprite_script* info_icon_armor_sprite_script = nullptr;

  // The home screen's new marks.
  engine::game_object* new_blacksmit = nullptr;
  engine::game_object* new_shop = nullptr;
  engine::game_object* new_item = nullptr;
  engine::game_object* new_revival = nullptr;
  engine::game_object* new_dungeon = nullptr;
  engine::game_object* new_achive = nullptr;
  engine::game_object* new_cloth = nullptr;
  engine::game_object* new_summon = nullptr;
  engine::game_object* new_mammon = nullptr;
  engine::game_object* new_lilith = nullptr;

  // The tutorial overlay the arrow reads.
  engine::game_object* tutorial_box_1_obj = nullptr;
  engine::game_object* tutorial_box_2_obj = nullptr;
  engine::game_object* tutorial_box_3_obj = nullptr;
  engine::game_object* tutorial_arrow_obj = nullptr;

  // The prologue's lesson overlay: the command the player is to tap.
  engine::ui_image* command_now_tutorial_Image = nullptr;
  sprite_script* command_now_tutorial_sprite_script = nullptr;
  // The black story screen.
  engine::ui_text* intro_all_black_text_Text = nullptr;
  engine::game_object* intro_all_black_obj = nullptr;
  engine::game_object* intro_all_black_next_btn_obj = nullptr;
  engine::ui_image* intro_all_black_Image = nullptr;
  // The dreams' dark backdrop.
  engine::sprite_renderer* bg_black_dream_SpriteRenderer = nullptr;
  engine::audio_source* battle_music_AudioSource = nullptr;
  engine::audio_source* house_music_AudioSource = nullptr;
  // The scrolling background, back at x 0 for the first stage.
  engine::game_object* bg_obj = nullptr;
  // The battle bars, whose lesson flags the prologue drives.
  battle_ui_script* battle_ui_battle_ui_script = nullptr;

  engine::game_object* friend_2_obj = nullptr;
  engine::game_object* friend_4_obj = nullptr;
  // Shown from the prologue's rebirth scene on, in later sessions too.
  engine::game_object* Life = nullptr;

  int talk_step = 0;
  int talk_total = 0;
  int all_black_step_chk = 0;

  // The shared waits, made when the object starts.
  engine::wait_seconds talk_delay{};
  engine::wait_seconds wait_003{};
  engine::wait_seconds wait_talk_delay{};
  engine::wait_seconds wait_talk_delay_2{};

  // Where the panel rests after start-up, shows, and is put away.
  static constexpr int info_rest_y = 650;
  static constexpr int info_shown_y = 60;
  static constexpr int info_away_y = 450;
  static constexpr int info_rush_away_y = 400;
  // The boxes' places.
  static constexpr float left_rest_x = -130;
  static constexpr float left_centre_x = -30;
  static constexpr float box_down_y = 250;
  static constexpr float box_up_y = 320;

  void start() override;
  // The menu-unlock flags: once the prologue is done they follow the stage reached; a flag once set
  // stays set.
  void update() override {
    DisablePopUpController* c = DisablePopUpController::Instance;
    const int stage = state_.stage_num;
    if (c == nullptr || state_.intro_chk != 100 || stage < 2) {
      return;
    }
    c->BlacSmithCheck = true;
    c->ItemCheck = c->ItemCheck || stage >= 4;
    c->ShopCheck = c->ShopCheck || stage >= 6;
    c->ArcihveCheck = c->ArcihveCheck || stage >= 11;
    c->DungeanCheck = c->DungeanCheck || stage >= 14;
    c->SummonCheck = c->SummonCheck || stage >= 20;
  }
  // The panel eases toward its target height.
  void fixed_update(float step) override;

  // The links left unset when the scene was built.
  std::vector<std::string> missing_links() const;

  void LoadLifeState();
  void SaveLifeState(bool isActive);

  // Scene choice and advance.
  // After a boss: plays the stage's scene, or moves on to the next stage when none is due.
  void event_chk();
  // The next button: one step on, or the scene's end after its last step.
  void event_ok_btn_click();

  // The dialogue pop-up.
  void event_pop_open();
  void pop_left_on();
  void pop_right_on();
  void pop_left_pos_x_center();
  void pop_left_up();
  void pop_left_down();
  void pop_right_up();
  void pop_right_down();
  void event_next_btn_open();
  // The countdown of the button-show it was started for; a later show, a press or the stop button
  // retires it, and it then ends without a word.
  engine::routine skip_time_go_corou(std::uint64_t show);
  void event_skip_stop();

  // The end of a scene.
  engine::routine event_end();

  // The panel's texts.
  void set_text_blacksmith_open();
  void set_text_pet_heal_open();
  void set_text_treasure_open();
  void set_text_pet_magic_open();
  void set_text_shop_open();
  void set_text_join_robin();
  void set_text_archive_open();
  void set_text_join_duncan();
  void set_text_dungeon_open();
  void set_text_join_aron();
  void set_text_summon_open();
  void set_text_join_kundu();
  void set_text_join_elisha();
  void set_text_cloth_open();
  void set_text_stage_no_delay();
  // The rush: the panel for 2.2 s.
  void stage_no_delay();
  engine::routine stage_no_delay_corou();
  engine::routine tutorial_arrow_start();

  // Runs one step of a scene; routine_name keys its lines. Its first slice runs inside the call that
  // starts it; nothing it starts is awaited.
  engine::routine run_step(story::step s, std::string routine_name);

  // The prologue: its five entries, the black story screen's page and button, and its middle fade.
  void intro_1_start();
  void intro_2_start();
  void big_attack_info();
  void intro_3_player_die_start();
  void intro_5_village();
  engine::routine prologue_4();
  void intro_all_black_hide_btn_click();
  engine::routine all_black_bg_intro_2();

  // Black screens, dreams and fades: each runs by itself once started.
  engine::routine all_black_bg_show();
  engine::routine all_black_bg_hide();
  engine::routine all_black_bg_hide_revival();
  void all_black_bg_hide_revival_void();
  engine::routine battle_music_volume_off();
  // 1 starts the dream, 2 ends it, anything else does nothing.
  void dream_duncan(int step);
  void dream_duncan_elisha(int step);
  void dream_robin(int step);
  void dream_kundu(int step);
  engine::routine dream_duncan_start_corou();
  engine::routine dream_duncan_end_corou();
  engine::routine dream_duncan_elisha_start_corou();
  engine::routine dream_duncan_elisha_end_corou();
  engine::routine dream_robin_start_corou();
  engine::routine dream_robin_end_corou();
  engine::routine dream_kundu_start_corou();
  engine::routine dream_kundu_end_corou();
  engine::routine dunacn_hide_corou();
  engine::routine kundu_hide_corou();

  // Starts a scene of total steps at step 1 (the prologue's entries too).
  void begin_scene(int total);
  // How many times this scene's end has started: 0 or 1 (a scene ends once).
  int scene_end_count() const { return scene_end_count_; }

 private:
  void start_stage_step(int k);
  void start_prologue_step(int part, int k);
  void open_prologue_scene(int part, int total, std::string_view log_line, float bar_y);
  void set_bottom_bar_y(float y);
  engine::routine dream_corou(std::string_view first, std::string_view second, bool start, bool elisha_back);
  engine::routine figure_fade_corou(std::string_view figure);
  void dream_switch(int step, engine::routine (event_script::*start)(),
                    engine::routine (event_script::*end)());
  void clear_lines();
  void set_figure_alpha(std::string_view figure, float alpha);
  void set_panel_texts(std::string_view setter);
  void set_panel_text(engine::ui_text* label, std::string_view key) const;
  void set_icon(story::info_icon which, int index);
  void hide_icons();
  engine::game_object* mark_object(story::end::mark m) const;
  void run_panel_setter(story::end::panel p);
  void run_end_action(const story::end::action& a);
  void companion_flag_set(int companion, int value, bool show);
  void run_op(const story::op& o, const std::string& routine_name);
  void run_fade_op(const story::op& o);               // event_script_fade_ops.cpp
  void run_shared_line_op(const story::line_all& o);  // event_script_shared_line.cpp
  engine::ui_text* line_text(story::side box) const;
  engine::ui_text* name_text(story::side box) const;
  engine::typewriter* typewriter_of(story::side box) const;
  engine::game_object* figure(std::string_view name) const;
  engine::skeleton_animation* skeleton(std::string_view name) const;
  void set_box_x(engine::game_object* box, float x);
  void set_box_y(engine::game_object* box, float y);

  game_state& state_;
  // Grows with every button-show, press and stop; a countdown runs only while it holds its show's value.
  std::uint64_t skip_generation_ = 0;
  int scene_end_count_ = 0;
};
