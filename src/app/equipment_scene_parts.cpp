/*
 * Builds the objects of the weapon, blacksmith and armor pop-ups and connects the three manager
 * components that drive them. build_equipment_objects runs first and needs the managers, the
 * pop-ups and the interface texts to be in the scene; bind_equipment_links runs after it and finds
 * the finished objects by name. The grid boxes are the exception: their pointers go into the
 * managers' arrays while the boxes are being made. Object names are therefore a contract between
 * the two halves, and a name changed in one must be changed in the other. Button listeners hold
 * references to the managers, so the managers have to outlive the buttons.
 */
#include "app/equipment_scene_parts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene_nodes.h"
#include "app/scroll_window.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_formulas.h"
#include "equipment/sword_name_chk.h"
#include "equipment/sword_script.h"
#include "home/home_ui_script.h"
#include "localization/text_script.h"

namespace app {

namespace {

// One count sizes both grids and the sprite name lists, so index k means the same box in the
// scene, in the managers' arrays and in the sprite holders.
constexpr int boxes = sword_script::box_count;
// Almost opaque, so that what lies under a panel barely shows through it.
constexpr engine::color panel_tint{0.22f, 0.25f, 0.32f, 0.98f};
// White with zero alpha: the object stays active but invisible, and raising the alpha alone brings
// the sprite up in its own colours.
constexpr engine::color clear{1, 1, 1, 0};

// Returns the new component rather than the object, so that callers can chain a colour onto it or
// go on to its object to add a button or children.
engine::ui_image& picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, std::string sprite, bool shown = true) {
  engine::ui_image& image = node(s, name, parent, at, size, shown).add_component<engine::ui_image>();
  image.set_sprite(std::move(sprite));
  return image;
}

// Unlike picture, this sets no sprite but a plain tint, and it blocks the pointer so that a tap on
// an empty part of the panel does not reach the controls beneath it.
engine::ui_image& backdrop(engine::scene& s, std::string_view name, engine::game_object* parent,
                           engine::vec3 at, engine::vec2 size, bool shown = true) {
  engine::ui_image& image = node(s, name, parent, at, size, shown).add_component<engine::ui_image>();
  image.set_color(panel_tint);
  image.set_blocks_pointer(true);
  return image;
}

// The font size is also the best-fit ceiling: a long text may shrink to fit its box, but a short
// one does not grow beyond the size asked for.
engine::ui_text& styled(engine::ui_text& text, int font_size,
                        engine::text_alignment align = engine::text_alignment::middle_center) {
  text.set_font_size(font_size);
  text.set_alignment(align);
  text.set_best_fit(true);
  text.set_best_fit_max_size(font_size);
  return text;
}

// Makes a new, still empty text for values that a manager fills in. Wording that already exists
// among the interface texts is moved with adopt instead.
engine::ui_text& label(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, int font_size,
                       engine::text_alignment align = engine::text_alignment::middle_center) {
  return styled(node(s, name, parent, at, size).add_component<engine::ui_text>(), font_size, align);
}

// Moves a label of the interface texts onto this screen's element.
void adopt(engine::scene& s, std::string_view name, engine::game_object& parent, engine::vec3 at,
           engine::vec2 size, int font_size) {
  // When the text is not in the scene the element simply stays without its caption, and the rest
  // of the screen is still built.
  engine::game_object* object = s.find_checked(name);
  if (object == nullptr) {
    return;
  }
  // The parent is changed before the placing because the position is meant relative to the new
  // parent; most captions use offsets close to zero.
  object->set_parent(&parent);
  place(*object, at, size);
  // An object without a text component is still moved and sized; only the styling is skipped.
  if (auto* text = object->get_component<engine::ui_text>()) {
    styled(*text, font_size);
  }
}

// The object name doubles as the sprite name, so renaming a button also changes which picture it
// asks for. The operation string is the label under which the listener is registered.
engine::game_object& button(engine::scene& s, std::string_view name, engine::game_object* parent,
                            engine::vec3 at, engine::vec2 size, std::string operation,
                            std::function<void()> call, bool shown = true) {
  std::string sprite(name);
  engine::ui_image& image = picture(s, name, parent, at, size, std::move(sprite), shown);
  engine::button& press = image.object().add_component<engine::button>();
  // An empty function is allowed, as close_pop returns one when there is no home screen. The
  // button is then built without a listener and a press does nothing here.
  if (call) {
    press.add_listener(std::move(operation), std::move(call));
  }
  return image.object();
}

// Made hidden; the owning manager shows it through the pointer it is given.
engine::game_object& mark(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at) {
  return picture(s, name, parent, at, {28, 28}, "new_mark", false).object();
}

// Names run from 0 to count - 1, so numbered("up_icon_", 2) gives up_icon_0 and up_icon_1. A count
// of zero gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) {
    names.push_back(prefix + std::to_string(n));
  }
  return names;
}

// Takes the naming function as a parameter so that the list pictures and the forging pictures
// share one loop; entry n belongs to box n.
std::vector<std::string> box_names(std::string (*name_of)(int)) {
  std::vector<std::string> names;
  for (int n = 0; n < boxes; ++n) {
    names.push_back(name_of(n));
  }
  return names;
}

