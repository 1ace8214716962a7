/*
 * Builds the menu objects under one canvas and afterwards ties them to objects that other areas
 * own. The work runs in two passes: build_menu_objects creates objects, fills the managers'
 * pointers and attaches the button listeners, and bind_menu_links then looks up its partners by
 * object name, so it has to run once both sides exist. Object names are therefore the contract
 * between the passes, and a renamed object breaks its link without a compile error. The
 * unlock_notices table is shared by the pop-ups, the new-stage entries and the home buttons, which
 * keeps one row per closed menu. Smaller z values lie nearer the viewer throughout.
 */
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

// Passes the shown flag to node, then adds the backdrop image on the same object. Callers use the
// returned object as the parent of the contents, so switching it off hides those with it.
engine::game_object& panel(engine::scene& s, std::string_view name, engine::game_object* parent,
                           engine::vec3 at, engine::vec2 size, bool shown,
                           engine::color tint = {0.15f, 0.17f, 0.22f, 0.95f}) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  engine::ui_image& backdrop = object.add_component<engine::ui_image>();
  backdrop.set_color(tint);
  // A pop-up catches the pointer so the screen under it does not take clicks meant for it.
  backdrop.set_blocks_pointer(true);
  return object;
}

// Hands back the text component, not the object, because callers store it in a manager's field or
// give it to own_text. The object is still reachable through object() on the component.
engine::ui_text& label(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, std::string text, int font_size = 26) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  engine::ui_text& t = object.add_component<engine::ui_text>();
  t.set_text(text);
  t.set_font_size(font_size);
  t.set_alignment(engine::text_alignment::middle_center);
  return t;
}

// A pressable picture with a caption, shrinking while it is held.
engine::game_object& button(engine::scene& s, std::string_view name, engine::game_object* parent,
                            engine::vec3 at, std::string caption, std::string operation,
                            std::function<void()> call, engine::vec2 size = {200, 80}) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  // The object's name is also its sprite's name, so renaming a button changes the picture it asks
  // for as well as the name that lookups use.
  object.add_component<engine::ui_image>().set_sprite(std::string(name));
  engine::button& b = object.add_component<engine::button>();
  b.add_listener(std::move(operation), std::move(call));
  btn_script& press = object.add_component<btn_script>();
  // Both handlers keep a reference to the btn_script on this same object, so that component has to
  // stay in place for as long as the button can be pressed.
  b.add_pointer_down("mouse_down", [&press] { press.mouse_down(); });
  b.add_pointer_up("mouse_up", [&press] { press.mouse_up(); });
  // An empty caption adds no label. The caller then hangs its own text on the returned button,
  // usually through adopt_text.
  if (!caption.empty()) {
    label(s, std::string(name) + "_label", &object, {0, 0, -1}, size, std::move(caption), 24);
  }
  return object;
}

