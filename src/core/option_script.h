#pragma once

#include <string>

#include "engine/behaviour.h"

class cloudsave_script;
class sound_script;
class sprite_script;

namespace engine {
class audio_source;
class game_object;
class ui_image;
class ui_text;
namespace platform {
class game_service;
class share_sheet;
}  // namespace platform
}  // namespace engine

// The options menu: music and sound switches, the game-service sign-in, the cloud save and load
// pop-ups, the leaderboard and achievement screens, and sharing the game.
class option_script : public engine::behaviour {
 public:
  // 0 the player wants to be signed in, 1 signed out by the player. Outlives the scene.
  static inline int google_login_chk = 0;

  int music_on_off_chk = 0;  // 0 music on, 1 off
  int sound_on_off_chk = 0;  // 0 sound on, 1 off

  engine::game_object* music_obj = nullptr;  // found by its tag when the behaviour wakes
  engine::game_object* BattleMusic = nullptr;
  engine::game_object* BoosMusic = nullptr;
  engine::game_object* SadMusic = nullptr;
  engine::audio_source* sound_manager_AudioSource = nullptr;
  sound_script* sound = nullptr;

  // Picture 1 marks the chosen button of a pair, picture 0 the other.
  sprite_script* option_btn_music_sound_sprite_script = nullptr;
  engine::ui_image* option_btn_music_on_Image = nullptr;
  engine::ui_image* option_btn_music_off_Image = nullptr;
  engine::ui_image* option_btn_sound_on_Image = nullptr;
  engine::ui_image* option_btn_sound_off_Image = nullptr;
  sprite_script* option_btn_google_cloud_sprite_script = nullptr;
  engine::ui_image* option_btn_google_on_Image = nullptr;
  engine::ui_image* option_btn_google_off_Image = nullptr;

  engine::game_object* cloud_save_pop_obj = nullptr;
  engine::game_object* cloud_load_pop_obj = nullptr;
  engine::game_object* cloud_save_final_pop_obj = nullptr;
  engine::ui_text* cloud_save_final_btn_text = nullptr;
  engine::ui_text* option_btn_text = nullptr;
  cloudsave_script* cloudsave_cloudsave_script = nullptr;
  engine::game_object* language_panel = nullptr;

  engine::platform::game_service* game_service = nullptr;
  engine::platform::share_sheet* share_sheet = nullptr;
  // What a share sends: the subject outside Korean, and the game's store address as the text.
  std::string share_title = "Haldo's Adventure";
  std::string store_address = "https://haldo.example.org/";

  void awake() override;
  void start() override;

  void music_on_click();
  void music_off_click();
  void sound_on_click();
  void sound_off_click();
  void google_log_in_click();
  void google_log_out_click();
  void cloud_save_pop_click();
  void cloud_load_pop_click();
  void cloud_pop_close();
  void cloud_save_click();
  void cloud_save_chk_click();
  void cloud_load_click();
  // The cloud questions and the language flags open over the options and belong to them: back closes
  // the open one first, as its own answer or close would, and closing the options closes them all.
  bool inner_panel_open() const;
  void inner_panel_back();
  void inner_panels_close();
  void google_api_ranking_show();
  void google_api_archive_show();
  void share_btn_click();

 private:
  void set_music(bool on);
  void set_sound(bool on);
  void dress_music(bool on);
  void dress_sound(bool on);
  void dress_google(bool on);
  void dress_pair(sprite_script* holder, engine::ui_image* on_image, engine::ui_image* off_image, bool on);
  void click_sound();
  engine::routine cloud_save_chk_corou();
  engine::routine share_start();
};