// Grid slot k: rows of 5 boxes 110 apart, from the top of the contents.
engine::vec3 grid_slot(int k) {
  // Box 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so it sits at x = -220 + 220 = 0 and y = -60 -
  // 110 = -170. The integer division has to happen before the cast, or the rows would slope.
  return {-220.0f + 110.0f * static_cast<float>(k % 5), -60.0f - 110.0f * static_cast<float>(k / 5), 0};
}

// The scroll window of a grid of boxes, from top_y down to just above the pop-up's bottom edge; an arrow
// moves 4 whole rows. The contents are <prefix>_scroll_contents, one row high until the logic sizes them.
engine::game_object& grid_window(engine::scene& s, const std::string& prefix, engine::game_object& pop,
                                 float top_y) {
  // The bottom at -500 is 50 above the pop-up's lower edge, which is at -550 for a height of 1100.
  // The arrow step of 440 is less than the shorter of the two windows, the blacksmith's 490 (-10
  // to -500), so one press does not jump past a row unseen.
  engine::game_object& contents = list_window(s, prefix, pop,
                                              {.top_y = top_y,
                                               .bottom_y = -500,
                                               .pop_height = 1100,
                                               .step = 4 * 110,
                                               .contents_name = prefix + "_scroll_contents"})
                                      .contents();
  // One row is enough for the first boxes: centred at -60 and 100 high, they reach from -10 to
  // -110.
  contents.get_component<engine::rect_size>()->set_size({515, 110});
  return contents;
}