// Creates the two managers first, because the listeners attached further down capture them by
// reference, and fills their fields as each object comes into being. The language panel and the
// home screen are looked up once, during this call, so they must already be in the scene. Without
// the first, the language button and the flags' close button are left out; without the second, the
// options' open and close buttons do nothing when pressed.
void build_options(engine::scene& s, engine::game_object& canvas, game_state& state,
                   engine::platform::platform_services& platform) {
  // The manager has no parent, so it is not a child of the panel and does not go inactive when the
  // panel is hidden. bind_menu_links finds it again by this name.
  engine::game_object& manager = s.create_object("option_manager");
  option_script& options = manager.add_component<option_script>();
  options.game_service = &platform.game_service();
  options.share_sheet = &platform.share_sheet();
  // Both sprite lists name the off picture first and the on picture second. Keep that order, since
  // whoever picks by position depends on it.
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
  own_text(s, label(s, "option_title_text", &pop, {0, 440, -1}, {600, 80}, "", 40), "option_pop_title");
  engine::game_object* p = &pop;
  // Turns a member function of option_script into a listener without arguments. The inner lambda
  // copies the member pointer and refers to the component itself, not to this function's locals,
  // so it stays valid after build_options returns.
  const auto on_options = [&options](void (option_script::*call)()) {
    return [&options, call] { (options.*call)(); };
  };
  // A row of the options: its name on the left, its two choices beside it.
  struct choice_row {
    const char* name_label;
    const char* on_button;
    const char* on_label;
    const char* on_operation;
    void (option_script::*on_call)();
    const char* off_button;
    const char* off_label;
    const char* off_operation;
    void (option_script::*off_call)();
    // Addresses of the option_script fields that receive the two buttons' images. They are
    // pointers to pointers because the buttons do not exist yet when the table is written.
    engine::ui_image** on_image;
    engine::ui_image** off_image;
  };
  // The order of the rows is their order on screen. The cloud row borrows the same layout, but its
  // two choices open the save and load pop-ups and have no on or off state, hence its two null
  // images.
  const choice_row rows[] = {
      {"option_text_music", "option_btn_music_on", "option_text_music_on", "music_on_click",
       &option_script::music_on_click, "option_btn_music_off", "option_text_music_off", "music_off_click",
       &option_script::music_off_click, &options.option_btn_music_on_Image,
       &options.option_btn_music_off_Image},
      {"option_text_sound", "option_btn_sound_on", "option_text_sound_on", "sound_on_click",
       &option_script::sound_on_click, "option_btn_sound_off", "option_text_sound_off", "sound_off_click",
       &option_script::sound_off_click, &options.option_btn_sound_on_Image,
       &options.option_btn_sound_off_Image},
      {"option_text_google", "option_btn_google_on", "option_text_google_on", "google_log_in_click",
       &option_script::google_log_in_click, "option_btn_google_off", "option_text_google_off",
       "google_log_out_click", &option_script::google_log_out_click, &options.option_btn_google_on_Image,
       &options.option_btn_google_off_Image},
      {"option_text_cloud", "cloud_save_pop_btn", "option_text_cloud_on", "cloud_save_pop_click",
       &option_script::cloud_save_pop_click, "cloud_load_pop_btn", "option_text_cloud_off",
       "cloud_load_pop_click", &option_script::cloud_load_pop_click, nullptr, nullptr},
  };
  // Rows step down by 90, so the four stand at 330, 240, 150 and 60. A fifth would land at -30 and
  // overlap the service buttons, whose first line is centred at -40.
  float y = 330;
  for (const choice_row& r : rows) {
    adopt_text(s, r.name_label, p, {-180, y, -1}, {220, 70}, 26);
    // The two choices are 160 wide and centred at 60 and 230, so they span -20 to 140 and 150 to
    // 310. That leaves 10 between them and 10 to the panel's right edge at 320.
    engine::game_object& on =
        button(s, r.on_button, p, {60, y, -1}, "", r.on_operation, on_options(r.on_call), {160, 70});
    adopt_text(s, r.on_label, &on, {0, 0, -1}, {150, 70}, 24);
    engine::game_object& off =
        button(s, r.off_button, p, {230, y, -1}, "", r.off_operation, on_options(r.off_call), {160, 70});
    adopt_text(s, r.off_label, &off, {0, 0, -1}, {150, 70}, 24);
    // Only the first address is tested, so a row must give both fields or neither.
    if (r.on_image != nullptr) {
      *r.on_image = on.get_component<engine::ui_image>();
      *r.off_image = off.get_component<engine::ui_image>();
    }
    y -= 90;
  }
  // Three cells of a two-by-two grid. The fourth, at 150, -150, is filled further down by the
  // language button when there is a language panel.
  const struct {
    const char* name;
    const char* caption;
    const char* operation;
    void (option_script::*call)();
    engine::vec3 at;
  } service_buttons[] = {
      {"ranking_btn",
       "option_text_ranking",
       "google_api_ranking_show",
       &option_script::google_api_ranking_show,
       {-150, -40, -1}},
      {"achievement_btn",
       "option_text_archive",
       "google_api_archive_show",
       &option_script::google_api_archive_show,
       {150, -40, -1}},
      {"share_btn",
       "option_text_share",
       "share_btn_click",
       &option_script::share_btn_click,
       {-150, -150, -1}},
  };
  for (const auto& b : service_buttons) {
    engine::game_object& object = button(s, b.name, p, b.at, "", b.operation, on_options(b.call), {260, 80});
    adopt_text(s, b.caption, &object, {0, 0, -1}, {250, 80}, 24);
  }

  // This component sits on the panel itself and not on option_manager, so that it becomes active
  // together with the panel. Its fields are filled here, while the panel is still hidden, and so
  // are in place before the first showing.
  VersionController& version = pop.add_component<VersionController>();
  version.http = &platform.version_check();
  version.browser = &platform.browser();
  version.versionInfoUrl = platform.version_check().address();
  version.current_version = std::string(platform.app_info().version_text());
  version.storeversionText = &label(s, "storeversionText", p, {0, -280, -1}, {600, 40}, "", 22);
  // The text is put together once, from current_version, so that field has to be set before this
  // line. The store's line above starts empty.
  version.currentversionText = &label(s, "currentversionText", p, {0, -320, -1}, {600, 40},
                                      "Current version: " + version.current_version, 22);
  // Shown text from the network is never read as markup.
  version.storeversionText->set_supports_rich_text(false);
  // A child of the options panel at depth -5, which puts it in front of the rows and buttons at -1
  // and hides it whenever the panel is hidden.
  version.updatePopup = &panel(s, "updatePopup", p, {0, 0, -5}, {500, 300}, false);
  // A local copy lets the close listener capture the object by value, so it does not read the
  // version component again when pressed.
  engine::game_object* update_pop = version.updatePopup;
  engine::game_object& update_close =
      button(s, "update_close_btn", update_pop, {0, -125, -1}, "", "update_pop_close",
             [update_pop] { update_pop->set_active(false); }, {200, 60});
  adopt_text(s, "CloseText3", &update_close, {0, 0, -1}, {190, 60}, 22);
  engine::game_object& update = button(s, "update_store_btn", version.updatePopup, {0, -40, -1}, "",
                                       "OpenStorePage", [&version] { version.OpenStorePage(); });
  own_text(s, label(s, "update_store_btn_label", &update, {0, 0, -1}, {200, 80}, "", 24),
           "option_update_btn_text");

  // The language flags are part of the options: this opens and closes them, and they close with them.
  engine::game_object* languages = s.find_checked("language_panel");
  // Stored even when null; the two blocks that build on the panel each test it first.
  options.language_panel = languages;
  if (languages != nullptr) {
    // This button toggles: it reads the flags' own active state and sets the opposite, so a second
    // press closes them. The close button under the flags only ever hides them.
    engine::game_object& language =
        button(s, "option_language_btn", p, {150, -150, -1}, "", "language_panel_open",
               [languages] { languages->set_active(!languages->active_self()); }, {260, 80});
    adopt_text(s, "language_setting_text", &language, {0, 0, -1}, {250, 80}, 24);
  }
  // The flags' own close, under them.
  if (languages != nullptr) {
    engine::game_object& close_flags =
        button(s, "language_panel_close_btn", languages, {200, -150, -1}, "", "language_panel_close",
               [languages] { languages->set_active(false); }, {160, 60});
    adopt_text(s, "CloseText2", &close_flags, {0, 0, -1}, {150, 60}, 22);
  }
  // The home screen owns the one open pop-up: the options open and close through it, and what lies over
  // them closes with them. Above the tap buttons, which stand just below the panel.
  home_ui_script* home = s.find_behaviour<home_ui_script>();
  // The home pointer is copied into the listener and tested at the press, so a scene without a
  // home screen still gets the button. A home screen created after this point would not be picked
  // up.
  engine::game_object& close = button(s, "option_close_btn", p, {0, -385, -1}, "", "option_pop_close",
                                      [home] {
                                        if (home != nullptr) {
                                          home->option_pop_close();
                                        }
                                      },
                                      {240, 80});
  options.option_btn_text = adopt_text(s, "btn_option_ok_text", &close, {0, 0, -2}, {230, 80}, 26);
  // Under the pop-ups and their backdrop, which hide it and take its taps while they are open; the options
  // panel itself lies over them.
  engine::game_object& open = button(s, "option_open_btn", &canvas, {290, 580, -3}, "", "option_click",
                                     [home] {
                                       if (home != nullptr) {
                                         home->option_click();
                                       }
                                     },
                                     {120, 70});
  adopt_text(s, "text_option", &open, {0, 0, -1}, {112, 70}, 22);

  // The cloud pop-ups, over the options and as wide as they are, so that no half-hidden option caption
  // peeks out beside one. Their reminder is one label, carried into whichever opens.
  const struct {
    const char* pop;
    const char* question;
    const char* yes_button;
    const char* yes_label;
    const char* yes_operation;
    void (option_script::*yes_call)();
    const char* no_button;
    const char* no_label;
    engine::game_object** object;
  } clouds[] = {
      {"cloud_save_pop_obj", "cloud_save_text", "cloud_save_btn", "cloud_save_text_yes", "cloud_save_click",
       &option_script::cloud_save_click, "cloud_save_cancel_btn", "cloud_save_text_no",
       &options.cloud_save_pop_obj},
      {"cloud_load_pop_obj", "cloud_load_text", "cloud_load_btn", "cloud_load_text_yes", "cloud_load_click",
       &option_script::cloud_load_click, "cloud_load_cancel_btn", "cloud_load_text_no",
       &options.cloud_load_pop_obj},
  };
  // Builds the save and load pop-ups from one layout. The yes buttons run different operations,
  // while both no buttons share cloud_pop_close. The object field stores each pop-up in
  // option_script, which the reminder and the view button below rely on.
  for (const auto& c : clouds) {
    engine::game_object& cloud_pop = panel(s, c.pop, &canvas, {0, 0, -30}, {640, 440}, false);
    *c.object = &cloud_pop;
    adopt_text(s, c.question, &cloud_pop, {0, 130, -1}, {520, 110}, 26);
    engine::game_object& yes =
        button(s, c.yes_button, &cloud_pop, {-130, -150, -1}, "", c.yes_operation, on_options(c.yes_call));
    adopt_text(s, c.yes_label, &yes, {0, 0, -1}, {190, 80}, 24);
    engine::game_object& no = button(s, c.no_button, &cloud_pop, {130, -150, -1}, "", "cloud_pop_close",
                                     on_options(&option_script::cloud_pop_close));
    adopt_text(s, c.no_label, &no, {0, 0, -1}, {190, 80}, 24);
  }
  // The reminder starts out as a child of the save pop-up, so the loop above must have filled that
  // field. If adopt_text returns null, the openers simply get no extra listener.
  if (engine::ui_text* reminder =
          adopt_text(s, "cloud_pop_chk_text", options.cloud_save_pop_obj, {0, 20, -1}, {520, 90}, 20)) {
    engine::game_object* line = &reminder->object();
    // These names must match the cloud row of the options table, since the buttons are found again
    // by name. The listener added here joins the one that opens the pop-up, so one press does
    // both.
    for (const char* opener : {"cloud_save_pop_btn", "cloud_load_pop_btn"}) {
      // Wrapping the name in a string_view compares the characters; comparing the bare pointers
      // would depend on whether equal literals share storage.
      engine::game_object* into = std::string_view(opener) == "cloud_save_pop_btn"
                                      ? options.cloud_save_pop_obj
                                      : options.cloud_load_pop_obj;
      if (auto* press = s.find_component_checked<engine::button>(opener)) {
        // Both pointers are captured by value because they are locals of this block. Opening save
        // after load carries the label back again.
        press->add_listener("cloud_pop_chk_text_move", [line, into] { line->set_parent(into); });
      }
    }
  }
  // Viewing the cloud copy is not offered on this platform: the button stands, greyed.
  engine::game_object& view =
      button(s, "cloud_show_btn", options.cloud_load_pop_obj, {0, -60, -1}, "", "cloud_state_show",
             [&cloudsave] { cloudsave.cloud_state_show(); }, {220, 60});
  // The component pointers here and on the next line are used without a test because button adds
  // both components to each object it makes.
  view.get_component<engine::button>()->set_interactable(false);
  view.get_component<engine::ui_image>()->set_color({0.5f, 0.5f, 0.5f, 1});
  adopt_text(s, "cloud_show_text", &view, {0, 0, -1}, {210, 60}, 22);
  options.cloud_save_final_pop_obj =
      &panel(s, "cloud_save_final_pop_obj", &canvas, {0, 0, -30}, {640, 300}, false);
  own_text(s, label(s, "cloud_save_final_text", options.cloud_save_final_pop_obj, {0, 60, -1}, {520, 80}, ""),
           "cloud_save_done_text");
  engine::game_object& final_button =
      button(s, "cloud_save_final_btn", options.cloud_save_final_pop_obj, {0, -80, -1}, "",
             "cloud_save_chk_click", on_options(&option_script::cloud_save_chk_click));
  // A second way out of the same notice, running the same operation as the main button. At 255,
  // 120 and 110 by 40 it reaches 310 across and 140 up, inside the panel's edges at 320 and 150.
  engine::game_object& final_close =
      button(s, "cloud_save_final_corner_close", options.cloud_save_final_pop_obj, {255, 120, -1}, "",
             "cloud_save_chk_click", on_options(&option_script::cloud_save_chk_click), {110, 40});
  adopt_text(s, "CloseText", &final_close, {0, 0, -1}, {104, 40}, 20);
  options.cloud_save_final_btn_text =
      &label(s, "cloud_save_final_btn_text", &final_button, {0, 0, -2}, {200, 80}, "");
}

