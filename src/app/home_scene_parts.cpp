/*
 * Builds the home screen on a canvas of its own and then links the home behaviour to it.
 * build_home_objects creates the menu bar, the side buttons and the state page, and fills the
 * revival, quit and shop pop-ups, whose outer panels must already be in the scene. Button presses
 * go through lambdas straight to the home screen or the shop. bind_home_links runs afterwards and
 * stores pointers found by name, while the shop's pointers are mostly written during building.
 * Labels that another manager made are moved into place instead of being created again.
 */
#include "app/home_scene_parts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "actors/npc_script.h"
#include "app/scene_nodes.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/option_script.h"
#include "core/sprite_script.h"
#include "effects/effect_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "home/archive_script.h"
#include "home/dark_shop_script.h"
#include "home/home_ui_script.h"
#include "home/shop_script.h"
#include "home/summon_script.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"
#include "services/AnalyticsInit.h"
#include "story/event_script.h"

namespace app {

namespace {

using call = std::function<void()>;

// May return null, and most results are stored without a test. bind_home_links checks only the
// home screen, the shop and the dungeon pop-up's close button before it uses them.
template <typename T>
T* link(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// The sprite takes the object's name, so naming an object here also chooses its picture. node
// places the object, and the image is returned so that the caller can set more on it or fetch its
// object.
engine::ui_image& picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, engine::color tint, bool shown = true) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  engine::ui_image& image = object.add_component<engine::ui_image>();
  image.set_sprite(std::string(name));
  image.set_color(tint);
  return image;
}

// A pop-up panel of its own: it takes the pointer so nothing under it is pressed.
engine::game_object& panel(engine::scene& s, std::string_view name, engine::game_object* parent,
                           engine::vec3 at, engine::vec2 size, bool shown = false) {
  // Hidden unless the caller asks otherwise. The state page's background is the one panel built as
  // shown, because the page around it is hidden instead.
  engine::ui_image& image = picture(s, name, parent, at, size, {0.12f, 0.14f, 0.2f, 0.98f}, shown);
  image.set_blocks_pointer(true);
  return image.object();
}

// There is no parameter for a hidden label; a caller that wants one switches its object off
// afterwards, as the help arrow does.
engine::ui_text& label(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, std::string_view text, int font_size = 22,
                       engine::text_alignment align = engine::text_alignment::middle_center) {
  engine::ui_text& t = node(s, name, parent, at, size).add_component<engine::ui_text>();
  t.set_text(text);
  t.set_font_size(font_size);
  t.set_alignment(align);
  return t;
}

// A label the text manager made and fills in the player's language, moved onto this screen.
engine::ui_text& adopt(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, int font_size = 22,
                       engine::text_alignment align = engine::text_alignment::middle_center) {
  engine::game_object* existing = s.find(name);
  if (existing == nullptr || existing->get_component<engine::ui_text>() == nullptr) {
    // The failure is logged and a new label showing its own key takes the place of the missing
    // one. The caller gets a valid reference in either case, and the gap can be seen on the
    // screen.
    engine::logger::error("home screen: label " + std::string(name) + " is not in the scene");
    return label(s, std::string(name), parent, at, size, name, font_size, align);
  }
  // Only place, size and style change here. The text stays as its owner wrote it.
  move_into(*existing, parent, at, size);
  engine::ui_text& t = *existing->get_component<engine::ui_text>();
  t.set_font_size(font_size);
  t.set_alignment(align);
  return t;
}

// A pressable picture; its caption is either a label of the text manager (adopted) or a fixed text.
engine::game_object& button(engine::scene& s, std::string_view name, engine::game_object* parent,
                            engine::vec3 at, engine::vec2 size, std::string operation, call on_click,
                            std::string_view adopted_caption = "", std::string_view fixed_caption = "",
                            engine::color tint = {0.35f, 0.4f, 0.55f, 1}) {
  engine::ui_image& image = picture(s, name, parent, at, size, tint);
  engine::game_object& object = image.object();
  // The picture and the button share one object, so a single name finds both. The operation name
  // is registered together with the callback.
  object.add_component<engine::button>().add_listener(std::move(operation), std::move(on_click));
  // The font is 36 percent of the height, cut to a whole number and held to 28: a height of 60
  // gives 21, a height of 40 gives 14, and 80 would give 28.8 and becomes 28.
  const int font = static_cast<int>(std::min(size.y * 0.36f, 28.0f));
  // An adopted caption wins if both are given. With neither, the button stays bare and the caller
  // adds its own caption, as the menu bar and the shop's price buttons do. A fixed caption is
  // named after the button with _caption added, which is how bind_own_texts finds it.
  if (!adopted_caption.empty()) {
    adopt(s, adopted_caption, &object, {0, 0, -0.1f}, size, font);
  } else if (!fixed_caption.empty()) {
    label(s, std::string(name) + "_caption", &object, {0, 0, -0.1f}, size, fixed_caption, font);
  }
  return object;
}

// Moves an object the loot or the game manager made (a mark parked at the edge) onto a button.
void place(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at) {
  // The parent is set before the position because the position is local to the parent. A mark that
  // is not found is skipped.
  if (engine::game_object* o = s.find_checked(name)) {
    o->set_parent(parent);
    o->transform().set_local_position(at);
  }
}

engine::game_object& mark(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, std::string_view text = "NEW") {
  // Built hidden, with its text as a child, so both appear together. The child is the mark's name
  // with _text added, and bind_own_texts relies on that.
  engine::game_object& object =
      picture(s, name, parent, at, {54, 26}, {0.85f, 0.15f, 0.15f, 1}, false).object();
  label(s, std::string(object.name()) + "_text", &object, {0, 0, -0.1f}, {54, 26}, text, 16);
  return object;
}

// One row of the menu table. Buttons, captions, lock badges and badge texts are produced from it,
// so a menu item is changed in one place; its new-mark is set apart in build_menu_marks.
struct menu_entry {
  const char* name;       // the button object
  const char* operation;  // the home screen's operation it calls
  // A pointer to a member function, which build_menu_bar calls on the home screen it was given.
  void (home_ui_script::*click)();
  const char* caption;  // the text manager's label
  // True gives the button a lock badge and three switchable sprites. menu_button_of looks for
  // both, so it fits only the entries where this is set.
  bool locked;
};

// The order is the order on the screen: the first five entries form the upper row and the next
// five the lower one. The captions are names of existing labels and do not always follow the
// button's name, as text_item for btn_artifact shows.
constexpr menu_entry menu_entries[] = {
    {"btn_sword", "btn_sword_click", &home_ui_script::btn_sword_click, "text_sword", false},
    {"btn_blacksmith", "btn_blacksmith_click", &home_ui_script::btn_blacksmith_click, "text_blacksmith",
     true},
    {"btn_cloth", "btn_cloth_click", &home_ui_script::btn_cloth_click, "text_cloth", false},
    {"btn_dungeon", "btn_dungeon_click", &home_ui_script::btn_dungeon_click, "text_dungeon", true},
    {"btn_shop", "btn_shop_click", &home_ui_script::btn_shop_click, "text_shop", true},
    {"btn_artifact", "btn_artifact_click", &home_ui_script::btn_artifact_click, "text_item", true},
    {"btn_achieve", "btn_achieve_click", &home_ui_script::btn_achieve_click, "text_achieve", true},
    {"btn_dark", "btn_dark_click", &home_ui_script::btn_dark_click, "dark_btn_text", true},
    {"btn_summon", "pop_click_summon", &home_ui_script::pop_click_summon, "text_summon", true},
    {"btn_revival", "btn_revival_click", &home_ui_script::btn_revival_click, "text_revival", true},
};

void build_menu_bar(engine::scene& s, engine::game_object& canvas, home_ui_script& home) {
  // The bar rides in a holder so that its home height (466) sits at the bottom of the screen.
  engine::game_object& holder = node(s, "home_bottom_holder", &canvas, {0, -1000, -3}, {720, 10});
  // The holder at -1000 and the bar at 466 add up to -534. With a height of 210 the bar's foot is
  // at -639. Moving the bar inside its holder changes only the second number.
  engine::game_object& bar = node(s, "home_bottom_set", &holder, {0, 466, 0}, {720, 210});
  // The background takes the pointer, so a press in a gap between two buttons does not reach what
  // lies under the bar.
  picture(s, "home_bottom_bg", &bar, {0, 0, 0.5f}, {720, 210}, {0.1f, 0.1f, 0.14f, 0.92f})
      .set_blocks_pointer(true);
  int index = 0;
  for (const menu_entry& e : menu_entries) {
    // Columns are 140 apart from -280 to 280. Index 6, for example, is in column 1 of the lower
    // row: x = -140, y = -50. The grid holds ten entries; an eleventh would land on the place of
    // index 5.
    const float x = -280.0f + 140.0f * static_cast<float>(index % 5);
    const float y = index < 5 ? 50.0f : -50.0f;
    ++index;
    // A copy of the member pointer goes into the lambda, which is called long after the loop has
    // moved on.
    const auto click = e.click;
    engine::game_object& b =
        button(s, e.name, &bar, {x, y, -0.1f}, {130, 86}, e.operation, [&home, click] { (home.*click)(); });
    // The name keeps to the band between the lock badge (top right) and the new-mark (bottom right); one
    // longer than its band (the merchant's, in several languages) shrinks to fit.
    engine::ui_text& caption = adopt(s, e.caption, &b, {0, 0, -0.1f}, {130, 34}, 28);
    // The present font size of 28 becomes the upper limit, so a long caption shrinks to its band
    // while a short one does not grow.
    caption.set_best_fit(true);
    caption.set_best_fit_max_size(caption.font_size());
    if (e.locked) {
      const std::string name = e.name;
      // Index 0 is the locked look, 1 the open one and 2 the visit one. The picture itself was
      // built with the open sprite, so the locked look appears only once something selects index
      // 0.
      b.add_component<sprite_script>(std::vector<std::string>{name + "_locked", name, name + "_visit"});
      // The badge is shown from the start and stays until its object is switched off;
      // bind_home_links hands it to the home screen as the lock of the menu button.
      engine::game_object& lock =
          picture(s, name + "_lock", &b, {40, 30, -0.2f}, {40, 26}, {0.2f, 0.2f, 0.2f, 1}).object();
      label(s, name + "_lock_text", &lock, {0, 0, -0.1f}, {40, 26}, "LOCK", 12);
    }
  }
}

// Must run after build_menu_bar, which makes the buttons looked up here; before it the marks would
// be given a null parent.
void build_menu_marks(engine::scene& s) {
  engine::game_object* sword = s.find("btn_sword");
  engine::game_object* cloth = s.find("btn_cloth");
  engine::game_object* artifact = s.find("btn_artifact");
  engine::game_object* blacksmith = s.find("btn_blacksmith");
  // The button is 130 by 86. A mark of 54 by 26 at (44, -30) reaches from 17 to 71 across and from
  // -43 to -17 up, so it sits flush with the lower edge and juts 6 units past the right one.
  mark(s, "new_auto_sword", sword, {44, -30, -0.3f});
  mark(s, "new_cloth_obj", cloth, {44, -30, -0.3f});
  mark(s, "new_summon_obj", s.find("btn_summon"), {44, -30, -0.3f});
  mark(s, "new_shop_obj", s.find("btn_shop"), {44, -30, -0.3f});
  mark(s, "new_dungeon_obj", s.find("btn_dungeon"), {44, -30, -0.3f});
  mark(s, "new_archive_obj", s.find("btn_achieve"), {44, -30, -0.3f});
  // Placed at the lower left, since the lower right of the same button is taken by
  // new_treasure_icon.
  mark(s, "item_ready_icon_obj", artifact, {-44, -30, -0.3f}, "!");
  // These objects are made by other parts of the program and are only moved here, so they keep the
  // state their owners gave them. The time text goes to y = -52, under the button's lower edge at
  // -43.
  place(s, "new_blacksmith_obj", blacksmith, {44, -30, -0.3f});
  place(s, "blacksmith_maje_time_text_home", blacksmith, {0, -52, -0.3f});
  place(s, "new_treasure_icon", artifact, {44, -30, -0.3f});
  // The three icons stand along the button's upper side at x = -50, -30 and -10, to the left of
  // the lock badge, which begins at 20.
  for (int n = 27; n <= 29; ++n) {
    place(s, built_name("new_artifact_", n, "_icon"), artifact,
          {-50.0f + 20.0f * static_cast<float>(n - 27), 34, -0.3f});
  }
}

// The state button at home, the battle view's openers and the dark merchant in town.
void build_side_buttons(engine::scene& s, engine::game_object& canvas, home_ui_script& home) {
  // The area stands at 90 and the button at -380 within it, which puts the button at -290 on the
  // canvas. The home screen gets the area as state_area, so moving it takes the button and its
  // mark along.
  engine::game_object& area = node(s, "state_area", &canvas, {90, 0, -3}, {10, 10});
  engine::game_object& state = button(
      s, "btn_state", &area, {-380, 250, 0}, {120, 60}, "state_pop_click",
      [&home] { home.state_pop_click(); }, "text_state");
  mark(s, "stat_ready_icon_obj", &state, {50, 24, -0.3f}, "+");

  engine::game_object& holder = node(s, "battle_bottom_holder", &canvas, {0, 55, -3}, {10, 10});
  // Built hidden, at 55 - 145 = -90 on the canvas. Its four buttons are 100 wide and 110 apart,
  // from -215 to 215, inside the bar's width of 480.
  engine::game_object& bar = node(s, "battle_bottom_set", &holder, {0, -145, 0}, {480, 70}, false);
  // The English word is only a first caption. bind_own_texts registers a text key for the caption
  // object, and it does the same for the three buttons that follow.
  button(
      s, "btn_sword_auto", &bar, {-165, 0, 0}, {100, 56}, "btn_sword_click_auto",
      [&home] { home.btn_sword_click_auto(); }, "", "Weapon");
  button(
      s, "btn_armor_main", &bar, {-55, 0, 0}, {100, 56}, "pop_click_main_armor",
      [&home] { home.pop_click_main_armor(); }, "", "Armor");
  button(
      s, "btn_summon_main", &bar, {55, 0, 0}, {100, 56}, "pop_click_main_summon",
      [&home] { home.pop_click_main_summon(); }, "", "Summon");
  button(
      s, "btn_state_auto", &bar, {165, 0, 0}, {100, 56}, "state_pop_click_auto",
      [&home] { home.state_pop_click_auto(); }, "", "Stats");

  // The merchant standing in town while he visits.
  engine::game_object& cat = s.create_object("dark_shop_cat");
  // A world object and not a child of the canvas, so it is measured on the same scale as the hero
  // and the house.
  cat.transform().set_local_position({1750, -20, -8.5f});
  auto& renderer = cat.add_component<engine::sprite_renderer>();
  renderer.set_sprite("dark_shop_cat");
  renderer.set_size({120, 180});
  renderer.set_color({0.4f, 0.2f, 0.5f, 1});
  // Hidden until its pointer, dark_shop_cat, is used to show it.
  cat.set_active(false);
}

// A plus button: a tap spends once; holding it spends on and on (pointer down and up).
// The plus buttons stand one row apart, with a gap between them.
constexpr float stat_plus_height = 38;

// Three operations per button: tap spends once, hold starts spending and stop ends it. They are
// member pointers, so one routine serves the four stats.
void stat_plus(engine::scene& s, engine::game_object* parent, std::string_view name, float y,
               home_ui_script& home, void (home_ui_script::*tap)(), void (home_ui_script::*hold)(),
               void (home_ui_script::*stop)(), std::string operation) {
  engine::game_object& object =
      picture(s, name, parent, {200, y, -0.1f}, {60, stat_plus_height}, {0.3f, 0.6f, 0.3f, 1}).object();
  // Index 0 is the usable look and index 1 the one for a button that is off. The picture starts
  // with the first, whose name equals the button's.
  object.add_component<sprite_script>(
      std::vector<std::string>{std::string(name), std::string(name) + "_off"});
  label(s, std::string(name) + "_caption", &object, {0, 0, -0.1f}, {60, stat_plus_height}, "+", 30);
  engine::button& b = object.add_component<engine::button>();
  // A pointer press already spends once; the click that ends it must not spend again.
  auto held = std::make_shared<bool>(false);
  // Both lambdas hold the same flag through the shared pointer, which also keeps it alive after
  // this function returns. For a press and release: the press sets the flag and calls hold, the
  // release calls stop, and the click then finds the flag set, clears it and returns. A click that
  // had no press before it finds the flag clear and spends once through tap.
  b.add_listener(std::move(operation), [&home, tap, held] {
    if (*held) {
      *held = false;
      return;
    }
    (home.*tap)();
  });
  b.add_pointer_down("press", [&home, hold, held] {
    *held = true;
    (home.*hold)();
  });
  // The flag is left for the click to clear. If it were cleared here, a click delivered after the
  // release would spend a second time.
  b.add_pointer_up("press_stop", [&home, stop] { (home.*stop)(); });
}

// Row pitches of the state page's columns: its 15 stats in 440 units, the four points 42 apart as their plus
// buttons are.
constexpr int state_row_height = 29;
// Must equal the step between the plus buttons in build_state_page, which stand at 56, 14, -28 and
// -70. The other pitch is bounded by its box: 15 rows of 29 take 435 of the 440 units.
constexpr int stat_row_height = 42;

// Builds the page with its two inner pop-ups. Labels adopted here have to exist already; those
// missing are replaced by labels that show their keys.
void build_state_page(engine::scene& s, engine::game_object& canvas, home_ui_script& home) {
  // The page stands at height 61 when opened from home and at 200 from the battle view, where its names
  // row is hidden. Its panel spans what both places show: from below the Options button at the higher one
  // to the screen's foot at the lower one; its rows hang in the body a little below the page's height.
  engine::game_object& page = node(s, "state_pop_obj", &canvas, {0, 61, -6}, {680, 1046}, false);
  // The numbers for the two places: opened at 61 the panel's middle is at -117, so it reaches from
  // 406 down to -640; opened at 200 it reaches from 545 down to -501. The middle of -178 and the
  // height of 1046 therefore belong together.
  panel(s, "state_pop_panel", &page, {0, -178, 0}, {680, 1046}, true);
  // The rows hang on this body, 130 below the page, so they can be shifted as a group without
  // moving the panel.
  engine::game_object& body = node(s, "state_page_body", &page, {0, -130, 0}, {680, 1000});
  engine::game_object* p = &body;
  label(s, "state_level_text", p, {-150, 450, -0.1f}, {300, 40}, "LEVEL 1", 30);
  label(s, "state_exp_text", p, {150, 450, -0.1f}, {340, 40}, "EXP : 0/0", 22);
  // The player's name and the two friends' row names are children of this object, so one switch
  // hides the whole row.
  engine::game_object& names = node(s, "state_names_obj", p, {0, 400, -0.1f}, {660, 40});
  label(s, "state_name_text", &names, {0, 0, 0}, {660, 40}, "", 22);
  // The stat names and their values: two columns of rows of one height, so each name sits by its value in
  // any script. The columns' boxes meet at no point, so a script that ends its lines at the box's right edge
  // stays clear of the values.
  adopt(s, "state_text_1_Text", p, {-175, 130, -0.1f}, {290, 440}, 20, engine::text_alignment::middle_left)
      .set_row_height(state_row_height);
  // The names' box reaches from -320 to -30 and this one from 10 to 330, which leaves 40 units
  // between them. Both use the same height, middle and row pitch, and that keeps a value level
  // with its name.
  label(s, "state_detail_text", p, {170, 130, -0.1f}, {320, 440}, "", 20, engine::text_alignment::middle_left)
      .set_row_height(state_row_height);
  for (int slot = 1; slot <= 2; ++slot) {
    const float y = slot == 1 ? -120.0f : -170.0f;
    const std::string n = std::to_string(slot);
    label(s, built_name("state_friend_name_", slot), p, {-240, y, -0.1f}, {160, 40}, "", 20);
    label(s, built_name("state_friend_atk_", slot), p, {80, y, -0.1f}, {440, 40}, "", 18);
    // The mark is made with an empty text because its words come from a key: own_text ties the
    // label to friend_armor_mark_text.
    mark(s, built_name("state_friend_armor_", slot), p, {-320, y, -0.2f}, "");
    if (auto* armor =
            s.find_component_checked<engine::ui_text>(built_name("state_friend_armor_", slot, "_text"))) {
      own_text(s, *armor, "friend_armor_mark_text");
    }
    // The two names stand at -260 and 260, on either side of the player's own name.
    label(s, built_name("state_row_friend_", slot), &names, {slot == 1 ? -260.0f : 260.0f, -30, 0}, {140, 30},
          "", 18);
  }

  // The stat panel: points left, the four stats and their plus buttons.
  engine::game_object& stats = node(s, "stat_panel_obj", p, {0, -330, -0.1f}, {660, 260});
  adopt(s, "total_point_text", &stats, {-230, 122, -0.1f}, {200, 30}, 20);
  label(s, "stat_total_text", &stats, {-230, 88, -0.1f}, {160, 40}, "0", 28);
  // The four stats in rows level with their plus buttons.
  adopt(s, "state_point_text", &stats, {-120, -7, -0.1f}, {200, 180}, 22, engine::text_alignment::middle_left)
      .set_row_height(stat_row_height);
  // Four rows of 42 around the middle of -7 have their centres at 56, 14, -28 and -70, exactly the
  // heights of the plus buttons below. Changing the middle, the pitch or a button's height alone
  // would break the match.
  label(s, "stat_point_text", &stats, {90, -7, -0.1f}, {120, 180}, "", 22).set_row_height(stat_row_height);
  // The four calls share one layout and differ in name, height and operations. bind_home_links
  // later fetches the images and sprites by these names, in the same order.
  stat_plus(s, &stats, "stat_hp_btn", 56, home, &home_ui_script::stat_hp_click, &home_ui_script::press_hp,
            &home_ui_script::press_hp_stop, "stat_hp_click");
  stat_plus(s, &stats, "stat_atk_btn", 14, home, &home_ui_script::stat_atk_click, &home_ui_script::press_atk,
            &home_ui_script::press_atk_stop, "stat_atk_click");
  stat_plus(s, &stats, "stat_cri_btn", -28, home, &home_ui_script::stat_cri_click, &home_ui_script::press_cri,
            &home_ui_script::press_cri_stop, "stat_cri_click");
  stat_plus(s, &stats, "stat_lucky_btn", -70, home, &home_ui_script::stat_lucky_click,
            &home_ui_script::press_lucky, &home_ui_script::press_lucky_stop, "stat_lucky_click");
  button(
      s, "stat_info_btn", &stats, {280, 100, -0.1f}, {50, 50}, "stat_info_pop_open",
      [&home] { home.stat_info_pop_open(); }, "", "?");
  engine::game_object& auto_btn = button(
      s, "auto_stat_btn_obj", &stats, {280, 40, -0.1f}, {90, 50}, "auto_stat_pop_open",
      [&home] { home.auto_stat_pop_open(); }, "", "AUTO");
  // Starts hidden; the home screen gets it as auto_stat_btn_obj and can show it.
  auto_btn.set_active(false);
  // On the automatic choice's top right corner, inside the page's edge.
  mark(s, "new_auto_stat", &stats, {298, 62, -0.3f});
  // The help arrow bobs from -300 to -250 in its holder, just over the first plus button.
  engine::game_object& arrow_holder = node(s, "stat_help_arrow_holder", &stats, {200, 390, -0.3f}, {10, 10});
  // In the panel the arrow moves between 390 - 300 = 90 and 390 - 250 = 140, while the first plus
  // button ends at 75.
  label(s, "stat_help_arrow", &arrow_holder, {0, -300, 0}, {60, 40}, "▼", 30).object().set_active(false);

  button(
      s, "btn_state_more", p, {-160, -470, -0.1f}, {200, 60}, "pop_stat_point_open",
      [&home] { home.pop_stat_point_open(); }, "state_pop_more");
  button(
      s, "btn_state_back", p, {0, -470, -0.1f}, {120, 60}, "pop_stat_point_close",
      [&home] { home.pop_stat_point_close(); }, "state_pop_back");
  // The page's close is the state button's own toggle.
  button(
      s, "btn_state_pop_close", p, {180, -470, -0.1f}, {200, 60}, "state_pop_click",
      [&home] { home.state_pop_click(); }, "btn_state_pop_close_text");

  // The help on the four stats.
  engine::game_object& help = panel(s, "stat_info_pop_obj", p, {0, 0, -1}, {600, 640});
  // Four topics 120 apart, at 250, 130, 10 and -110. Each has a heading such as state_info_text_2
  // and, 44 units lower, an explanation whose name repeats the heading's with _1 added.
  for (int n = 1; n <= 4; ++n) {
    const float y = 250.0f - 120.0f * static_cast<float>(n - 1);
    const std::string k = "state_info_text_" + std::to_string(n);
    adopt(s, k, &help, {0, y, -0.1f}, {560, 36}, 26);
    adopt(s, k + "_1", &help, {0, y - 44, -0.1f}, {560, 60}, 20);
  }
  // The corner button and the one at the foot call the same operation; two are needed because each
  // carries a label of its own, and a label can be moved to only one parent.
  button(
      s, "stat_info_corner_close", &help, {235, 295, -0.1f}, {110, 40}, "stat_info_pop_close",
      [&home] { home.stat_info_pop_close(); }, "CloseText10");
  button(
      s, "btn_state_info_close", &help, {0, -270, -0.1f}, {200, 60}, "stat_info_pop_close",
      [&home] { home.stat_info_pop_close(); }, "btn_state_info_pop_close_text");

  // The automatic choice.
  engine::game_object& choice = panel(s, "auto_stat_pop_obj", p, {0, -100, -1}, {560, 420});
  adopt(s, "auto_stat_text_1", &choice, {0, 170, -0.1f}, {520, 40}, 24);
  adopt(s, "auto_stat_text_2", &choice, {0, 125, -0.1f}, {520, 40}, 18);
  // Entry n - 1 is the caption of choice n, so the order here decides which word stands on which
  // number passed to auto_stat_set.
  constexpr const char* stat_names[] = {"auto_stat_text_hp", "auto_stat_text_atk", "auto_stat_text_agi",
                                        "auto_stat_text_luck"};
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "auto_stat_" + std::to_string(n);
    // The buttons stand at -195, -65, 65 and 195 and pass 1 to 4. The number is captured by value,
    // so each keeps its own after the loop.
    engine::game_object& b = button(
        s, name, &choice, {-195.0f + 130.0f * static_cast<float>(n - 1), 30, -0.1f}, {110, 70},
        "auto_stat_set", [&home, n] { home.auto_stat_set(n); }, stat_names[n - 1]);
    // Index 0 is the chosen look and index 1 the other, the reverse of what the order "off, on"
    // would suggest.
    b.add_component<sprite_script>(std::vector<std::string>{name + "_on", name + "_off"});
  }
  button(
      s, "auto_stat_reset", &choice, {-100, -120, -0.1f}, {160, 60}, "auto_stat_set",
      [&home] { home.auto_stat_set(0); }, "auto_stat_text_no");
  button(
      s, "auto_stat_close", &choice, {100, -120, -0.1f}, {160, 60}, "auto_stat_pop_close",
      [&home] { home.auto_stat_pop_close(); }, "auto_stat_text_close");
  // The inner pop-ups are hidden in their own right, so showing the page alone does not bring them
  // up with it.
  choice.set_active(false);
  help.set_active(false);
  page.set_active(false);
}