// The result may be null, so a caller that dereferences it has to test it first.
template <typename T>
T* behaviour(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// Logs one error for each name and carries on, so a single run lists every link the manager
// reported instead of stopping at the first.
void report(std::string_view owner, const std::vector<std::string>& missing) {
  for (const std::string& name : missing) {
    engine::logger::error(std::string(owner) + ": link " + name + " is not set in the scene");
  }
}

// The close button of a pop-up: the home screen closes every pop-up and runs the refresh.
std::function<void()> close_pop(engine::scene& s) {
  // Looked up once, while the pop-up is being built. The returned function keeps the pointer, so
  // the home screen must exist before the pop-ups are built and stay alive as long as their
  // buttons.
  home_ui_script* home = s.find_behaviour<home_ui_script>();
  if (home == nullptr) {
    return {};
  }
  return [home] { home->pop_close(); };
}

// ---- The weapon list and the upgrade pop-up

void build_weapon_pop(engine::scene& s, engine::game_object& pop, sword_script& sword,
                      blacksmith_script& smith, game_state& state) {
  adopt(s, "pop_sword", pop, {-60, 505, -1}, {460, 50}, 34);
  button(s, "btn_weapon_pop_close", &pop, {250, 505, -1}, {140, 56}, "pop_close", close_pop(s));
  // Must follow the line that makes the button, because the lookup result is dereferenced at once
  // as the caption's new parent.
  adopt(s, "btn_weapon_pop_close_text", *s.find("btn_weapon_pop_close"), {0, 0, -0.1f}, {130, 50}, 24);

  // Starts with the picture of box 0. It is found again by name in bind_equipment_links, which
  // hands it to the weapon manager as weapon_box_now_Image.
  picture(s, "weapon_box_now", &pop, {-240, 400, -1}, {110, 110}, sword_formulas::box_sprite_name(0));
  label(s, "weapon_now_name_text", &pop, {60, 440, -1}, {420, 36}, 28);
  label(s, "weapon_now_level_text", &pop, {60, 400, -1}, {420, 30}, 24);
  label(s, "weapon_now_damage_text", &pop, {60, 360, -1}, {420, 30}, 24);
  adopt(s, "collect_text_weapon", pop, {-100, 300, -1}, {220, 30}, 22);
  label(s, "weapon_collect_p_text", &pop, {100, 300, -1}, {160, 30}, 22);

  // The weapon logic scrolls to the equipped weapon by setting the contents' local y, an offset from the
  // window's top as the arrows keep it.
  engine::game_object& contents = grid_window(s, "weapon", pop, 250);
  // Every box is built up front and hidden, so the manager only switches boxes on and off and its
  // arrays have no gaps.
  for (int k = 0; k < boxes; ++k) {
    // The common stem of the box's names: for k = 3 it gives weapon_box_3_obj,
    // weapon_box_3_lv_text and weapon_box_3_new_obj. The upgrade icon has a stem of its own,
    // up_icon_3_obj.
    const built_name box("weapon_box_", k);
    engine::ui_image& image = picture(s, built_name(box, "_obj"), &contents, grid_slot(k), {100, 100},
                                      sword_formulas::box_sprite_name(k), false);
    // The tap handler lives on the box itself. Its links to the managers are filled in further
    // down, which is early enough because they are needed only when a click arrives.
    sword_name_chk& tap = image.object().add_component<sword_name_chk>(state);
    tap.picture = &image;
    // Capturing tap by reference binds to the component, not to the loop's local name, so the
    // listener stays valid after this pass as long as the component keeps its address.
    image.object().add_component<engine::button>().add_listener("sword_click", [&tap] { tap.sword_click(); });
    engine::ui_text& level =
        label(s, built_name(box, "_lv_text"), &image.object(), {0, -38, -0.1f}, {100, 24}, 18);
    // The mark, the level text and the upgrade icon are children of the box, so hiding the box
    // hides them as well.
    tap.new_icon = &mark(s, built_name(box, "_new_obj"), &image.object(), {36, 36, -0.2f});
    engine::ui_image& up_icon = picture(s, built_name("up_icon_", k, "_obj"), &image.object(),
                                        {-36, 36, -0.2f}, {28, 28}, "up_icon_0", false);
    // The box's links, bound as it is made (the managers' link checks still run at the end of the build).
    const auto i = static_cast<std::size_t>(k);
    // Object and image are two handles on the same box: the first serves to show or hide it, the
    // second to change its picture or colour.
    sword.weapon_box_obj[i] = &image.object();
    sword.weapon_box_Image[i] = &image;
    sword.weapon_box_lv_text[i] = &level;
    sword.weapon_box_new_obj[i] = tap.new_icon;
    sword.up_icon_obj[i] = &up_icon.object();
    sword.up_icon_Image[i] = &up_icon;
    // The same handler type serves the weapon grid and the blacksmith grid, so each box gets both
    // managers, whichever grid it is in.
    tap.sword_manager_sword_script = &sword;
    tap.blacksmith_pop_blacksmith_script = &smith;
  }
  // After the boxes, so that it is drawn over the one it marks.
  engine::ui_image& in_use =
      picture(s, "weapon_use_frame", &contents, grid_slot(0), {108, 108}, "weapon_use_frame");
  // At 108 the frame reaches 4 units past a 100-unit box on each side, and the low alpha leaves
  // the weapon visible through it.
  in_use.set_color({1, 0.85f, 0.2f, 0.45f});
  // A child of the frame, so the caption follows when the frame is moved from slot 0 to another
  // box.
  adopt(s, "sword_now_use", in_use.object(), {0, 12, -0.1f}, {96, 26}, 18);

  // The upgrade pop-up, over the list.
  engine::game_object& up = backdrop(s, "weapon_upgrade_pop", &pop, {0, 0, -2}, {560, 720}, false).object();
  // The pop-up starts hidden, so its parts can be built active: they appear and vanish with it.
  picture(s, "weapon_box_select", &up, {0, 250, -0.1f}, {130, 130}, sword_formulas::box_sprite_name(0));
  picture(s, "up_icon_select", &up, {70, 310, -0.2f}, {36, 36}, "up_icon_0", false);
  // Active but transparent from the start, and in front of the weapon's picture, since a lower z
  // is nearer to the viewer.
  picture(s, "weapon_use_effect", &up, {0, 250, -0.3f}, {150, 150}, "weapon_use_0").set_color(clear);
  // Counted from 1 in the names, while the manager's array counts from 0; bind_equipment_links
  // makes up the difference.
  for (int n = 1; n <= 3; ++n) {
    picture(s, built_name("weapon_upgrade_effect_", n), &up, {0, 250, -0.3f}, {150, 150}, "weapon_use_0")
        .set_color(clear);
  }
  label(s, "weapon_select_name_text", &up, {0, 160, -0.1f}, {500, 36}, 28);
  label(s, "weapon_select_lv_text", &up, {0, 120, -0.1f}, {500, 30}, 24);
  label(s, "weapon_select_damage_text", &up, {0, 80, -0.1f}, {500, 32}, 28);
  adopt(s, "sword_upgrade_after", up, {-100, 30, -0.1f}, {200, 30}, 22);
  label(s, "weapon_upgrade_next_text", &up, {100, 30, -0.1f}, {200, 30}, 22);
  label(s, "weapon_upgrade_plus_text", &up, {0, -10, -0.1f}, {300, 30}, 22)
      .set_color({0.36f, 0.8f, 0.19f, 1});
  // Red, to set it apart as a warning from the green gain in the line above it.
  label(s, "weapon_use_no_level", &up, {0, -60, -0.1f}, {520, 30}, 22).set_color({1, 0.35f, 0.3f, 1});

  // The listener goes straight to the manager, and the operation name repeats the name of the
  // method it calls.
  engine::game_object& upgrade = button(s, "weapon_upgrade_btn", &up, {-130, -170, -0.1f}, {220, 100},
                                        "weapon_upgrade_click", [&sword] { sword.weapon_upgrade_click(); });
  adopt(s, "sword_upgrade_btn_text", upgrade, {0, 22, -0.1f}, {210, 36}, 26);
  label(s, "weapon_upgrade_cost_text", &upgrade, {0, -22, -0.1f}, {210, 32}, 24);
  // Exactly as large as the upgrade button and nearer than its captions (-0.3 against -0.1), so
  // once shown it covers the caption and the price together.
  engine::ui_image& no_cost = picture(s, "sword_cost_no_obj", &upgrade, {0, 0, -0.3f}, {220, 100}, "", false);
  // Opaque enough to be drawn as a panel: the button's captions do not show through its words.
  no_cost.set_color({0.1f, 0.1f, 0.1f, 0.9f});
  // Parented to the cover rather than to the button, so that the words are hidden and shown with
  // it.
  adopt(s, "sword_cost_no_text", no_cost.object(), {0, 0, -0.1f}, {210, 40}, 24);
  engine::game_object& use = button(s, "sword_use_btn", &up, {130, -170, -0.1f}, {220, 100},
                                    "sword_use_click", [&sword] { sword.sword_use_click(); });
  adopt(s, "sword_upgrade_pop_use", use, {0, 0, -0.1f}, {210, 40}, 26);
  engine::game_object& close =
      button(s, "sword_upgrade_pop_close_btn", &up, {0, -300, -0.1f}, {240, 70}, "sword_upgrade_pop_close",
             [&sword] { sword.sword_upgrade_pop_close(); });
  adopt(s, "sword_upgrade_pop_close", close, {0, 0, -0.1f}, {230, 40}, 26);
}

// ---- The blacksmith

void build_blacksmith_pop(engine::scene& s, engine::game_object& pop, sword_script& sword,
                          blacksmith_script& smith, game_state& state) {
  adopt(s, "pop_blacksmith", pop, {-60, 505, -1}, {460, 50}, 34);
  button(s, "btn_blacksmith_pop_close", &pop, {250, 505, -1}, {140, 56}, "pop_close", close_pop(s));
  // Despite its name, this text captions the blacksmith's close button; the weapon pop-up has a
  // caption object of its own.
  adopt(s, "sword_pop_close", *s.find("btn_blacksmith_pop_close"), {0, 0, -0.1f}, {130, 50}, 24);

  picture(s, "blacksmith_make_bg", &pop, {0, 330, -1}, {620, 300}, "blacksmith_make_bg_0");
  // Below the chosen weapon's box, which it would otherwise run under.
  engine::game_object& prompt = node(s, "blacksmith_make_text_obj", &pop, {0, 240, -1.1f}, {600, 60});
  adopt(s, "blacksmith_make_text", prompt, {0, 0, -0.1f}, {600, 60}, 28);
  // The two overlays frame the chosen weapon from behind, so the picture stays in sight.
  picture(s, "weapon_box_make_back", &pop, {-200, 380, -1.1f}, {150, 150}, "weapon_box_make_back")
      .set_color(clear);
  // The z values stack the three pictures: back overlay at -1.1, this one at -1.2, the weapon at
  // -1.3 in front. Changing one of them can put an overlay over the weapon.
  picture(s, "weapon_box_make_what", &pop, {-200, 380, -1.2f}, {130, 130}, "weapon_box_make_what")
      .set_color(clear);
  picture(s, "weapon_box_make", &pop, {-200, 380, -1.3f}, {110, 110}, "");
  // The name fits between its neighbours: the 150-unit overlay ends at 380 - 75 = 305, this text
  // covers 305 to 275, and the prompt begins at 240 + 30 = 270.
  label(s, "blacksmith_make_select_name_text", &pop, {-200, 290, -1.1f}, {260, 30}, 22);

  engine::game_object& cost =
      node(s, "blacksmith_make_step_2_obj", &pop, {120, 380, -1.1f}, {340, 120}, false);
  // Caption and value sit side by side under one hidden node, so the manager shows the forging
  // time with a single switch.
  adopt(s, "blacksmith_time_text", cost, {-80, 20, -0.1f}, {150, 30}, 24);
  label(s, "blacksmith_make_time_text", &cost, {80, 20, -0.1f}, {150, 30}, 24);
  engine::game_object& pay =
      node(s, "blacksmith_make_step_2_btn_set_obj", &pop, {0, 110, -1.1f}, {620, 110}, false);
  // Both ways to pay hang under the same hidden node, which keeps them from being shown separately
  // by accident.
  engine::game_object& iron =
      button(s, "blacksmith_make_iron_btn", &pay, {-150, 0, -0.1f}, {260, 100}, "blacksmith_make_iron_click",
             [&smith] { smith.blacksmith_make_iron_click(); });
  adopt(s, "blacksmith_make_text_iron", iron, {0, 22, -0.1f}, {250, 36}, 26);
  label(s, "make_iron_cost_text", &iron, {0, -22, -0.1f}, {250, 32}, 24);
  engine::game_object& gem =
      button(s, "blacksmith_make_gem_btn", &pay, {150, 0, -0.1f}, {260, 100}, "blacksmith_make_gem_click",
             [&smith] { smith.blacksmith_make_gem_click(); });
  adopt(s, "blacksmith_make_text_gem", gem, {0, 22, -0.1f}, {250, 36}, 26);
  label(s, "make_gem_cost_text", &gem, {0, -22, -0.1f}, {250, 32}, 24);
  engine::game_object& short_of = node(s, "blacksmith_no_cost_obj", &pop, {0, 35, -1.1f}, {500, 40}, false);
  adopt(s, "blacksmith_no_cost", short_of, {0, 0, -0.1f}, {500, 40}, 24);
  // The text is a child here only if adopt found it in the scene, hence the test before colouring
  // it.
  if (auto* text = short_of.find_child("blacksmith_no_cost")) {
    text->get_component<engine::ui_text>()->set_color({1, 0.35f, 0.3f, 1});
  }

  engine::game_object& result =
      backdrop(s, "blacksmith_make_step_4_obj", &pop, {0, 330, -1.5f}, {620, 300}, false).object();
  // The result panel has the place and size of the forging background and a z of -1.5, so when
  // shown it covers the background, the prompt and the chosen weapon without any of them being
  // switched off.
  picture(s, "weapon_box_make_end", &result, {-200, 40, -0.1f}, {120, 120}, "");
  label(s, "blacksmith_make_end_name_text", &result, {80, 70, -0.1f}, {320, 36}, 28);
  label(s, "blacksmith_make_end_damage_text", &result, {80, 25, -0.1f}, {320, 32}, 26);
  engine::game_object& now_use =
      button(s, "btn_blacksmith_now_use", &result, {-130, -100, -0.1f}, {220, 70}, "btn_blacksmith_now_use",
             [&smith] { smith.btn_blacksmith_now_use(); });
  adopt(s, "btn_now_use_text", now_use, {0, 0, -0.1f}, {210, 40}, 26);
  engine::game_object& view =
      button(s, "btn_blacksmith_show_weapon_pop", &result, {130, -100, -0.1f}, {220, 70},
             "btn_blacksmith_show_weapon_pop", [&smith] { smith.btn_blacksmith_show_weapon_pop(); });
  adopt(s, "view_sword_text", view, {0, 0, -0.1f}, {210, 40}, 26);

  // Begins at -10 to leave the upper half of the pop-up to the forging area, where the weapon list
  // starts at 250.
  engine::game_object& contents = grid_window(s, "blacksmith", pop, -10);
  for (int k = 0; k < boxes; ++k) {
    const built_name box("blacksmith_box_", k);
    engine::ui_image& image =
        picture(s, built_name(box, "_obj"), &contents, grid_slot(k), {100, 100}, "", false);
    // Same handler and wiring as in the weapon list, but these boxes have no level text or upgrade
    // icon, and their pointers go to the blacksmith's arrays.
    sword_name_chk& tap = image.object().add_component<sword_name_chk>(state);
    tap.picture = &image;
    image.object().add_component<engine::button>().add_listener("sword_click", [&tap] { tap.sword_click(); });
    tap.new_icon = &mark(s, built_name(box, "_new_obj"), &image.object(), {36, 36, -0.2f});
    // The box's links, bound as it is made.
    const auto i = static_cast<std::size_t>(k);
    smith.weapon_box_obj[i] = &image.object();
    smith.weapon_box_Image[i] = &image;
    smith.weapon_box_new_obj[i] = tap.new_icon;
    tap.sword_manager_sword_script = &sword;
    tap.blacksmith_pop_blacksmith_script = &smith;
  }
  // Made after the boxes so that it is drawn over them. It starts hidden, unlike the frame of the
  // weapon list.
  picture(s, "weapon_make_frame_obj", &contents, grid_slot(0), {108, 108}, "weapon_make_frame", false)
      .set_color({1, 0.85f, 0.2f, 0.45f});
}

// ---- The armor list

void build_cloth_pop(engine::scene& s, engine::game_object& pop, armor_script& armor) {
  // The lower part of the screen: the hero stands above it in his close-up pose.
  pop.transform().set_local_position({0, -215, -5});
  // The pop-up already exists when this runs, so it is resized here and not created. At 770 high
  // its edges lie at +385 and -385, which the offsets below are measured against.
  if (auto* rect = pop.get_component<engine::rect_size>()) {
    rect->set_size({680, 770});
  }
  adopt(s, "pop_cloth", pop, {-60, 345, -1}, {460, 50}, 34);
  button(s, "btn_armor_pop_close", &pop, {250, 345, -1}, {140, 56}, "pop_close", close_pop(s));
  adopt(s, "btn_armor_pop_close_text", *s.find("btn_armor_pop_close"), {0, 0, -0.1f}, {130, 50}, 24);
  picture(s, "player_face", &pop, {-270, 290, -1}, {60, 60}, "face_0");
  picture(s, "armor_use_effect", &pop, {-270, 290, -1.2f}, {80, 80}, "armor_use_0").set_color(clear);
  adopt(s, "collect_text_armor", pop, {40, 290, -1}, {200, 30}, 22);
  label(s, "armor_collect_p_text", &pop, {220, 290, -1}, {140, 30}, 22);

  engine::game_object& contents =
      list_window(
          s, "armor", pop,
          {.top_y = 250, .bottom_y = -360, .pop_height = 770, .contents_name = "armor_scroll_contents"})
          .contents();
  // Tall enough for the fixed first row: centred at -67 and 105 high, it ends at about -120.
  contents.get_component<engine::rect_size>()->set_size({515, 130});
  // Builds a row for each armor; n ties together the row's names, its icon, its button and the
  // manager's array index.
  for (int n = 0; n < armor_script::row_count; ++n) {
    // Row 0 has the fixed slot above the owned rows; the others wait out of view until owned. Rows leave
    // the window's right edge to its arrows.
    const engine::vec3 at = n == 0 ? engine::vec3{0, -67, 0} : engine::vec3{10000, 0, 0};
    engine::game_object& row =
        backdrop(s, built_name("armor_box_", n, "_obj"), &contents, at, {540, 105}).object();
    // Across the row the picture covers -265 to -185, the texts -170 to 120 and the button 130 to
    // 260, inside edges at -270 and 270. Widening one part means moving the others.
    picture(s, built_name("armor_box_", n, "_icon"), &row, {-225, 0, -0.1f}, {80, 80},
            "armor_icon_" + std::to_string(n));
    // The name and ability start past the picture's right edge and end before the button.
    label(s, built_name("armor_name_", n), &row, {-25, 22, -0.1f}, {290, 30}, 22,
          engine::text_alignment::middle_left);
    label(s, built_name("armor_skill_", n), &row, {-25, -20, -0.1f}, {290, 30}, 18,
          engine::text_alignment::middle_left);
    // n is captured by value because the loop variable is gone by the time of a click; the armor
    // manager is captured by reference.
    engine::game_object& wear =
        button(s, built_name("armor_box_", n, "_btn"), &row, {195, 0, -0.1f}, {130, 60}, "armor_use_click",
               [&armor, n] { armor.armor_use_click(n); });
    adopt(s, built_name("armor_use_text_", n), wear, {0, 0, -0.1f}, {120, 40}, 24);
    // Row 0 gets no "new" mark. The binding loop has the same condition, and the two must stay in
    // step.
    if (n >= 1) {
      mark(s, built_name("armor_box_", n, "_new"), &row, {-260, 35, -0.2f});
    }
  }
}

}  // namespace