// The notices of the closed menus, with the operations that open them, by menu.
struct unlock_notice {
  const char* pop;      // the notice's pop-up
  const char* feature;  // the prefix of its four labels
  const char* look;     // the new-stage pop-up's entry
  // Also the stem of the lock's name: btn_shop has its lock in btn_shop_lock.
  const char* home_button;
  // Member pointers keep the table constant; the listeners pair them with the one controller when
  // they are attached.
  void (DisablePopUpController::*open)();
  const char* open_operation;
  void (DisablePopUpController::*close)();
  const char* close_operation;
};

// Row order is tied to the pops array in build_unlock_pop_ups, so the two change together. The
// spellings differ between columns because each one names another set of objects: the fourth row
// uses ArcihvePopUp, Archive, Achieve and btn_achieve for a single menu. Evening them out would
// break the lookups.
constexpr unlock_notice unlock_notices[] = {
    {"BlackSmithPopUp", "Blacksmith", "BlackSmith", "btn_blacksmith",
     &DisablePopUpController::BlackSmithEnable, "BlackSmithEnable",
     &DisablePopUpController::BlackSmithDisable, "BlackSmithDisable"},
    {"ItemPopUp", "Item", "Item", "btn_artifact", &DisablePopUpController::ItemEnable, "ItemEnable",
     &DisablePopUpController::ItemDisable, "ItemDisable"},
    {"Dungean", "Dungeon", "Dungeon", "btn_dungeon", &DisablePopUpController::DungeanEnable, "DungeanEnable",
     &DisablePopUpController::DungeanDisable, "DungeanDisable"},
    {"ArcihvePopUp", "Archive", "Achieve", "btn_achieve", &DisablePopUpController::ArcihveEnable,
     "ArcihveEnable", &DisablePopUpController::ArcihveDisable, "ArcihveDisable"},
    {"ShopPopUp", "Shop", "Shop", "btn_shop", &DisablePopUpController::ShopEnable, "ShopEnable",
     &DisablePopUpController::ShopDisable, "ShopDisable"},
    {"SummonPopUp", "Summon", "Summon", "btn_summon", &DisablePopUpController::SummonEnable, "SummonEnable",
     &DisablePopUpController::SummonDisable, "SummonDisable"},
};