// Fills a pop-up that is built elsewhere. Without it nothing is made, and the lookups of its
// children in bind_home_links find nothing either.
void build_revival_pop(engine::scene& s, home_ui_script& home) {
  engine::game_object* pop = s.find_checked("revival_pop_obj");
  if (pop == nullptr) {
    return;
  }
  adopt(s, "pop_revival", pop, {-60, 500, -0.1f}, {440, 60}, 36);
  button(
      s, "revival_corner_close", pop, {255, 500, -0.1f}, {130, 56}, "pop_close",
      [&home] { home.pop_close(); }, "CloseText8");
  // Two faces share the same space, this one and revival_no_set. Both start hidden, so exactly one
  // of them has to be switched on when the pop-up opens.
  engine::game_object& yes = node(s, "revival_yes_set", pop, {0, 0, -0.1f}, {680, 1000}, false);
  adopt(s, "revival_yes_text_1", &yes, {0, 360, -0.1f}, {620, 90}, 24);
  // Rows at 220, 150 and 80. The wording is aligned right and ends at 70, the amount is aligned
  // left and starts at 110, so the gap between them stays the same whatever the length of either.
  for (int n = 1; n <= 3; ++n) {
    const float y = 220.0f - 70.0f * static_cast<float>(n - 1);
    adopt(s, built_name("revival_reward_text_", n), &yes, {-110, y, -0.1f}, {360, 50}, 24,
          engine::text_alignment::middle_right);
    label(s, built_name("revival_reward_gem_", n), &yes, {190, y, -0.1f}, {160, 50}, "0", 26,
          engine::text_alignment::middle_left);
  }
  adopt(s, "revival_yes_text_2", &yes, {-110, -20, -0.1f}, {360, 50}, 26,
        engine::text_alignment::middle_right);
  label(s, "revival_gem_text", &yes, {190, -20, -0.1f}, {200, 50}, "0", 30,
        engine::text_alignment::middle_left);
  // The empty string stands for the fixed caption and is passed only to reach the tint, the last
  // parameter.
  button(s, "btn_revival_ok", &yes, {-130, -400, -0.1f}, {220, 80}, "revival_click",
         [&home] { home.revival_click(); }, "btn_revival_ok_text", "", {0.6f, 0.45f, 0.15f, 1});
  button(
      s, "btn_revival_close_1", &yes, {130, -400, -0.1f}, {220, 80}, "pop_close",
      [&home] { home.pop_close(); }, "btn_revival_pop_close_text_1");

  // Offers only a close button, so this face has no way to start the revival.
  engine::game_object& no = node(s, "revival_no_set", pop, {0, 0, -0.1f}, {680, 1000}, false);
  adopt(s, "revival_no_text_1", &no, {0, 200, -0.1f}, {620, 100}, 30);
  adopt(s, "revival_no_text_2", &no, {0, 60, -0.1f}, {620, 60}, 24);
  button(
      s, "btn_revival_close_2", &no, {0, -400, -0.1f}, {220, 80}, "pop_close", [&home] { home.pop_close(); },
      "btn_revival_pop_close_text_2");
}

