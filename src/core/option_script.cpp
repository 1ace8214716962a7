/*
 * Turns the taps of an options menu into scene changes and stored switches. Each switch is 0 for
 * on and 1 for off, held both in a field and in the settings store, and a pair of button pictures
 * shows the same state. awake has to run before start, because start passes the stored music
 * switch to set_music, which works on the object looked up in awake. Cloud saves and loads go
 * through a linked script. Which pop-up is open is read from the objects' own visibility, so no
 * separate flag has to be kept in step.
 */
#include "core/option_script.h"

#include "core/cloudsave_script.h"
#include "core/sprite_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/platform/game_service.h"
#include "engine/platform/share_sheet.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"

namespace {

using engine::linked::show;
using engine::linked::shown;

constexpr const char* music_key = "MUSIC_ON_OFF_CHK";
constexpr const char* sound_key = "SOUND_ON_OFF_CHK";
constexpr const char* google_key = "GOOGLE_LOGIN_CHK";

// A stored switch is 0 or 1; anything else reads as on (0).
int read_switch(const engine::settings_store& store, const char* key) {
  // A key that was never written gives 0, so a first start has music and sound on and asks for a
  // sign-in.
  const int value = store.get_int(key, 0);
  if (value != 0 && value != 1) {
    engine::logger::warning(std::string("option_script: ") + key + " = " + std::to_string(value) +
                            " is no switch; read as 0");
    return 0;
  }
  return value;
}

}  // namespace

void option_script::awake() {
  // A link that is already set wins; the tag is searched for only when there is none.
  if (music_obj == nullptr) {
    music_obj = object().owner_scene().find_with_tag("Music_Obj");
  }
}

void option_script::start() {
  const engine::settings_store& store = runtime().store();
  music_on_off_chk = read_switch(store, music_key);
  sound_on_off_chk = read_switch(store, sound_key);
  // The stored sense is inverted here: 0 becomes true (on) and 1 becomes false (off).
  set_music(music_on_off_chk == 0);
  set_sound(sound_on_off_chk == 0);

  // Restoring goes through the click handlers, so every start writes the value back, and a stored
  // 0 also sends a sign-in request.
  google_login_chk = read_switch(store, google_key);
  if (google_login_chk != 0) {
    google_log_out_click();
  } else {
    google_log_in_click();
  }
}

void option_script::music_on_click() {
  set_music(true);
  music_on_off_chk = 0;
  runtime().store().set_int(music_key, 0);
  click_sound();
}

void option_script::music_off_click() {
  set_music(false);
  music_on_off_chk = 1;
  runtime().store().set_int(music_key, 1);
  click_sound();
}

void option_script::sound_on_click() {
  set_sound(true);
  sound_on_off_chk = 0;
  runtime().store().set_int(sound_key, 0);
  click_sound();
}

// Plays no click, unlike the other three switch taps, as the audio source has just been disabled.
void option_script::sound_off_click() {
  set_sound(false);
  sound_on_off_chk = 1;
  runtime().store().set_int(sound_key, 1);
}

void option_script::google_log_in_click() {
  dress_google(true);
  google_login_chk = 0;
  runtime().store().set_int(google_key, 0);
  // A refused sign-in changes nothing here; the next start asks again.
  if (game_service != nullptr) {
    game_service->sign_in();
  }
}

// Only the pictures and the stored wish change; the game service is not called.
void option_script::google_log_out_click() {
  dress_google(false);
  google_login_chk = 1;
  runtime().store().set_int(google_key, 1);
}

void option_script::cloud_save_pop_click() {
  // A signed-out player gets a sign-in request in place of the pop-up. That call sets the wish to
  // 0 whatever the service answers, so the next tap goes on to the save.
  if (google_login_chk != 0) {
    google_log_in_click();
    return;
  }
  click_sound();
  show(cloud_save_pop_obj, true);
  // The result of this save is dropped; cloud_save_click makes a save of its own and is the one
  // that reports failure.
  if (cloudsave_cloudsave_script != nullptr) {
    cloudsave_cloudsave_script->cloud_save();
  }
}

void option_script::cloud_load_pop_click() {
  click_sound();
  show(cloud_load_pop_obj, true);
}

void option_script::cloud_pop_close() {
  click_sound();
  show(cloud_save_pop_obj, false);
  show(cloud_load_pop_obj, false);
}

// The question is closed and the time scale put back to 1 before the save is tried, so both hold
// after a failure too.
void option_script::cloud_save_click() {
  cloud_pop_close();
  runtime().time().set_time_scale(1);
  // A missing script counts as a failed save: the && stops before the call.
  const bool saved = cloudsave_cloudsave_script != nullptr && cloudsave_cloudsave_script->cloud_save();
  if (!saved) {
    // The "saved" pop-up only ever tells the truth.
    engine::logger::error("option_script: cloud save failed: nothing was stored");
    return;
  }
  show(cloud_save_final_pop_obj, true);
  if (cloud_save_final_btn_text != nullptr && option_btn_text != nullptr) {
    cloud_save_final_btn_text->set_text(option_btn_text->text());
  }
  engine::logger::info("cloud_save!!!");
}