// The new-stage pop-up's six menu entries, closed and open; a closed one explains itself when pressed. The
// pop-up itself, with its buttons, belongs to the background that shows it; the entries move into it when
// the links are bound.
void build_unlock_looks(engine::scene& s, engine::game_object& canvas, const game_state& state,
                        DisablePopUpController& controller) {
  // A bare holder for the twelve entry panels, so that bind_menu_links can move them all by
  // changing one parent. Until then they hang under the menu canvas.
  engine::game_object& pop = s.create_object("home_or_continue_entries", &canvas);
  engine::game_object& host = s.create_object("HomeOrContinueUI");
  HomeOrContinueUI& looks = host.add_component<HomeOrContinueUI>(state);
  struct entry {
    const char* name;
    const char* label;  // the navigation labels' prefix
    engine::game_object** one;
    engine::game_object** two;
  };
  const entry entries[] = {
      {"BlackSmith", "Blacksmith", &looks.BlackSmith_One, &looks.BlackSmith_Two},
      {"Summon", "Summon", &looks.Summon_One, &looks.Summon_Two},
      {"Shop", "Shop", &looks.Shop_One, &looks.Shop_Two},
      {"Item", "Item", &looks.Item_One, &looks.Item_Two},
      {"Achieve", "Achieve", &looks.Achieve_One, &looks.Achieve_Two},
      {"Dungeon", "Dungeon", &looks.Dungeon_One, &looks.Dungeon_Two},
  };
  // Each entry gets two panels at the same spot, with the closed look shown and the open one
  // hidden at first. The index gives the place: Achieve has index 4, so its column is 4 % 3 = 1
  // and x is 0, and as it is not below 3 its y is -60.
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const entry& e = entries[i];
    const std::string name = e.name;
    const std::string label_prefix = e.label;
    // Two rows of three.
    const engine::vec3 at{-200.0f + 200.0f * static_cast<float>(i % 3), i < 3 ? 100.0f : -60.0f, -1};
    *e.one = &panel(s, name + "_One", &pop, at, {180, 120}, true, {0.3f, 0.3f, 0.3f, 1});
    adopt_text(s, label_prefix + "_One_Text", *e.one, {0, 0, -1}, {170, 110}, 24);
    *e.two = &panel(s, name + "_Two", &pop, at, {180, 120}, false, {0.3f, 0.5f, 0.3f, 1});
    adopt_text(s, label_prefix + "_Two_Text", *e.two, {0, 0, -1}, {170, 110}, 24);
    for (const unlock_notice& n : unlock_notices) {
      // Entries and notices are matched by text, not by position, so the two tables may be ordered
      // differently: Summon is second here and last there. Only the closed panel gets a listener.
      // A name that matches no row leaves its entry without one, and nothing reports it.
      if (name == n.look) {
        (*e.one)->add_component<engine::button>().add_listener(
            n.open_operation, [&controller, open = n.open] { (controller.*open)(); });
      }
    }
  }
}