void build_end_pop(engine::scene& s, home_ui_script& home) {
  engine::game_object* pop = s.find_checked("end_pop_obj");
  game_manager* gm = s.find_behaviour<game_manager>();
  if (pop == nullptr) {
    return;
  }
  // The panel comes from elsewhere with its own size. It is set to 560 by 360 here because the
  // positions below are laid out for that size.
  if (auto* box = pop->get_component<engine::rect_size>()) {
    box->set_size({560, 360});
  }
  adopt(s, "end_pop_text", pop, {0, 80, -0.1f}, {520, 80}, 30);
  button(
      s, "end_pop_corner_close", pop, {215, 140, -0.1f}, {110, 44}, "pop_close",
      [&home] { home.pop_close(); }, "CloseText9");
  // The game manager may be missing when the pop-up is built, so the pointer is tested at the
  // press. The button is shown in either case and then does nothing.
  button(
      s, "btn_game_end", pop, {-130, -90, -0.1f}, {220, 80}, "game_quit",
      [gm] {
        if (gm != nullptr) {
          gm->game_quit();
        }
      },
      "btn_game_end_text");
  button(
      s, "btn_game_end_close", pop, {130, -90, -0.1f}, {220, 80}, "pop_close", [&home] { home.pop_close(); },
      "btn_game_end_pop_close_text");
}