// Creates the equipment screens inside pop-ups that exist already. Call it once per scene and
// before bind_equipment_links: a second run would make the same names again.
void build_equipment_objects(engine::scene& s, game_state& state) {
  auto* sword = s.find_behaviour<sword_script>();
  auto* smith = s.find_behaviour<blacksmith_script>();
  auto* armor = s.find_behaviour<armor_script>();
  engine::game_object* weapon_pop = s.find_checked("weapon_pop_obj");
  engine::game_object* blacksmith_pop = s.find_checked("blacksmith_pop_obj");
  engine::game_object* cloth_pop = s.find_checked("cloth_pop_obj");
  // Tested before anything is created, so a scene lacking one of the six is left as it was rather
  // than half built.
  if (sword == nullptr || smith == nullptr || armor == nullptr || weapon_pop == nullptr ||
      blacksmith_pop == nullptr || cloth_pop == nullptr) {
    engine::logger::error("scene " + s.name() + ": the equipment screens are built before their pop-ups");
    return;
  }

  // The sprite holders the managers pick pictures from.
  engine::game_object& sword_object = sword->object();
  // Several holders of the same type sit on one object, so a lookup by type could not tell them
  // apart; each is stored directly in the field that uses it.
  sword->weapon_box_sprite_script =
      &sword_object.add_component<sprite_script>(box_names(&sword_formulas::box_sprite_name));
  sword->armor_now_main_sprite_script =
      &sword_object.add_component<sprite_script>(numbered("armor_icon_", armor_script::row_count));
  sword->up_icon_sprite_script = &sword_object.add_component<sprite_script>(numbered("up_icon_", 2));
  sword->weapon_use_sprite_script = &sword_object.add_component<sprite_script>(numbered("weapon_use_", 5));
  engine::game_object& smith_object = smith->object();
  smith->blacksmith_make_bg_sprite_script =
      &smith_object.add_component<sprite_script>(numbered("blacksmith_make_bg_", 4));
  smith->weapon_box_make_sprite_script =
      &smith_object.add_component<sprite_script>(box_names(&sword_formulas::make_sprite_name));
  smith->weapon_box_now_sprite_script =
      &smith_object.add_component<sprite_script>(box_names(&sword_formulas::box_sprite_name));
  engine::game_object& armor_object = armor->object();
  // One face for each armor row, so the row number also serves as the index of the face.
  armor->player_face_sprite_script =
      &armor_object.add_component<sprite_script>(numbered("face_", armor_script::row_count));
  // Shares the holder made for the weapon manager instead of adding another, so this line has to
  // come after that one was assigned.
  armor->armor_now_main_sprite_script = sword->armor_now_main_sprite_script;
  armor->armor_use_sprite_script = &armor_object.add_component<sprite_script>(numbered("armor_use_", 5));

  build_weapon_pop(s, *weapon_pop, *sword, *smith, state);
  build_blacksmith_pop(s, *blacksmith_pop, *sword, *smith, state);
  build_cloth_pop(s, *cloth_pop, *armor);

  // The home icons of what the hero wears, with their "new" marks, at the left edge of the home screen.
  engine::game_object& ui = s.create_object("equipment_home_canvas");
  ui.add_component<engine::canvas>();
  // The first weapon's and first armor's pictures stand in until the managers, which receive both
  // images when binding, set the current ones.
  picture(s, "weapon_now_main", &ui, {-315, 330, 0}, {70, 70}, sword_formulas::box_sprite_name(0));
  picture(s, "armor_now_main", &ui, {-315, 250, 0}, {70, 70}, "armor_icon_0");
  mark(s, "new_sword_obj", &ui, {-290, 355, -0.1f});
  mark(s, "new_cloth", &ui, {-290, 275, -0.1f});
  // Unlike the two marks before it, this one sits towards the right side, at x = 300.
  mark(s, "new_blacksmith", &ui, {300, 100, 0});
  // The state page places the weapon's level; it waits here, hidden.
  engine::game_object& state_texts = s.create_object("equipment_state_texts");
  // Switching off the parent hides the label without touching the label's own active state.
  state_texts.set_active(false);
  label(s, "lv_sword_state_Text", &state_texts, {0, 0, 0}, {200, 30}, 22);

  // The auto weapon's flash, over the hero.
  if (engine::game_object* hero = s.find_checked("player_spine_figure")) {
    // Created as a child of the figure so that it moves with the hero. Without the figure there is
    // no flash object, and the later lookup by name has nothing to find.
    engine::game_object& flash = s.create_object("weapon_auto_effect", hero);
    flash.transform().set_local_position({0, 0, -0.5f});
    engine::sprite_renderer& renderer = flash.add_component<engine::sprite_renderer>();
    renderer.set_sprite("weapon_use_0");
    renderer.set_size({200, 200});
    // Kept active and invisible, like the effect pictures in the pop-ups.
    renderer.set_color(clear);
  }
}