// Makes one hidden pop-up per row of unlock_notices and returns the controller, which
// build_unlock_looks needs for its own listeners.
DisablePopUpController& build_unlock_pop_ups(engine::scene& s, engine::game_object& canvas) {
  engine::game_object& host = s.create_object("DisablePopUpController");
  DisablePopUpController& controller = host.add_component<DisablePopUpController>();
  // One field for each notice, in the table's order, because the loop pairs them by index. A new
  // notice needs its field added here at the same position.
  engine::game_object** pops[] = {&controller.BlackSmithPopUp, &controller.ItemPopUp,
                                  &controller.Dungean,         &controller.ArcihvePopUp,
                                  &controller.ShopPopUp,       &controller.SummonPopUp};
  for (std::size_t i = 0; i < std::size(unlock_notices); ++i) {
    const unlock_notice& n = unlock_notices[i];
    const std::string feature = n.feature;
    // In front of the home screen and the new-stage pop-up it is opened from.
    engine::game_object& pop = panel(s, n.pop, &canvas, {0, 0, -50}, {560, 420}, false);
    *pops[i] = &pop;
    // The label names are built from the row's prefix, giving Shop_Title, Shop_Requirement,
    // Shop_Description and Shop_Continue for the shop.
    adopt_text(s, feature + "_Title", &pop, {0, 140, -1}, {520, 60}, 34);
    adopt_text(s, feature + "_Requirement", &pop, {0, 65, -1}, {520, 50}, 28);
    adopt_text(s, feature + "_Description", &pop, {0, -15, -1}, {520, 80}, 24);
    engine::game_object& close =
        button(s, std::string(n.pop) + "_continue_btn", &pop, {0, -135, -1}, "", n.close_operation,
               [&controller, close = n.close] { (controller.*close)(); }, {240, 80});
    adopt_text(s, feature + "_Continue", &close, {0, 0, -1}, {230, 80}, 26);
  }
  return controller;
}