// Unlike the other builders this one writes the shop's fields while it creates the objects, so
// bind_home_links has only the shop's manager left to set. The shop must therefore outlive none of
// these pointers' use: it holds them for as long as the scene's objects exist.
void build_shop_pop(engine::scene& s, home_ui_script& home, shop_script& shop) {
  engine::game_object* pop = s.find_checked("shop_pop_obj");
  if (pop == nullptr) {
    return;
  }
  adopt(s, "pop_shop", pop, {-60, 510, -0.1f}, {440, 56}, 34);
  button(
      s, "btn_shop_close", pop, {270, 510, -0.1f}, {120, 56}, "pop_close", [&home] { home.pop_close(); },
      "btn_shop_pop_close_text");

  // The owned items' icons; an icon not owned waits out of view.
  engine::game_object& top = node(s, "top_shop_icon_set", pop, {0, 440, -0.1f}, {640, 50});
  // Item numbers start at 1 and the shop's arrays at 0. The icons wait at x = 1000, far outside
  // the row's width of 640, so an icon is shown by moving it and not by switching it on.
  for (int n = 1; n <= shop_script::item_count; ++n) {
    const built_name name("top_shop_icon_", n, "_obj");
    shop.top_shop_icon_obj[static_cast<std::size_t>(n - 1)] =
        &picture(s, name, &top, {1000, 0, -0.1f}, {26, 26}, {0.9f, 0.75f, 0.3f, 1}).object();
    label(s, built_name(name, "_text"), s.find(name), {0, 0, -0.1f}, {26, 26}, std::to_string(n), 14);
  }
  button(
      s, "top_shop_icon_btn", &top, {260, 0, -0.1f}, {110, 40}, "top_detail_show",
      [&shop] { shop.top_detail_show(); }, "", "Owned");

  adopt(s, "shop_bullet_text_1", pop, {0, 380, -0.1f}, {600, 40}, 26);
  // The arguments follow the kinds of the exchange loop further down: 1 for gold and 2 for iron.
  button(
      s, "shop_btn_gold_obj", pop, {-120, 320, -0.1f}, {200, 60}, "gold_change_click",
      [&shop] { shop.gold_change_click(1); }, "shop_btn_gold");
  button(
      s, "shop_btn_iron_obj", pop, {120, 320, -0.1f}, {200, 60}, "gold_change_click",
      [&shop] { shop.gold_change_click(2); }, "shop_btn_iron");

  adopt(s, "shop_bullet_text_3", pop, {0, 250, -0.1f}, {600, 40}, 26);
  // Each slot shows the texts of the item it sells: slot 2 (instant making) the anvil's, slot 3 (autoplay)
  // the boots'.
  constexpr int text_of_slot[] = {0, 1, 3, 2, 4, 5, 6, 7, 8};
  // Rows are 88 apart: item 1 stands at 190 and item 8 at -426. The table above has entries for
  // slots 1 to 8, with entry 0 unused so that n can index it directly; a larger item_count would
  // read past its end.
  for (int n = 1; n <= shop_script::item_count; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const float y = 190.0f - 88.0f * static_cast<float>(n - 1);
    engine::game_object& row = node(s, built_name("shop_item_", n, "_row"), pop, {0, y, -0.1f}, {640, 80});
    picture(s, built_name("shop_item_", n, "_icon"), &row, {-280, 0, -0.1f}, {64, 64},
            {0.5f, 0.45f, 0.3f, 1});
    // Only the wording goes through the table. Slot 2 shows shop_item_3_text, while its icon,
    // button and owned cover keep the number 2, and a press passes 2 to shop_gem_click.
    shop.shop_item_text[i] = &adopt(s, built_name("shop_item_", text_of_slot[n], "_text"), &row,
                                    {-110, 18, -0.1f}, {260, 36}, 22, engine::text_alignment::middle_left);
    shop.shop_item_info_text[i] =
        &adopt(s, built_name("shop_item_", text_of_slot[n], "_info_text"), &row, {-110, -18, -0.1f},
               {260, 44}, 15, engine::text_alignment::middle_left);
    // Built without a caption, since the price label and the gem picture are added as separate
    // children. The item number is captured by value.
    shop.shop_price_btn[i] =
        &button(s, built_name("shop_item_", n, "_btn"), &row, {210, 0, -0.1f}, {150, 60}, "shop_gem_click",
                [&shop, n] { shop.shop_gem_click(n); }, "", "", {0.25f, 0.45f, 0.6f, 1});
    // The price: the number of gems beside the gem.
    label(s, built_name("shop_item_", n, "_btn_caption"), shop.shop_price_btn[i], {-18, 0, -0.1f}, {100, 60},
          std::to_string(shop.shop_cost(n)), 22);
    // The price's box ends at 32 and the gem begins at 33, so the two do not overlap. The price
    // itself is read from shop_cost once, while the row is built.
    picture(s, built_name("shop_item_", n, "_gem"), shop.shop_price_btn[i], {50, 0, -0.1f}, {34, 34},
            {0.3f, 0.8f, 0.9f, 1});
    // The owned cover has the place and size of the price button and lies in front of it. It
    // starts hidden, and showing it is enough to cover the price.
    engine::game_object& owned = picture(s, built_name("shop_item_", n, "_get_obj"), &row, {210, 0, -0.2f},
                                         {150, 60}, {0.2f, 0.2f, 0.2f, 1}, false)
                                     .object();
    adopt(s, built_name("shop_item_", n, "_get_text"), &owned, {0, 0, -0.1f}, {150, 60}, 20);
    shop.shop_item_get_obj[i] = &owned;
  }
  // Starts fully transparent. Its five frames are in a sprite_script on the same object, and the
  // shop keeps pointers to the image and to the script.
  engine::ui_image& effect = picture(s, "shop_effect_img", pop, {-200, 0, -0.5f}, {120, 120}, {1, 1, 1, 0});
  shop.shop_effect_img = &effect;
  shop.shop_effect_sprites = &effect.object().add_component<sprite_script>(
      std::vector<std::string>{"shop_fx_0", "shop_fx_1", "shop_fx_2", "shop_fx_3", "shop_fx_4"});

  // The detail panel of the owned items.
  // Below the row of owned icons, which it hides while it shows.
  engine::game_object& detail = panel(s, "top_shop_icon_detail_obj", pop, {0, 175, -2}, {620, 480});
  // The rows stand 25 apart in their holder, each an item's two-line effect: the holder draws them at twice
  // their size, so that two lines of a readable size fit each row.
  constexpr float row_scale = 2;
  engine::game_object& rows = node(s, "top_shop_icon_detail_rows", &detail, {0, 175, -0.1f}, {300, 10});
  // The scale of 2 turns a row of 300 by 24 into 600 by 48 on the panel, which is 620 wide. The
  // font of 8 is drawn like 16, and the smallest fit of 5 like 10.
  rows.transform().set_local_scale({row_scale, row_scale, 1});
  for (int n = 1; n <= shop_script::item_count; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string name = "top_shop_icon_detail_" + std::to_string(n);
    // The rows start hidden and at the same height of -5, so several shown without being moved
    // would lie on top of each other.
    engine::game_object& row = node(s, name, &rows, {0, -5, 0}, {300, 24}, false);
    shop.top_shop_icon_detail[i] = &row;
    engine::ui_text& text = label(s, name + "_text", &row, {0, 0, 0}, {300, 24}, "", 8);
    // A two-line effect may shrink from 8 down to 5 to fit its row, but does not grow beyond 8.
    text.set_best_fit(true);
    text.set_best_fit_max_size(8);
    text.set_best_fit_min_size(5);
    shop.top_shop_icon_detail_text[i] = &text;
  }
  button(
      s, "top_shop_icon_detail_close", &detail, {240, 210, -0.1f}, {110, 40}, "top_detail_hide",
      [&shop] { shop.top_detail_hide(); }, "CloseText5");
  shop.top_shop_icon_detail_obj = &detail;
  detail.set_active(false);

  // Buying.
  engine::game_object& buy = panel(s, "shop_buy_pop_obj", pop, {0, 0, -3}, {520, 460});
  engine::ui_image& icon =
      picture(s, "shop_buy_icon", &buy, {0, 140, -0.1f}, {90, 90}, {0.5f, 0.45f, 0.3f, 1});
  shop.shop_buy_icon = &icon;
  // Entry 0 fills the unused place, so an item's number is its index: item 3 shows icons[3],
  // shop_item_icon_3. The list grows with item_count.
  std::vector<std::string> icons{"shop_item_icon_0"};
  for (int n = 1; n <= shop_script::item_count; ++n) {
    icons.push_back(built_name("shop_item_icon_", n).str());
  }
  // The list is moved into the component and must not be read after this line.
  shop.shop_buy_icon_sprites = &icon.object().add_component<sprite_script>(std::move(icons));
  // Name, effect and cost start empty, because one pop-up serves whichever item is chosen.
  shop.shop_buy_name_text = &label(s, "shop_buy_name_text", &buy, {0, 60, -0.1f}, {480, 40}, "", 26);
  shop.shop_buy_info_text = &label(s, "shop_buy_info_text", &buy, {0, 0, -0.1f}, {480, 60}, "", 20);
  shop.shop_buy_cost_text = &label(s, "shop_buy_cost_text", &buy, {0, -70, -0.1f}, {480, 40}, "", 26);
  // shop_item_get takes no item number, so the choice has to be known to the shop before this
  // button is pressed.
  button(
      s, "shop_buy_ok_btn", &buy, {-120, -170, -0.1f}, {200, 70}, "shop_item_get",
      [&shop] { shop.shop_item_get(); }, "shop_buy_btn_ok_text");
  button(
      s, "shop_buy_no_btn", &buy, {120, -170, -0.1f}, {200, 70}, "shop_buy_pop_close",
      [&shop] { shop.shop_buy_pop_close(); }, "shop_buy_btn_no_text");
  button(
      s, "shop_buy_corner_close", &buy, {200, 200, -0.1f}, {110, 40}, "shop_buy_pop_close",
      [&shop] { shop.shop_buy_pop_close(); }, "CloseText11");
  shop.shop_buy_pop_obj = &buy;
  buy.set_active(false);

  // Has the same depth as the buying pop-up, -3, and its own pair of close buttons with separate
  // labels.
  engine::game_object& no_gem = panel(s, "shop_no_gem_pop_obj", pop, {0, 0, -3}, {480, 300});
  adopt(s, "shop_no_gem_text", &no_gem, {0, 50, -0.1f}, {440, 60}, 28);
  button(
      s, "shop_no_gem_btn", &no_gem, {0, -80, -0.1f}, {200, 70}, "shop_no_gem_pop_close",
      [&shop] { shop.shop_no_gem_pop_close(); }, "shop_no_gem_btn_text");
  button(
      s, "shop_no_gem_corner_close", &no_gem, {180, 125, -0.1f}, {110, 40}, "shop_no_gem_pop_close",
      [&shop] { shop.shop_no_gem_pop_close(); }, "CloseText12");
  shop.shop_no_gem_pop_obj = &no_gem;
  no_gem.set_active(false);

  // The exchange pop-ups: iron for gold (arrows 1, 2) and gold for iron (3, 4).
  for (int kind = 1; kind <= 2; ++kind) {
    // One loop builds both panels from the same layout. This flag picks the names, the captions,
    // the operations and the shop fields that receive the pointers.
    const bool gold = kind == 1;
    engine::game_object& ex =
        panel(s, gold ? "consumables_gold_pop_obj" : "consumables_iron_pop_obj", pop, {0, 0, -3}, {560, 460});
    if (gold) {
      adopt(s, "consumables_pop_gold_text", &ex, {0, 180, -0.1f}, {520, 50}, 28);
    } else {
      adopt(s, "consumables_pop_iron_text", &ex, {0, 180, -0.1f}, {520, 50}, 28);
    }
    const std::string p = gold ? "consumables_gold_" : "consumables_iron_";
    // give is what the player pays, on the left, and get what he receives, on the right. For the
    // gold exchange that is iron on the left and gold on the right; the iron exchange is the other
    // way round.
    engine::ui_text& give = label(s, p + "give_text", &ex, {-150, 60, -0.1f}, {200, 50}, "0", 28);
    engine::ui_text& get = label(s, p + "get_text", &ex, {150, 60, -0.1f}, {200, 50}, "0", 28);
    label(s, p + "give_caption", &ex, {-150, 110, -0.1f}, {200, 36}, gold ? "IRON" : "GOLD", 20);
    label(s, p + "get_caption", &ex, {150, 110, -0.1f}, {200, 36}, gold ? "GOLD" : "IRON", 20);
    // The shop's field names put the exchange first and the currency second:
    // consumables_gold_iron_text is the iron paid in the gold exchange. Swapping the two
    // assignments would show the amounts under the wrong captions.
    if (gold) {
      shop.consumables_gold_iron_text = &give;
      shop.consumables_gold_gold_text = &get;
      shop.consumables_arrow_1 =
          &label(s, "consumables_arrow_1", &ex, {0, 60, -0.1f}, {60, 50}, ">", 34).object();
    } else {
      shop.consumables_iron_gold_text = &give;
      shop.consumables_iron_iron_text = &get;
    }
    // The arrow number tells the shop both the exchange and the direction: gold uses 1 for plus
    // and 2 for minus, iron 3 and 4. Minus is always the plus number and one more.
    const int up = gold ? 1 : 3;
    button(
        s, p + "plus_btn", &ex, {-70, -40, -0.1f}, {100, 60}, "consumables_plus_minus_click",
        [&shop, up] { shop.consumables_plus_minus_click(up); }, "", "+10%");
    button(
        s, p + "minus_btn", &ex, {70, -40, -0.1f}, {100, 60}, "consumables_plus_minus_click",
        [&shop, up] { shop.consumables_plus_minus_click(up + 1); }, "", "-10%");
    // The two panels confirm through different operations but close through the same one,
    // consumables_pop_close.
    if (gold) {
      button(
          s, "consumables_gold_ok_btn", &ex, {-120, -160, -0.1f}, {200, 70}, "consumables_gold_ok_click",
          [&shop] { shop.consumables_gold_ok_click(); }, "btn_consumables_ok_1_text");
      button(
          s, "consumables_gold_close_btn", &ex, {120, -160, -0.1f}, {200, 70}, "consumables_pop_close",
          [&shop] { shop.consumables_pop_close(); }, "btn_consumables_close_1_text");
      shop.consumables_gold_pop_obj = &ex;
    } else {
      button(
          s, "consumables_iron_ok_btn", &ex, {-120, -160, -0.1f}, {200, 70}, "consumables_iron_ok_click",
          [&shop] { shop.consumables_iron_ok_click(); }, "btn_consumables_ok_2_text");
      button(
          s, "consumables_iron_close_btn", &ex, {120, -160, -0.1f}, {200, 70}, "consumables_pop_close",
          [&shop] { shop.consumables_pop_close(); }, "btn_consumables_close_2_text");
      shop.consumables_iron_pop_obj = &ex;
    }
    // Hidden only after its children are attached; the shop has the pointer by then and can show
    // it.
    ex.set_active(false);
  }
  // Depth -4 puts the effect in front of the exchange panels at -3. It is transparent at first and
  // hangs on the shop pop-up, so it does not vanish when an exchange panel is hidden.
  engine::ui_image& coins = picture(s, "consumables_effect_img", pop, {0, 320, -4}, {160, 160}, {1, 1, 1, 0});
  shop.consumables_effect_img = &coins;
  shop.consumables_effect_sprites = &coins.object().add_component<sprite_script>(
      std::vector<std::string>{"coin_fx_0", "coin_fx_1", "coin_fx_2", "coin_fx_3", "coin_fx_4"});
}

