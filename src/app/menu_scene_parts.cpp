#include "app/menu_scene_parts.h"

#include <functional>
#include <string>

#include "app/scene_nodes.h"
#include "battle/player_act.h"
#include "core/AutoBackHome.h"
#include "core/DisablePopUpController.h"
#include "core/HomeOrContinueUI.h"
#include "core/TutorialBugFixForButtons.h"
#include "core/VersionController.h"
#include "core/btn_script.h"
#include "core/cloudsave_script.h"
#include "core/game_manager.h"
#include "core/option_script.h"
#include "core/sprite_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/platform/platform_services.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "home/home_ui_script.h"

namespace app {

namespace {

engine::game_object& panel(engine::scene& s, std::string name, engine::game_object* parent, engine::vec3 at,
                           engine::vec2 size, bool shown, engine::color tint = {0.15f, 0.17f, 0.22f, 0.95f}) {
  engine::game_object& object = node(s, std::move(name), parent, at, size, shown);
  engine::ui_image& backdrop = object.add_component<engine::ui_image>();
  backdrop.set_color(tint);
  // A pop-up catches the pointer so the screen under it does not take clicks meant for it.
  backdrop.set_blocks_pointer(true);
  return object;
}

engine::ui_text& label(engine::scene& s, std::string name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, std::string text, int font_size = 26) {
  engine::game_object& object = s.create_object(std::move(name), parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  engine::ui_text& t = object.add_component<engine::ui_text>();
  t.set_text(text);
  t.set_font_size(font_size);
  t.set_alignment(engine::text_alignment::middle_center);
  return t;
}

// A pressable picture with a caption, shrinking while it is held.
engine::game_object& button(engine::scene& s, std::string name, engine::game_object* parent, engine::vec3 at,
                            std::string caption, std::string operation, std::function<void()> call,
                            engine::vec2 size = {200, 80}) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  object.add_component<engine::ui_image>().set_sprite(name);
  engine::button& b = object.add_component<engine::button>();
  b.add_listener(std::move(operation), std::move(call));
  btn_script& press = object.add_component<btn_script>();
  b.add_pointer_down("mouse_down", [&press] { press.mouse_down(); });
  b.add_pointer_up("mouse_up", [&press] { press.mouse_up(); });
  label(s, name + "_label", &object, {0, 0, -1}, size, std::move(caption), 24);
  return object;
}

void build_options(engine::scene& s, engine::game_object& canvas, game_state& state,
                   engine::platform::platform_services& platform) {
  engine::game_object& manager = s.create_object("option_manager");
  option_script& options = manager.add_component<option_script>();
  options.game_service = &platform.game_service();
  options.share_sheet = &platform.share_sheet();
  options.option_btn_music_sound_sprite_script =
      &manager.add_component<sprite_script>(std::vector<std::string>{"option_btn_off", "option_btn_on"});
  options.option_btn_google_cloud_sprite_script = &manager.add_component<sprite_script>(
      std::vector<std::string>{"option_google_off", "option_google_on"});

  engine::game_object& cloud = s.create_object("cloudsave");
  cloudsave_script& cloudsave = cloud.add_component<cloudsave_script>(state);
  cloudsave.cloud_store = &platform.cloud_store();
  options.cloudsave_cloudsave_script = &cloudsave;

  // Hidden until its button opens it; the version check runs when it is first shown.
  engine::game_object& pop = panel(s, "option_pop", &canvas, {0, 0, -20}, {640, 1000}, false);
  label(s, "option_title_text", &pop, {0, 440, -1}, {600, 80}, "OPTIONS", 40);
  engine::game_object* p = &pop;
  const auto on_options = [&options](void (option_script::*call)()) {
    return [&options, call] { (options.*call)(); };
  };
  label(s, "option_music_text", p, {-200, 330, -1}, {180, 70}, "Music");
  options.option_btn_music_on_Image =
      button(s, "option_btn_music_on", p, {20, 330, -1}, "ON", "music_on_click",
             on_options(&option_script::music_on_click), {160, 70})
          .get_component<engine::ui_image>();
  options.option_btn_music_off_Image =
      button(s, "option_btn_music_off", p, {200, 330, -1}, "OFF", "music_off_click",
             on_options(&option_script::music_off_click), {160, 70})
          .get_component<engine::ui_image>();
  label(s, "option_sound_text", p, {-200, 240, -1}, {180, 70}, "Sound");
  options.option_btn_sound_on_Image =
      button(s, "option_btn_sound_on", p, {20, 240, -1}, "ON", "sound_on_click",
             on_options(&option_script::sound_on_click), {160, 70})
          .get_component<engine::ui_image>();
  options.option_btn_sound_off_Image =
      button(s, "option_btn_sound_off", p, {200, 240, -1}, "OFF", "sound_off_click",
             on_options(&option_script::sound_off_click), {160, 70})
          .get_component<engine::ui_image>();
  label(s, "option_google_text", p, {-200, 150, -1}, {180, 70}, "Sign-in");
  options.option_btn_google_on_Image =
      button(s, "option_btn_google_on", p, {20, 150, -1}, "ON", "google_log_in_click",
             on_options(&option_script::google_log_in_click), {160, 70})
          .get_component<engine::ui_image>();
  options.option_btn_google_off_Image =
      button(s, "option_btn_google_off", p, {200, 150, -1}, "OFF", "google_log_out_click",
             on_options(&option_script::google_log_out_click), {160, 70})
          .get_component<engine::ui_image>();

  button(s, "cloud_save_pop_btn", p, {-150, 40, -1}, "Cloud save", "cloud_save_pop_click",
         on_options(&option_script::cloud_save_pop_click), {260, 80});
  button(s, "cloud_load_pop_btn", p, {150, 40, -1}, "Cloud load", "cloud_load_pop_click",
         on_options(&option_script::cloud_load_pop_click), {260, 80});
  button(s, "ranking_btn", p, {-150, -70, -1}, "Ranking", "google_api_ranking_show",
         on_options(&option_script::google_api_ranking_show), {260, 80});
  button(s, "achievement_btn", p, {150, -70, -1}, "Achievements", "google_api_archive_show",
         on_options(&option_script::google_api_archive_show), {260, 80});
  button(s, "share_btn", p, {-150, -180, -1}, "Share", "share_btn_click",
         on_options(&option_script::share_btn_click), {260, 80});

  VersionController& version = pop.add_component<VersionController>();
  version.http = &platform.version_check();
  version.browser = &platform.browser();
  version.versionInfoUrl = platform.version_check().address();
  version.current_version = std::string(platform.app_info().version_text());
  version.storeversionText = &label(s, "storeversionText", p, {0, -280, -1}, {600, 40}, "", 22);
  version.currentversionText = &label(s, "currentversionText", p, {0, -320, -1}, {600, 40},
                                      "Current version: " + version.current_version, 22);
  // Shown text from the network is never read as markup.
  version.storeversionText->set_supports_rich_text(false);
  version.updatePopup = &panel(s, "updatePopup", p, {0, 0, -5}, {500, 300}, false);
  button(s, "update_store_btn", version.updatePopup, {0, -60, -1}, "Update", "OpenStorePage",
         [&version] { version.OpenStorePage(); });

  // The language flags are part of the options: this opens and closes them, and they close with them.
  engine::game_object* languages = s.find_checked("language_panel");
  if (languages != nullptr) {
    button(s, "option_language_btn", p, {150, -180, -1}, "Language", "language_panel_open",
           [languages] { languages->set_active(!languages->active_self()); }, {260, 80});
  }
  // The home screen owns the one open pop-up: the options open and close through it, and the language
  // flags close with them. Above the tap buttons, which stand just below the panel.
  home_ui_script* home = s.find_behaviour<home_ui_script>();
  engine::game_object& close = button(s, "option_close_btn", p, {0, -385, -1}, "", "option_pop_close",
                                      [home, languages] {
                                        if (languages != nullptr) {
                                          languages->set_active(false);
                                        }
                                        if (home != nullptr) {
                                          home->option_pop_close();
                                        }
                                      },
                                      {240, 80});
  options.option_btn_text = &label(s, "option_btn_text", &close, {0, 0, -2}, {240, 80}, "OK");
  button(s, "option_open_btn", &canvas, {290, 580, -10}, "Options", "option_click",
         [home] {
           if (home != nullptr) {
             home->option_click();
           }
         },
         {120, 70});

  // The cloud pop-ups, over the options.
  options.cloud_save_pop_obj = &panel(s, "cloud_save_pop_obj", &canvas, {0, 0, -30}, {560, 360}, false);
  label(s, "cloud_save_pop_text", options.cloud_save_pop_obj, {0, 80, -1}, {520, 120},
        "Save your progress to the cloud?\nThe saved copy is replaced.");
  button(s, "cloud_save_btn", options.cloud_save_pop_obj, {-120, -100, -1}, "Save", "cloud_save_click",
         on_options(&option_script::cloud_save_click));
  button(s, "cloud_save_cancel_btn", options.cloud_save_pop_obj, {120, -100, -1}, "Cancel", "cloud_pop_close",
         on_options(&option_script::cloud_pop_close));
  options.cloud_load_pop_obj = &panel(s, "cloud_load_pop_obj", &canvas, {0, 0, -30}, {560, 360}, false);
  label(s, "cloud_load_pop_text", options.cloud_load_pop_obj, {0, 80, -1}, {520, 120},
        "Load the cloud copy?\nThe game restarts with it.");
  button(s, "cloud_load_btn", options.cloud_load_pop_obj, {-120, -100, -1}, "Load", "cloud_load_click",
         on_options(&option_script::cloud_load_click));
  button(s, "cloud_load_cancel_btn", options.cloud_load_pop_obj, {120, -100, -1}, "Cancel", "cloud_pop_close",
         on_options(&option_script::cloud_pop_close));
  options.cloud_save_final_pop_obj =
      &panel(s, "cloud_save_final_pop_obj", &canvas, {0, 0, -30}, {560, 300}, false);
  label(s, "cloud_save_final_text", options.cloud_save_final_pop_obj, {0, 60, -1}, {520, 80}, "Saved.");
  engine::game_object& final_button =
      button(s, "cloud_save_final_btn", options.cloud_save_final_pop_obj, {0, -80, -1}, "",
             "cloud_save_chk_click", on_options(&option_script::cloud_save_chk_click));
  options.cloud_save_final_btn_text =
      &label(s, "cloud_save_final_btn_text", &final_button, {0, 0, -2}, {200, 80}, "");
}

// The new-stage pop-up's six menu entries, closed and open. The pop-up itself, with its buttons, belongs
// to the background that shows it; the entries move into it when the links are bound.
void build_unlock_looks(engine::scene& s, engine::game_object& canvas, const game_state& state) {
  engine::game_object& pop = s.create_object("home_or_continue_entries", &canvas);
  engine::game_object& host = s.create_object("HomeOrContinueUI");
  HomeOrContinueUI& looks = host.add_component<HomeOrContinueUI>(state);
  struct entry {
    const char* name;
    engine::game_object** one;
    engine::game_object** two;
  };
  const entry entries[] = {
      {"BlackSmith", &looks.BlackSmith_One, &looks.BlackSmith_Two},
      {"Summon", &looks.Summon_One, &looks.Summon_Two},
      {"Shop", &looks.Shop_One, &looks.Shop_Two},
      {"Item", &looks.Item_One, &looks.Item_Two},
      {"Achieve", &looks.Achieve_One, &looks.Achieve_Two},
      {"Dungeon", &looks.Dungeon_One, &looks.Dungeon_Two},
  };
  float x = -200;
  for (const entry& e : entries) {
    const std::string name = e.name;
    const engine::vec3 at{x, 100, -1};
    *e.one = &panel(s, name + "_One", &pop, at, {180, 120}, true, {0.3f, 0.3f, 0.3f, 1});
    label(s, name + "_One_text", *e.one, {0, 0, -1}, {180, 120}, name + "\n(locked)", 22);
    *e.two = &panel(s, name + "_Two", &pop, at, {180, 120}, false, {0.3f, 0.5f, 0.3f, 1});
    label(s, name + "_Two_text", *e.two, {0, 0, -1}, {180, 120}, name, 22);
    x = x >= 200 ? -200 : x + 200;
  }
  // Two rows of three.
  for (int i = 3; i < 6; ++i) {
    for (engine::game_object* o : {*entries[i].one, *entries[i].two}) {
      engine::vec3 at = o->transform().local_position();
      at.y = -60;
      o->transform().set_local_position(at);
    }
  }
}

void build_unlock_pop_ups(engine::scene& s, engine::game_object& canvas) {
  engine::game_object& host = s.create_object("DisablePopUpController");
  DisablePopUpController& controller = host.add_component<DisablePopUpController>();
  struct entry {
    const char* name;
    engine::game_object** pop;
    void (DisablePopUpController::*close)();
    const char* operation;
  };
  const entry entries[] = {
      {"BlackSmithPopUp", &controller.BlackSmithPopUp, &DisablePopUpController::BlackSmithDisable,
       "BlackSmithDisable"},
      {"ItemPopUp", &controller.ItemPopUp, &DisablePopUpController::ItemDisable, "ItemDisable"},
      {"Dungean", &controller.Dungean, &DisablePopUpController::DungeanDisable, "DungeanDisable"},
      {"ArcihvePopUp", &controller.ArcihvePopUp, &DisablePopUpController::ArcihveDisable, "ArcihveDisable"},
      {"ShopPopUp", &controller.ShopPopUp, &DisablePopUpController::ShopDisable, "ShopDisable"},
      {"SummonPopUp", &controller.SummonPopUp, &DisablePopUpController::SummonDisable, "SummonDisable"},
  };
  for (const entry& e : entries) {
    const std::string name = e.name;
    engine::game_object& pop = panel(s, name, &canvas, {0, 0, -45}, {560, 400}, false);
    *e.pop = &pop;
    // The localization fills these in the player's language.
    label(s, name + "_title_text", &pop, {0, 130, -1}, {520, 60}, "", 32);
    label(s, name + "_stage_text", &pop, {0, 50, -1}, {520, 50}, "");
    label(s, name + "_info_text", &pop, {0, -20, -1}, {520, 70}, "");
    button(s, name + "_continue_btn", &pop, {0, -130, -1}, "CONTINUE", e.operation,
           [&controller, close = e.close] { (controller.*close)(); });
  }
}

void build_tutorial_lock(engine::scene& s, engine::game_object& canvas) {
  engine::game_object& host = s.create_object("TutorialBugFixForButtons");
  TutorialBugFixForButtons& lock = host.add_component<TutorialBugFixForButtons>();
  const auto cover = [&](const char* name) {
    engine::game_object& object = s.create_object(name, &canvas);
    object.transform().set_local_z(-90);
    object.add_component<engine::rect_size>(engine::vec2{720, 1280});
    engine::ui_image& image = object.add_component<engine::ui_image>();
    image.set_color({0, 0, 0, 0});
    return &image;
  };
  lock.FadeOutImage_One = cover("FadeOutImage_One");
  lock.FadeOutImage_Two = cover("FadeOutImage_Two");
}

template <typename T>
T* linked(const engine::scene& s, const char* object_name) {
  return s.find_component_checked<T>(object_name);
}

}  // namespace

void build_menu_objects(engine::scene& s, game_state& state, engine::platform::platform_services& platform) {
  engine::game_object& canvas = s.create_object("menu_canvas");
  canvas.add_component<engine::canvas>();
  build_options(s, canvas, state, platform);
  build_unlock_looks(s, canvas, state);
  build_unlock_pop_ups(s, canvas);
  build_tutorial_lock(s, canvas);

  engine::game_object& autoplay = s.create_object("AutoBackHome");
  AutoBackHome& time_text = autoplay.add_component<AutoBackHome>(state);
  // Under the autoplay button it belongs to.
  time_text.CurrenTimeText = &label(s, "auto_time_text", &canvas, {290, -215, -10}, {140, 30}, "", 20);
}

void bind_menu_links(const engine::scene& s) {
  sound_script* sound = linked<sound_script>(s, "sound_manager");
  if (sound != nullptr && sound->sound_manager_AudioSource == nullptr) {
    // The sound manager plays every clip on the one audio source of its object.
    engine::game_object& sound_object = sound->object();
    engine::audio_source* source = sound_object.get_component<engine::audio_source>();
    sound->sound_manager_AudioSource =
        source != nullptr ? source : &sound_object.add_component<engine::audio_source>();
  }
  if (auto* options = linked<option_script>(s, "option_manager")) {
    options->sound = sound;
    options->sound_manager_AudioSource = sound != nullptr ? sound->sound_manager_AudioSource : nullptr;
    // The music tracks belong to the hero; the options only switch their objects on and off.
    options->BattleMusic = s.find_checked("battle_music");
    options->BoosMusic = s.find_checked("boss_music");
    options->SadMusic = s.find_checked("sad_music");
  }
  if (auto* cloudsave = linked<cloudsave_script>(s, "cloudsave")) {
    cloudsave->bg_all_black = s.find_checked("bg_all_black_obj");
    cloudsave->bg_all_black_Image = linked<engine::ui_image>(s, "bg_all_black_obj");
    cloudsave->manager = linked<game_manager>(s, "game_manager");
  }
  if (auto* lock = linked<TutorialBugFixForButtons>(s, "TutorialBugFixForButtons")) {
    lock->armor_Script = linked<armor_script>(s, "armor_manager");
  }
  if (auto* looks = linked<HomeOrContinueUI>(s, "HomeOrContinueUI")) {
    looks->HomeOrCountiune = s.find_checked("HomeOrCountiune");
    engine::game_object* entries = s.find_checked("home_or_continue_entries");
    if (looks->HomeOrCountiune != nullptr && entries != nullptr) {
      entries->set_parent(looks->HomeOrCountiune);
    }
  }
  if (auto* time_text = linked<AutoBackHome>(s, "AutoBackHome")) {
    time_text->player_Act = linked<player_act>(s, "player_spine");
  }
}

}  // namespace app