void build_tutorial_lock(engine::scene& s, engine::game_object& canvas) {
  engine::game_object& host = s.create_object("TutorialBugFixForButtons");
  TutorialBugFixForButtons& lock = host.add_component<TutorialBugFixForButtons>();
  const auto cover = [&](const char* name) {
    engine::game_object& object = s.create_object(name, &canvas);
    // Nearer the viewer than the pop-ups built here, the closest of which stand at -50, so a cover
    // that turns visible lies over them too.
    object.transform().set_local_z(-90);
    object.add_component<engine::rect_size>(engine::vec2{720, 1280});
    engine::ui_image& image = object.add_component<engine::ui_image>();
    // Fully transparent black: the covers are active from the start but show nothing until their
    // alpha is raised.
    image.set_color({0, 0, 0, 0});
    return &image;
  };
  lock.FadeOutImage_One = cover("FadeOutImage_One");
  lock.FadeOutImage_Two = cover("FadeOutImage_Two");
}

// Returns null when nothing is found, so callers either test the result or store it as it is. The
// scene is const, yet the component that comes back can be changed, which is what lets the binding
// pass write through it.
template <typename T>
T* linked(const engine::scene& s, const char* object_name) {
  return s.find_component_checked<T>(object_name);
}

}  // namespace

// The unlock pop-ups come before the new-stage entries, whose listeners hold the controller. The
// options keep pointers to the platform's services, so those must outlive the objects made here.
// Call this before bind_menu_links, and after the language panel and home screen exist.
void build_menu_objects(engine::scene& s, game_state& state, engine::platform::platform_services& platform) {
  engine::game_object& canvas = s.create_object("menu_canvas");
  canvas.add_component<engine::canvas>();
  build_options(s, canvas, state, platform);
  DisablePopUpController& unlocks = build_unlock_pop_ups(s, canvas);
  build_unlock_looks(s, canvas, state, unlocks);
  build_tutorial_lock(s, canvas);

  engine::game_object& autoplay = s.create_object("AutoBackHome");
  AutoBackHome& time_text = autoplay.add_component<AutoBackHome>(state);
  // Beside the autoplay button it belongs to, at the battle's depth: the pop-ups lie over it.
  time_text.CurrenTimeText = &label(s, "auto_time_text", &canvas, {165, -236, -1}, {120, 30}, "", 20);
}