// The captions of this screen's own controls, by the text keys they show.
void bind_own_texts(engine::scene& s, home_ui_script& home) {
  // Registers a label with the home screen under a text key. An object without a text component is
  // passed over, so a wrong name costs one caption and does not stop the rest. The names are those
  // that button, mark and build_menu_bar derive, with _caption, _text or _lock_text at the end.
  const auto own = [&](const std::string& object, const char* key) {
    if (engine::game_object* o = s.find_checked(object)) {
      if (auto* t = o->get_component<engine::ui_text>()) {
        home.add_own_text(*t, key);
      }
    }
  };
  for (const menu_entry& e : menu_entries) {
    // Entries that are not locked have no badge, so there is no label to look for.
    if (e.locked) {
      own(std::string(e.name) + "_lock_text", "home_lock_text");
    }
  }
  // Only marks that read "NEW" are listed. The signs "!" and "+" are the same in every language
  // and need no key.
  for (const char* m : {"new_auto_sword", "new_cloth_obj", "new_summon_obj", "new_shop_obj",
                        "new_dungeon_obj", "new_archive_obj", "new_auto_stat"}) {
    own(std::string(m) + "_text", "home_new_text");
  }
  // These captions reuse the keys of the menu's own labels, so a button in the battle view and its
  // counterpart at home show the same word.
  own("btn_sword_auto_caption", "text_sword");
  own("btn_armor_main_caption", "text_cloth");
  own("btn_summon_main_caption", "text_summon");
  own("btn_state_auto_caption", "text_state");
  own("auto_stat_btn_obj_caption", "text_auto");
  own("top_shop_icon_btn_caption", "home_owned_btn_text");
  // The keys follow the captions given in build_shop_pop: the gold exchange takes iron and gives
  // gold, the iron exchange the reverse.
  own("consumables_gold_give_caption", "shop_btn_iron");
  own("consumables_gold_get_caption", "shop_btn_gold");
  own("consumables_iron_give_caption", "shop_btn_gold");
  own("consumables_iron_get_caption", "shop_btn_iron");
}