// The work runs as a routine because it has to wait between hiding the final pop-up and showing
// the save UI.
void option_script::cloud_save_chk_click() {
  start_routine(cloud_save_chk_corou());
}

engine::routine option_script::cloud_save_chk_corou() {
  if (cloudsave_cloudsave_script != nullptr) {
    cloudsave_cloudsave_script->cloud_save();
  }
  // Hidden before the wait, so the pop-up is gone during the 0.2 seconds and cannot lie over the
  // save UI.
  show(cloud_save_final_pop_obj, false);
  co_await engine::wait_seconds{0.2};
  if (cloudsave_cloudsave_script != nullptr) {
    cloudsave_cloudsave_script->show_save_ui();
  }
}

void option_script::cloud_load_click() {
  // Done before the script is checked, so the time scale returns to 1 even when no load can start.
  runtime().time().set_time_scale(1);
  engine::logger::info("cloud_load!!!");
  if (cloudsave_cloudsave_script != nullptr) {
    cloudsave_cloudsave_script->cloud_load();
  }
}

bool option_script::inner_panel_open() const {
  return shown(cloud_save_pop_obj) || shown(cloud_load_pop_obj) || shown(cloud_save_final_pop_obj) ||
         shown(language_panel);
}

void option_script::inner_panel_back() {
  // The cloud pop-ups lie over the flags.
  if (shown(cloud_save_final_pop_obj)) {
    // Back on the final pop-up runs the whole confirm path: another save, the pop-up hidden, then
    // the save UI.
    cloud_save_chk_click();
  } else if (shown(cloud_save_pop_obj) || shown(cloud_load_pop_obj)) {
    cloud_pop_close();
  } else {
    // Reached whenever no cloud pop-up is shown, even if the language panel is closed too;
    // inner_panel_open tells the two cases apart.
    show(language_panel, false);
  }
}

// Hides the panels silently: no click, no save and no save UI, unlike inner_panel_back.
void option_script::inner_panels_close() {
  show(cloud_save_pop_obj, false);
  show(cloud_load_pop_obj, false);
  show(cloud_save_final_pop_obj, false);
  show(language_panel, false);
}

void option_script::google_api_ranking_show() {
  if (game_service != nullptr) {
    game_service->show_leaderboard();
  }
}

void option_script::google_api_archive_show() {
  if (game_service != nullptr) {
    game_service->show_achievements();
  }
}

void option_script::share_btn_click() {
  start_routine(share_start());
}

engine::routine option_script::share_start() {
  co_await engine::end_of_frame{};
  // The subject follows the language at the moment of sharing.
  const std::string subject =
      localization::text_script::language_string == "KOREA" ? std::string("할도의 모험") : share_title;
  if (share_sheet != nullptr) {
    share_sheet->share_text(subject, store_address, "Share");
  }
}

// Applies a state without recording it, which lets start use it for a value just read; the click
// handlers do the storing.
void option_script::set_music(bool on) {
  for (engine::game_object* music : {music_obj, BattleMusic, BoosMusic, SadMusic}) {
    show(music, on);
  }
  dress_music(on);
}

void option_script::set_sound(bool on) {
  if (sound_manager_AudioSource != nullptr) {
    sound_manager_AudioSource->set_enabled(on);
  }
  dress_sound(on);
}

void option_script::dress_music(bool on) {
  dress_pair(option_btn_music_sound_sprite_script, option_btn_music_on_Image, option_btn_music_off_Image, on);
}

void option_script::dress_sound(bool on) {
  dress_pair(option_btn_music_sound_sprite_script, option_btn_sound_on_Image, option_btn_sound_off_Image, on);
}

void option_script::dress_google(bool on) {
  dress_pair(option_btn_google_cloud_sprite_script, option_btn_google_on_Image, option_btn_google_off_Image,
             on);
}

void option_script::dress_pair(sprite_script* holder, engine::ui_image* on_image, engine::ui_image* off_image,
                               bool on) {
  if (holder == nullptr) {
    return;
  }
  // Both pictures are fetched before either image is touched, so a holder that lacks one leaves
  // the pair as it was instead of half changed.
  const std::string* chosen = holder->sprite_at(1);
  const std::string* other = holder->sprite_at(0);
  if (chosen == nullptr || other == nullptr) {
    return;
  }
  // With on true, the on image gets picture 1 and the off image picture 0; with on false they
  // swap. Either image may be missing without stopping the other.
  if (on_image != nullptr) {
    on_image->set_sprite(on ? *chosen : *other);
  }
  if (off_image != nullptr) {
    off_image->set_sprite(on ? *other : *chosen);
  }
}

void option_script::click_sound() {
  if (sound != nullptr) {
    sound->score_up_play();
  }
}