// Run this after build_equipment_objects. Many of the objects it asks for are hidden at this
// point, so the lookups have to reach inactive objects too.
void bind_equipment_links(const engine::scene& s) {
  auto* sword = behaviour<sword_script>(s, "sword_manager");
  auto* smith = behaviour<blacksmith_script>(s, "blacksmith_manager");
  auto* armor = behaviour<armor_script>(s, "armor_manager");
  auto* gm = behaviour<game_manager>(s, "game_manager");
  auto* text = behaviour<localization::text_script>(s, "text_manager");
  auto* home = behaviour<home_ui_script>(s, "bg_home");
  auto* hero_figure = behaviour<engine::skeleton_animation>(s, "player_spine_figure");
  const auto image = [&s](std::string_view name) { return s.find_component_checked<engine::ui_image>(name); };
  const auto text_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_text>(name);
  };
  const auto object = [&s](std::string_view name) { return s.find_checked(name); };
  // Only the three managers are tested, because their fields are written below. The other pointers
  // are merely stored, so one that was not found is passed on as null.
  if (sword == nullptr || smith == nullptr || armor == nullptr) {
    return;
  }

  sword->game_manager_game_manager = gm;
  sword->text_manager_text_script = text;
  sword->bg_home_ui_script = home;
  sword->blacksmith_pop_blacksmith_script = smith;
  sword->player_skeleton_ani = hero_figure;
  sword->weapon_now_main_Image = image("weapon_now_main");
  sword->armor_now_main_Image = image("armor_now_main");
  sword->weapon_box_now_Image = image("weapon_box_now");
  sword->weapon_now_damage_text = text_of("weapon_now_damage_text");
  sword->weapon_now_name_text = text_of("weapon_now_name_text");
  sword->weapon_now_level_text = text_of("weapon_now_level_text");
  sword->lv_sword_state_Text = text_of("lv_sword_state_Text");
  sword->weapon_upgrade_pop = object("weapon_upgrade_pop");
  sword->weapon_box_select_Image = image("weapon_box_select");
  sword->weapon_select_name_text = text_of("weapon_select_name_text");
  sword->weapon_select_lv_text = text_of("weapon_select_lv_text");
  sword->weapon_select_damage_text = text_of("weapon_select_damage_text");
  sword->weapon_upgrade_plus_text = text_of("weapon_upgrade_plus_text");
  sword->weapon_upgrade_next_text = text_of("weapon_upgrade_next_text");
  sword->weapon_upgrade_cost_text = text_of("weapon_upgrade_cost_text");
  sword->sword_cost_no_obj = object("sword_cost_no_obj");
  sword->weapon_use_no_level = text_of("weapon_use_no_level");
  // The same icon twice: as an object to show or hide, and as an image to change its picture.
  sword->up_icon_select = object("up_icon_select");
  sword->up_icon_select_Image = image("up_icon_select");
  sword->weapon_use_effect_Image = image("weapon_use_effect");
  // The names count from 1 and the array from 0, so weapon_upgrade_effect_1 goes to index 0 and
  // weapon_upgrade_effect_3 to index 2.
  for (int n = 1; n <= 3; ++n) {
    sword->weapon_upgrade_effect_Image[static_cast<std::size_t>(n - 1)] =
        image(built_name("weapon_upgrade_effect_", n));
  }
  sword->weapon_auto_effect_SpriteRenderer = behaviour<engine::sprite_renderer>(s, "weapon_auto_effect");
  sword->new_sword_obj = object("new_sword_obj");
  sword->collect_p_text = text_of("weapon_collect_p_text");
  sword->weapon_use_frame = object("weapon_use_frame");
  // Two handles on the scroll contents: the object for the scroll position, the rectangle for the
  // height, which starts at a single row.
  sword->weapon_scroll_contents = object("weapon_scroll_contents");
  sword->weapon_scroll_contents_RectTransform = behaviour<engine::rect_size>(s, "weapon_scroll_contents");
  // The weapon boxes were bound as they were made.
  report("sword_manager", sword->missing_links());

  smith->game_manager_game_manager = gm;
  smith->sword_manager_sword_script = sword;
  smith->text_manager_text_script = text;
  // The player component is on player_spine, a different object from player_spine_figure, which
  // carries the skeleton animation used by the other two managers.
  smith->player = behaviour<player_act>(s, "player_spine");
  smith->bg_obj_home_ui_script = home;
  smith->weapon_pop_obj = object("weapon_pop_obj");
  smith->blacksmith_pop_obj = object("blacksmith_pop_obj");
  smith->blacksmith_make_bg_Image = image("blacksmith_make_bg");
  smith->blacksmith_make_text_obj = object("blacksmith_make_text_obj");
  smith->weapon_box_make = image("weapon_box_make");
  // The order decides the index: weapon_box_make_what comes first and the back overlay second, the
  // reverse of the order in which they were built.
  smith->overlay_Image = {image("weapon_box_make_what"), image("weapon_box_make_back")};
  smith->blacksmith_make_select_name_text = text_of("blacksmith_make_select_name_text");
  smith->blacksmith_make_step_2_obj = object("blacksmith_make_step_2_obj");
  smith->blacksmith_make_step_2_btn_set_obj = object("blacksmith_make_step_2_btn_set_obj");
  smith->make_iron_cost_text = text_of("make_iron_cost_text");
  smith->make_gem_cost_text = text_of("make_gem_cost_text");
  smith->blacksmith_make_time_text = text_of("blacksmith_make_time_text");
  smith->blacksmith_no_cost_obj = object("blacksmith_no_cost_obj");
  smith->blacksmith_make_step_4_obj = object("blacksmith_make_step_4_obj");
  smith->weapon_box_make_end = image("weapon_box_make_end");
  smith->blacksmith_make_end_name_text = text_of("blacksmith_make_end_name_text");
  smith->blacksmith_make_end_damage_text = text_of("blacksmith_make_end_damage_text");
  smith->weapon_make_frame_obj = object("weapon_make_frame_obj");
  smith->blacksmith_scroll_contents_RectTransform =
      behaviour<engine::rect_size>(s, "blacksmith_scroll_contents");
  // This field and the next have similar names but point to two separate objects.
  smith->new_blacksmith_obj = object("new_blacksmith_obj");
  smith->new_blacksmith = object("new_blacksmith");
  // So were the blacksmith's boxes.
  report("blacksmith_manager", smith->missing_links());

  armor->game_manager_game_manager = gm;
  armor->sword_manager_sword_script = sword;
  armor->text_manager_text_script = text;
  // The rows are looked up by name, not bound while being built like the grid boxes, so these
  // names must match those put together in build_cloth_pop.
  for (int n = 0; n < armor_script::row_count; ++n) {
    const auto i = static_cast<std::size_t>(n);
    armor->armor_box_obj[i] = object(built_name("armor_box_", n, "_obj"));
    armor->armor_name[i] = text_of(built_name("armor_name_", n));
    armor->armor_skill[i] = text_of(built_name("armor_skill_", n));
    armor->armor_box_btn[i] = object(built_name("armor_box_", n, "_btn"));
    // Index 0 is left untouched, because no mark was made for the first row and asking for it
    // would look up a name that does not exist.
    if (n >= 1) {
      armor->armor_box_new[i] = object(built_name("armor_box_", n, "_new"));
    }
  }
  armor->new_cloth = object("new_cloth");
  armor->armor_scroll_contents_RectTransform = behaviour<engine::rect_size>(s, "armor_scroll_contents");
  armor->player_skeleton_ani = hero_figure;
  armor->player_face_Image = image("player_face");
  // The weapon manager holds this same home icon, so a picture set by either manager replaces what
  // the other one set.
  armor->armor_now_main_Image = image("armor_now_main");
  armor->armor_use_effect_Image = image("armor_use_effect");
  // The field is spelled with a capital L but the scene object is not; the lookup depends on the
  // string.
  armor->PLayButton = behaviour<engine::button>(s, "PlayButton");
  armor->collect_p_text = text_of("armor_collect_p_text");
  report("armor_manager", armor->missing_links());
}

}  // namespace app