// Collects what the home screen needs to lock, open or mark one menu button. The sprites and the
// lock exist only for entries marked locked in the menu table, so this is called for those alone.
home_ui_script::menu_button menu_button_of(const engine::scene& s, std::string_view name,
                                           std::string_view new_mark = "") {
  home_ui_script::menu_button b;
  b.image = link<engine::ui_image>(s, name);
  b.sprites = link<sprite_script>(s, name);
  b.lock = s.find_checked(std::string(name) + "_lock");
  // Without a mark's name the field keeps its default and no lookup is made.
  if (!new_mark.empty()) {
    b.new_mark = s.find_checked(new_mark);
  }
  return b;
}

}  // namespace

// The order of the calls matters: the marks need the menu's buttons, and the captions can be
// registered only when the objects carrying them exist. The managers, the labels of the text
// manager and the outer pop-ups have to be in the scene before this is called.
void build_home_objects(engine::scene& s) {
  home_ui_script* home = s.find_behaviour<home_ui_script>();
  shop_script* shop = s.find_behaviour<shop_script>();
  // Both are needed because their references are captured by the button listeners. The check
  // stands before the canvas is created, so a failure leaves no half-built screen.
  if (home == nullptr || shop == nullptr) {
    engine::logger::error("scene " + s.name() + ": the home screen is built before its managers");
    return;
  }
  engine::game_object& canvas = s.create_object("home_canvas");
  canvas.add_component<engine::canvas>();
  build_menu_bar(s, canvas, *home);
  build_menu_marks(s);
  build_side_buttons(s, canvas, *home);
  build_state_page(s, canvas, *home);
  build_revival_pop(s, *home);
  build_end_pop(s, *home);
  build_shop_pop(s, *home, *shop);
  bind_own_texts(s, *home);
}