// Every block tests its own manager first, so a missing one skips that block and leaves the rest
// to be bound. The sound manager comes first because the options copy its audio source.
void bind_menu_links(const engine::scene& s) {
  sound_script* sound = linked<sound_script>(s, "sound_manager");
  // Does nothing if a source is already set. Otherwise it takes the one on the sound manager's
  // object, or adds one there, so the field is filled afterwards either way.
  if (sound != nullptr && sound->sound_manager_AudioSource == nullptr) {
    // The sound manager plays every clip on the one audio source of its object.
    engine::game_object& sound_object = sound->object();
    engine::audio_source* source = sound_object.get_component<engine::audio_source>();
    sound->sound_manager_AudioSource =
        source != nullptr ? source : &sound_object.add_component<engine::audio_source>();
  }
  if (auto* options = linked<option_script>(s, "option_manager")) {
    options->sound = sound;
    // Copied by value, so the block above has to run first or the options could be left with a
    // null source.
    options->sound_manager_AudioSource = sound != nullptr ? sound->sound_manager_AudioSource : nullptr;
    // The music tracks belong to the hero; the options only switch their objects on and off.
    options->BattleMusic = s.find_checked("battle_music");
    options->BoosMusic = s.find_checked("boss_music");
    options->SadMusic = s.find_checked("sad_music");
  }
  if (auto* cloudsave = linked<cloudsave_script>(s, "cloudsave")) {
    cloudsave->bg_all_black = s.find_checked("bg_all_black_obj");
    cloudsave->bg_all_black_Image = component_on<engine::ui_image>(s, cloudsave->bg_all_black);
    cloudsave->manager = linked<game_manager>(s, "game_manager");
  }
  if (auto* lock = linked<TutorialBugFixForButtons>(s, "TutorialBugFixForButtons")) {
    lock->armor_Script = linked<armor_script>(s, "armor_manager");
  }
  if (auto* looks = linked<HomeOrContinueUI>(s, "HomeOrContinueUI")) {
    looks->HomeOrCountiune = s.find_checked("HomeOrCountiune");
    engine::game_object* entries = s.find_checked("home_or_continue_entries");
    // Both objects are needed for the move. If either is missing, the entries stay under the menu
    // canvas.
    if (looks->HomeOrCountiune != nullptr && entries != nullptr) {
      entries->set_parent(looks->HomeOrCountiune);
    }
  }
  // A closed home menu, its lock shown, opens its notice as well as walking the hero there.
  if (auto* unlocks = linked<DisablePopUpController>(s, "DisablePopUpController")) {
    for (const unlock_notice& n : unlock_notices) {
      engine::button* press = linked<engine::button>(s, n.home_button);
      engine::game_object* lock = s.find_checked(std::string(n.home_button) + "_lock");
      if (press != nullptr && lock != nullptr) {
        // The lock is read at each press, not when the listener is attached, so a menu opened
        // during play stops showing its notice without any rebinding. The captures are copies
        // because the pointers are locals of the loop.
        press->add_listener(n.open_operation, [unlocks, lock, open = n.open] {
          if (lock->active_self()) {
            (unlocks->*open)();
          }
        });
      }
    }
  }
  if (auto* time_text = linked<AutoBackHome>(s, "AutoBackHome")) {
    time_text->player_Act = linked<player_act>(s, "player_spine");
  }
}

}  // namespace app