// Call it after the builders, including the hero's: camera_obj, cloud_set_obj, command_area and
// PlayButton come from there. It makes no objects, and a second call simply looks the same names
// up again, apart from the back closes, which are added anew.
void bind_home_links(const engine::scene& s) {
  home_ui_script* home = link<home_ui_script>(s, "bg_home");
  if (home == nullptr) {
    return;
  }
  home_ui_script& h = *home;
  h.manager = link<game_manager>(s, "game_manager");
  h.player = link<player_act>(s, "player_spine");
  h.battle_ui = link<battle_ui_script>(s, "battle_ui");
  h.monster = link<monster_script>(s, "monster");
  h.sword = link<sword_script>(s, "sword_manager");
  h.blacksmith = link<blacksmith_script>(s, "blacksmith_manager");
  h.armor = link<armor_script>(s, "armor_manager");
  h.treasure = link<treasure_script>(s, "treasure_manager");
  h.summon = link<summon_script>(s, "summon_manager");
  h.archive = link<archive_script>(s, "archive_manager");
  h.dark_shop = link<dark_shop_script>(s, "dark_shop_manager");
  h.effect = link<effect_script>(s, "effect_manager");
  h.event = link<event_script>(s, "event_manager");
  h.npc = link<npc_script>(s, "npc_manager");
  h.analytics = link<AnalyticsInit>(s, "analytics");
  h.text = link<localization::text_script>(s, "text_manager");
  h.options = link<option_script>(s, "option_manager");

  h.camera_obj = s.find_checked("camera_obj");
  h.home_bg_obj = s.find_checked("home_bg_obj");
  h.cloud_set_obj = s.find_checked("cloud_set_obj");
  h.home_bottom_set = s.find_checked("home_bottom_set");
  h.command_set = s.find_checked("command_area");
  h.battle_bottom_set = s.find_checked("battle_bottom_set");
  h.state_area = s.find_checked("state_area");
  h.treasure_chest_obj = s.find_checked("treasure_chest_obj");
  h.PlayButton_obj = s.find_checked("PlayButton");

  h.weapon_pop_obj = s.find_checked("weapon_pop_obj");
  h.blacksmith_pop_obj = s.find_checked("blacksmith_pop_obj");
  h.cloth_pop_obj = s.find_checked("cloth_pop_obj");
  h.artifact_pop_obj = s.find_checked("artifact_pop_obj");
  h.revival_pop_obj = s.find_checked("revival_pop_obj");
  h.dungeon_pop_obj = s.find_checked("dungeon_pop_obj");
  h.shop_pop_obj = s.find_checked("shop_pop_obj");
  h.archive_pop_obj = s.find_checked("archive_pop_obj");
  h.option_pop = s.find_checked("option_pop");
  h.end_pop_obj = s.find_checked("end_pop_obj");
  h.summon_pop_obj = s.find_checked("summon_pop_obj");
  h.dark_pop_obj = s.find_checked("dark_pop_obj");
  h.dark_no_pop_obj = s.find_checked("dark_no_pop_obj");
  h.bg_black_bg_state_pop = s.find_checked("bg_black_bg_state_pop");
  // The dungeon screen's own parts, when its owner builds them.
  h.dungeon_info_pop_obj = s.find("dungeon_info_pop_obj");
  h.dungeon_run_bar_obj = s.find("dungeon_run_bar_obj");

  // The blacksmith's mark is not passed here; it is linked by itself as new_blacksmith_obj further
  // down. The revival and dark merchant buttons have no new-mark.
  h.blacksmith_btn = menu_button_of(s, "btn_blacksmith");
  h.artifact_btn = menu_button_of(s, "btn_artifact", "new_treasure_icon");
  h.shop_btn = menu_button_of(s, "btn_shop", "new_shop_obj");
  h.archive_btn = menu_button_of(s, "btn_achieve", "new_archive_obj");
  h.dungeon_btn = menu_button_of(s, "btn_dungeon", "new_dungeon_obj");
  h.summon_btn = menu_button_of(s, "btn_summon", "new_summon_obj");
  h.revival_btn = menu_button_of(s, "btn_revival");
  h.dark_btn = menu_button_of(s, "btn_dark");
  // The same object as in dark_btn, held in a second field. It can be read only after the line
  // that fills dark_btn.
  h.dark_lock_obj = h.dark_btn.lock;
  h.dark_shop_cat = s.find_checked("dark_shop_cat");
  // The merchant's notices live in his pop-up; their owner places them.
  for (std::size_t n = 0; n < h.dark_no_texts.size(); ++n) {
    h.dark_no_texts[n] = link<engine::ui_text>(s, built_name("dark_pop_no_text_", n + 1));
  }
  // The arrays count from 0 and the names from 1, so entry 0 is dark_no_icon_1. The size of the
  // array decides how many are looked up.
  for (std::size_t n = 0; n < h.dark_no_icons.size(); ++n) {
    h.dark_no_icons[n] = s.find(built_name("dark_no_icon_", n + 1));
  }

  h.stat_ready_icon_obj = s.find_checked("stat_ready_icon_obj");
  h.item_ready_icon_obj = s.find_checked("item_ready_icon_obj");
  h.new_auto_sword = s.find_checked("new_auto_sword");
  h.new_cloth_obj = s.find_checked("new_cloth_obj");
  h.new_blacksmith_obj = s.find_checked("new_blacksmith_obj");
  h.new_summon_obj = s.find_checked("new_summon_obj");

  h.state_pop_obj = s.find_checked("state_pop_obj");
  h.stat_panel_obj = s.find_checked("stat_panel_obj");
  h.state_names_obj = s.find_checked("state_names_obj");
  h.stat_info_pop_obj = s.find_checked("stat_info_pop_obj");
  h.auto_stat_pop_obj = s.find_checked("auto_stat_pop_obj");
  h.auto_stat_btn_obj = s.find_checked("auto_stat_btn_obj");
  h.new_auto_stat = s.find_checked("new_auto_stat");
  h.stat_help_arrow = s.find_checked("stat_help_arrow");
  // The order is hit points, attack, critical, luck, and it matches the choices auto_stat_1 to
  // auto_stat_4. One index therefore stands for the same place in the four arrays filled below.
  constexpr const char* plus[] = {"stat_hp_btn", "stat_atk_btn", "stat_cri_btn", "stat_lucky_btn"};
  for (std::size_t n = 0; n < 4; ++n) {
    h.stat_plus_images[n] = link<engine::ui_image>(s, plus[n]);
    h.stat_plus_sprites[n] = link<sprite_script>(s, plus[n]);
    const std::string choice = "auto_stat_" + std::to_string(n + 1);
    h.auto_stat_images[n] = link<engine::ui_image>(s, choice);
    h.auto_stat_sprites[n] = link<sprite_script>(s, choice);
  }
  h.stat_total_text = link<engine::ui_text>(s, "stat_total_text");
  h.stat_point_text = link<engine::ui_text>(s, "stat_point_text");
  h.state_level_text = link<engine::ui_text>(s, "state_level_text");
  h.state_exp_text = link<engine::ui_text>(s, "state_exp_text");
  h.state_detail_text = link<engine::ui_text>(s, "state_detail_text");
  h.state_name_text = link<engine::ui_text>(s, "state_name_text");
  // Two slots, as many as build_state_page creates; entry 0 belongs to the names ending in 1.
  for (std::size_t n = 0; n < 2; ++n) {
    h.friend_name_texts[n] = link<engine::ui_text>(s, built_name("state_friend_name_", n + 1));
    h.friend_atk_texts[n] = link<engine::ui_text>(s, built_name("state_friend_atk_", n + 1));
    h.friend_armor_marks[n] = s.find_checked(built_name("state_friend_armor_", n + 1));
    h.friend_row_names[n] = link<engine::ui_text>(s, built_name("state_row_friend_", n + 1));
  }

  h.revival_yes_set = s.find_checked("revival_yes_set");
  h.revival_no_set = s.find_checked("revival_no_set");
  h.revival_reward_gem_1 = link<engine::ui_text>(s, "revival_reward_gem_1");
  h.revival_reward_gem_2 = link<engine::ui_text>(s, "revival_reward_gem_2");
  h.revival_reward_gem_3 = link<engine::ui_text>(s, "revival_reward_gem_3");
  h.revival_gem_text = link<engine::ui_text>(s, "revival_gem_text");

  h.shop = link<shop_script>(s, "shop_manager");
  // The shop is handed the same game manager that was linked above, so h.manager has to be set
  // before this.
  if (h.shop != nullptr) {
    h.shop->manager = h.manager;
  }
  // Pop-ups that name no key, front first (a closed menu's notice opens over the new-stage question), each
  // with the button back presses for it.
  constexpr std::pair<const char*, const char*> back_closes[] = {
      {"BlackSmithPopUp", "BlackSmithPopUp_continue_btn"},
      {"ItemPopUp", "ItemPopUp_continue_btn"},
      {"Dungean", "Dungean_continue_btn"},
      {"ArcihvePopUp", "ArcihvePopUp_continue_btn"},
      {"ShopPopUp", "ShopPopUp_continue_btn"},
      {"SummonPopUp", "SummonPopUp_continue_btn"},
      {"HomeOrCountiune", "Countiune"},
      {"LogInBonusPopUp", "LogInBonus_close_btn"},
      {"dark_no_pop_obj", "dark_no_pop_close_btn"},
      {"bonus_pop", "bonus_pop_close_btn"},
  };
  // The pairs are added in the order of the table, and that order is the priority between pop-ups
  // open at the same time, so a new entry belongs before those it can cover.
  for (const auto& [pop_up, close] : back_closes) {
    h.add_back_close(s.find_checked(pop_up), link<engine::button>(s, close));
  }
  // The dungeon pop-up closes through the home screen like every other.
  if (auto* close = link<engine::button>(s, "dungeon_pop_close_btn")) {
    // The button comes with listeners from its builder. They are removed first, so one press leads
    // to a single close and repeated binding does not stack further calls.
    close->remove_all_listeners();
    close->add_listener("pop_close", [home] { home->pop_close(); });
  }
}

}  // namespace app
