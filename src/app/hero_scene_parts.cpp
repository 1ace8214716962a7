/*
 * Creates the objects of the fight by name and then wires the behaviours to them, in two passes.
 * build_hero_objects lays out the world, a canvas, the command bars and the battle buttons, and
 * expects the managers to stand in the scene already; click listeners are attached in this pass.
 * bind_hero_links creates no objects: it looks them up by name and stores raw pointers in the
 * hero, the game manager and the command pairs. The names are what ties the two passes together,
 * so a name changed in one has to be changed in the other.
 */
#include "app/hero_scene_parts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "actors/npc_script.h"
#include "app/scene_nodes.h"
#include "battle/battle_ui_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/command_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/circle_collider_2d.h"
#include "engine/logger.h"
#include "engine/platform/platform_services.h"
#include "engine/rect_mask.h"
#include "engine/rect_size.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/adven_script.h"
#include "home/home_ui_script.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"

namespace app {

namespace {

// Used twice for the hero: as the scale of his object and, through add_figure, as the divisor that
// brings the skeleton back to unit size. With two different values the figure would come out too
// large or too small.
constexpr float hero_scale = 175;
// Names, skeletons and scales run in parallel: entry n of the three tables describes one
// companion. player_act::friend_count fixes their length and bounds the loops that read them, so a
// higher count needs a new entry in each table; an entry left out would be an empty name or a
// scale of 0, by which add_figure would divide.
constexpr std::array<std::string_view, player_act::friend_count> friend_names{
    "friend_1_obj", "friend_2_obj", "friend_3_obj", "friend_4_obj", "friend_5_obj"};
constexpr std::array<std::string_view, player_act::friend_count> friend_skeletons{"robin", "elisha", "duncan",
                                                                                  "aron", "kundu"};
constexpr std::array<int, player_act::friend_count> friend_scales{165, 165, 165, 165, 145};
// Parallel to pet_skeletons in the same way. bind_hero_links looks the pets up by these names, and
// their skeletons by the name with _figure added.
constexpr std::array<std::string_view, player_act::pet_count> pet_names{
    "pet_heal_spine_obj", "pet_skill_spine_obj", "pet_dragon_spine_obj", "pet_sin_spine_obj"};
constexpr std::array<std::string_view, player_act::pet_count> pet_skeletons{"pet_heal", "pet_skill",
                                                                            "pet_dragon", "pet_sin"};
// Each entry is both the name of the track's object and the name of its clip. bind_hero_links
// spells the same names out again when it links the audio sources, so a rename has to be made in
// both places.
constexpr std::array<std::string_view, 6> music_names{"house_music",     "battle_music", "boss_music",
                                                      "boss_king_music", "sad_music",    "dungeon_music"};

// The line-up rides on bars drawn at seven tenths of their size so that all six slots fit the screen.
constexpr float command_area_scale = 0.7f;
constexpr float command_area_y = -330;

// Can return null. bind_hero_links gives up when the hero or the game manager is missing and
// stores most other results as they come, so the fields it fills may be null as well.
template <typename T>
T* link(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// A figure: the skeleton sits on a child drawn at unit size under the scaled owner.
engine::skeleton_animation& add_figure(engine::scene& s, engine::game_object& owner,
                                       std::string_view skeleton, float owner_scale) {
  // The child is named after its owner: player_spine gets player_spine_figure, and bind_hero_links
  // finds the skeleton under that name. The reciprocal scale cancels the owner's size but not its
  // sign: an owner at -175 by 175 with a child at 1/175 gives -1 by 1, so a mirrored owner keeps a
  // mirrored figure. The owner's z scale is left as it is. owner_scale must not be zero.
  engine::game_object& figure = s.create_object(std::string(owner.name()) + "_figure", &owner);
  figure.transform().set_local_scale({1 / owner_scale, 1 / owner_scale, 1});
  return figure.add_component<engine::skeleton_animation>(std::string(skeleton));
}

// Made without a parent, so the position is in world units and not in those of a canvas.
engine::game_object& world_sprite(engine::scene& s, std::string_view name, std::string sprite,
                                  engine::vec3 at, engine::vec2 size, engine::color tint = {1, 1, 1, 1}) {
  engine::game_object& object = s.create_object(name);
  object.transform().set_local_position(at);
  auto& renderer = object.add_component<engine::sprite_renderer>();
  renderer.set_sprite(std::move(sprite));
  renderer.set_size(size);
  renderer.set_color(tint);
  return object;
}

// Returns the image and not the object, so a caller can chain set_color onto the call or reach the
// object through object().
engine::ui_image& ui_picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, std::string sprite, bool shown = true) {
  engine::ui_image& image = node(s, name, parent, at, size, shown).add_component<engine::ui_image>();
  image.set_sprite(std::move(sprite));
  return image;
}

// Sets the text only; size and alignment stay at the component's defaults until styled or the
// caller changes them.
engine::ui_text& ui_label(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, std::string_view text, bool shown = true) {
  engine::ui_text& label = node(s, name, parent, at, size, shown).add_component<engine::ui_text>();
  label.set_text(text);
  return label;
}

// Hands back the label it was given, so it can wrap the call that creates the label and pass the
// result straight on, as the new-battle mark does with own_text.
engine::ui_text& styled(engine::ui_text& label, int font_size,
                        engine::text_alignment alignment = engine::text_alignment::middle_center) {
  label.set_font_size(font_size);
  label.set_alignment(alignment);
  return label;
}

// A label the text manager's part already made is moved here rather than made twice.
engine::ui_text& adopt_label(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, std::string_view text) {
  // Both conditions are needed: an object of that name without a text component cannot serve as
  // the label, so a new one is made in that case too.
  engine::game_object* existing = s.find(name);
  if (existing == nullptr || existing->get_component<engine::ui_text>() == nullptr) {
    return ui_label(s, name, parent, at, size, text);
  }
  move_into(*existing, parent, at, size);
  engine::ui_text& label = *existing->get_component<engine::ui_text>();
  // A text the label already carries wins over the one passed in. The placeholder "lv. ?"
  // therefore reaches monster_lv_text only while that label is still empty.
  if (label.text().empty()) {
    label.set_text(text);
  }
  return label;
}

// The caption is either the name of an existing object or the literal text to show. The picture's
// sprite takes the button's own name.
engine::button& ui_button(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, std::string_view caption, bool shown = true) {
  engine::ui_image& image = ui_picture(s, name, parent, at, size, std::string(name), shown);
  engine::game_object& object = image.object();
  // The caption is what a player reads: large and centred over the picture's name. A label that a
  // language routine writes is taken over; any other caption is a sign, not a word.
  const int font_size = static_cast<int>(std::min(size.y * 0.4f, 44.0f));
  // This depends on build order. If the object called text_battle_start exists, it is moved onto
  // the button; if it does not exist yet, the key itself is shown as the caption, and a later
  // lookup of text_battle_start finds no label made here, because the new one is called
  // PlayButton_text. The arrows of the tap buttons take the second branch on purpose, since no
  // object has such a name.
  if (s.find(caption) != nullptr) {
    // Four units are kept free at either side of the text. The font size is 40 percent of the
    // button's height up to 44: a height of 60 gives 24, and a height of 150 would give 60 and is
    // cut to 44.
    adopt_text(s, caption, &object, {0, 0, -0.1f}, {size.x - 8, size.y}, font_size);
  } else {
    engine::ui_text& label = ui_label(s, std::string(name) + "_text", &object, {0, 0, -0.1f}, size, caption);
    label.set_alignment(engine::text_alignment::middle_center);
    label.set_font_size(font_size);
  }
  // The button sits on the same object as its picture, so one name leads to both components.
  // bind_hero_links uses this to link the images of btn_left and btn_right.
  return object.add_component<engine::button>();
}

// Expects player_spine to be in the scene; the other objects here are made from nothing. Without
// the hero only his body and figure are left out, and the rest of the world is still built.
void build_world(engine::scene& s) {
  engine::physics_world& physics = s.runtime().physics();

  engine::game_object& camera = s.create_object("camera_obj");
  // The camera is orthographic, so the z values given to the layers below set their depth without
  // changing how large they are drawn.
  camera.transform().set_local_position({0, 0, -10});
  camera.add_component<engine::camera>().set_orthographic_size(900);

  world_sprite(s, "cloud_set_obj", "cloud", {0, 560, 35}, {3600, 160});
  world_sprite(s, "home_obj", "home", {700, 120, 5}, {1100, 520}, {0.8f, 0.7f, 0.5f, 1});
  world_sprite(s, "wood_set", "wood", {0, -300, -20}, {3600, 90}, {0.3f, 0.5f, 0.25f, 1});
  // The fade overlay starts with an alpha of 0 and cannot be seen. bind_hero_links gives its
  // renderer to the hero, who can then change the colour. At 8000 by 4000 it is wider than the
  // 3600 of the cloud and wood layers.
  world_sprite(s, "bg_black_bg_obj", "black", {0, 0, -40}, {8000, 4000}, {0, 0, 0, 0});

  // The hero is the object of his behaviour, built with the managers.
  if (engine::game_object* hero = s.find("player_spine")) {
    hero->transform().set_local_position({700, -6, -8.8f});
    // The negative x scale mirrors the hero. Companions and pets are mirrored in the same way, so
    // the figures keep facing alike.
    hero->transform().set_local_scale({-hero_scale, hero_scale, 15});
    hero->add_component<engine::rigid_body_2d>(physics, engine::rigid_body_2d::body_type::static_body);
    hero->add_component<engine::box_collider_2d>(physics, engine::vec2{0.6f, 1.1f});
    add_figure(s, *hero, "player", hero_scale);
  }
  for (std::size_t n = 0; n < player_act::friend_count; ++n) {
    engine::game_object& f = s.create_object(friend_names[n]);
    const auto scale = static_cast<float>(friend_scales[n]);
    // The companions line up to the left of the hero, who stands at 700: x is 500 for n = 0, then
    // 410, 320, 230 and 140. Their depth differs from his by only 0.01.
    f.transform().set_local_position({500.0f - 90.0f * static_cast<float>(n), -6, -8.79f});
    f.transform().set_local_scale({-scale, scale, 1});
    add_figure(s, f, friend_skeletons[n], scale);
    // Switched off once the figure is attached. The object and its skeleton are linked later by
    // name, so the hero holds pointers to companions that are not on the screen.
    f.set_active(false);
  }
  for (std::size_t n = 0; n < player_act::pet_count; ++n) {
    engine::game_object& p = s.create_object(pet_names[n]);
    // The pets share one starting place and one scale; nothing here spreads them out, so two shown
    // at once without being moved would overlap.
    p.transform().set_local_position({1000, 220, -8.7f});
    p.transform().set_local_scale({-150, 150, 1});
    add_figure(s, p, pet_skeletons[n], 150);
    p.set_active(false);
  }
  // An empty object without components, linked to the hero as summon_obj.
  engine::game_object& summon = s.create_object("summon_obj");
  summon.set_active(false);

  engine::game_object& music = s.create_object("music");
  for (const std::string_view name : music_names) {
    engine::game_object& track = s.create_object(name, &music);
    auto& source = track.add_component<engine::audio_source>();
    source.set_clip(std::string(name));
    source.set_loop(true);
    // Only the house music sounds at load; the battle flow switches the others on and off.
    const bool house = name == "house_music";
    // The flag is set before play(), so the tracks meant to stay silent are already disabled when
    // play() is called on them.
    source.set_enabled(house);
    source.play();
    if (house) {
      // The tag goes to the house track alone, so a search by this tag cannot return one of the
      // battle tracks.
      track.set_tag("Music_Obj");
    }
  }
}

// Needs command_attack_set_obj to exist for the boss's arrows, and the game manager for the tap
// buttons; when one is missing, that portion is skipped and the bars are still built. The state is
// handed on to the command_script of each right icon.
void build_command_bars(engine::scene& s, engine::game_object& ui, game_state& state) {
  engine::physics_world& physics = s.runtime().physics();
  engine::game_object& area = s.create_object("command_area", &ui);
  area.transform().set_local_position({0, command_area_y, 0});
  area.transform().set_local_scale({command_area_scale, command_area_scale, 1});

  engine::game_object& bar_1 = s.create_object("command_set_1_obj", &area);
  engine::game_object& bar_2 = s.create_object("command_set_2_obj", &area);
  for (int n = 0; n < game_manager::command_pairs; ++n) {
    // Both icons of a pair come from one x: the left one stands at x and the right one at -x, so
    // the two bars mirror each other about the centre.
    const float x = game_manager::command_icon_x(n);
    // The line scrolls past the screen's edges; what is beyond them is not drawn.
    ui_picture(s, built_name("command_1_", n + 1), &bar_1, {x, 0, 0}, {60, 60}, "left_dim")
        .object()
        .add_component<engine::rect_mask>();
    engine::ui_image& right =
        ui_picture(s, built_name("command_2_", n + 1), &bar_2, {-x, 0, 0}, {60, 60}, "right_dim");
    right.object().add_component<engine::rect_mask>();
    // Only the right icon carries a collider and a script. bind_hero_links gives that script the
    // left icon as well, so one script holds the whole pair. The radius of 30 is half the icon's
    // width of 60.
    right.object().add_component<engine::circle_collider_2d>(physics, 30.0f).set_trigger(true);
    right.object().add_component<command_script>(state);
  }
  // The zones the right icons meet: the current position at the last slot, the way back past it.
  engine::game_object& now = s.create_object("command_now", &area);
  // Index 5 is the sixth slot, and the minus sign matches the mirrored x of the right icons, so
  // the zone lies exactly where the sixth right icon is built.
  now.transform().set_local_position({-game_manager::command_icon_x(5), 0, 0});
  now.add_component<engine::box_collider_2d>(physics, engine::vec2{40, 100}).set_trigger(true);
  engine::game_object& back = s.create_object("command_re", &area);
  // In canvas units the centre lies at 620 * 0.7 = 434, past the screen's edge at 360, so an icon
  // has left the view by the time it gets there.
  back.transform().set_local_position({620, 0, 0});
  back.add_component<engine::box_collider_2d>(physics, engine::vec2{120, 100}).set_trigger(true);

  ui_picture(s, "command_now_obj", &ui, {0, -230, -1}, {40, 40}, "now_left")
      .object()
      .transform()
      .set_local_scale({2, 2, 2});
  // The covers dim the two bars wherever the line-up has slid to (in the line-up's units).
  constexpr float cover_x = 180 / command_area_scale;
  // Dividing by the area's scale undoes it: on the screen the covers are 360 wide and centred at
  // -180 and 180. One reaches from -360 to 0 and the other from 0 to 360, so they meet in the
  // middle and fill the width of 720.
  constexpr engine::vec2 cover_size{360 / command_area_scale, 48 / command_area_scale};
  ui_picture(s, "command_hide_1_obj", &area, {-cover_x, 0, -2}, cover_size, "command_cover")
      .set_color({0, 0, 0, 0.55f});
  ui_picture(s, "command_hide_2_obj", &area, {cover_x, 0, -2}, cover_size, "command_cover")
      .set_color({0, 0, 0, 0.55f});
  // Unlike the other two covers this one hangs on the canvas, so its numbers need no division. It
  // has the place of command_now_obj and, at 100 units, overlaps that picture's drawn size of 80.
  ui_picture(s, "command_hide_3_obj", &ui, {0, -230, -2}, {100, 100}, "command_cover")
      .set_color({0, 0, 0, 0.55f});

  // The boss's command attack: six arrows in the monster's big-attack panel, which brings them down with its
  // time bar (in the panel's own units, drawn larger).
  engine::game_object* panel = s.find_checked("command_attack_set_obj");
  // The panel is tested in the loop condition, so without it no arrows are made and the function
  // goes on to the tap buttons.
  for (int n = 0; panel != nullptr && n < game_manager::command_pairs; ++n) {
    // Six arrows land at -150, -90, -30, 30, 90 and 150, centred on the panel. The start of -150
    // fits six; another number of pairs would move the row off centre.
    const engine::vec3 at{-150.0f + 60.0f * static_cast<float>(n), 0, -0.1f};
    ui_picture(s, built_name("command_attack_", n + 1), panel, at, {36, 36}, "attack_left");
    // The flash lies over its arrow at the same place and starts with an alpha of 0, so it is
    // invisible until its colour is changed.
    ui_picture(s, built_name("command_attack_effect_", n + 1), panel, {at.x, at.y, -0.2f}, {36, 36},
               "flash_0")
        .set_color({1, 1, 1, 0});
  }

  engine::button& left = ui_button(s, "btn_left", &ui, {-190, -505, 0}, {300, 150}, "◀");
  engine::button& right = ui_button(s, "btn_right", &ui, {190, -505, 0}, {300, 150}, "▶");
  // The listeners keep the raw pointer, so the game manager has to live as long as the buttons.
  // Without a manager the buttons are drawn but have no listener.
  if (auto* gm = s.find_behaviour<game_manager>()) {
    left.add_listener("left_tab", [gm] { gm->left_tab(); });
    right.add_listener("right_tab", [gm] { gm->right_tab(); });
  }
}

// Canvas layout, y up from the screen centre: the top rows hold the hearts, counters and bars (the other
// parts), the fight runs across the middle, the command line-up and the tap buttons fill the bottom.
void build_screen(engine::scene& s, engine::game_object& ui, player_act& hero) {
  // Nothing hides the play button during a fight yet, so it sits above the fighters, not on them.
  ui_button(s, "PlayButton", &ui, {0, 200, 0}, {240, 100}, "text_battle_start")
      .add_listener("battle_start", [&hero] { hero.play_click(); });
  // Below the pets' skill buttons, just above the command line-up.
  ui_button(s, "home_btn", &ui, {-290, -236, 0}, {120, 60}, "text_battle_out")
      .add_listener("battle_out_pop_open", [&hero] { hero.battle_out_pop_open(); });
  // No listener is attached here; the hero receives the button itself as auto_btn_Button.
  ui_button(s, "auto_btn", &ui, {290, -236, 0}, {120, 60}, "text_auto");
  // The autoplay bar across the foot of the screen; its texts are the autoplay's.
  node(s, "auto_play_bottom_obj", &ui, {0, -615, 0}, {720, 44}, false)
      .add_component<engine::ui_image>()
      .set_color({0.1f, 0.1f, 0.14f, 0.85f});
  // On the Village button's upper right corner.
  own_text(s, styled(ui_label(s, "new_battle_home_obj", &ui, {-245, -213, -1}, {60, 26}, "", false), 18),
           "home_new_text")
      .set_color({1, 0.85f, 0.2f, 1});
  // The monster's captions are the bars' health text and the monster manager's level text.
  styled(adopt_label(s, "hp_monster_text", &ui, {161, 430, -0.5f}, {276, 28}, "?/?"), 18);
  styled(adopt_label(s, "monster_lv_text", &ui, {134, 460, 0}, {140, 24}, "lv. ?"), 16,
         engine::text_alignment::middle_left);
  // Far enough from the edge for its pulse to 1.3 times its size.
  engine::game_object& combo = node(s, "combo_text_obj", &ui, {-200, 250, 0}, {240, 60}, false);
  // The counter's text is a child of combo_text_obj and so goes out with it. The two labels after
  // it hang on the canvas and are not affected.
  styled(ui_label(s, "combo_text_text", &combo, {0, 0, 0}, {240, 60}, ""), 30);
  // The milestone and result words stay up while the counter hides (a boss's command attack hides it).
  styled(ui_label(s, "combo_text_2_obj", &ui, {-230, 205, 0}, {240, 40}, ""), 22);
  styled(ui_label(s, "combo_text_3_obj", &ui, {-230, 170, 0}, {240, 40}, ""), 22);

  // The pop-up is built hidden, and its question and buttons are its children, so showing or
  // hiding this one object is enough for the whole dialog.
  engine::ui_image& pop_image =
      ui_picture(s, "home_back_pop_obj", &ui, {0, 0, -5}, {520, 320}, "pop_back", false);
  pop_image.set_blocks_pointer(true);
  engine::game_object& pop = pop_image.object();
  styled(adopt_label(s, "home_back_pop_text", &pop, {0, 70, -0.1f}, {480, 60}, "Go home?"), 30);
  // Yes ends the battle and No only closes the dialog. Both listeners hold the hero by reference,
  // so he must outlive the canvas.
  ui_button(s, "home_back_yes_btn", &pop, {-120, -80, -0.2f}, {200, 90}, "btn_homeback_text")
      .add_listener("battle_out", [&hero] { hero.battle_out(); });
  ui_button(s, "home_back_no_btn", &pop, {120, -80, -0.2f}, {200, 90}, "btn_homeback_pop_close_text")
      .add_listener("battle_out_pop_close", [&hero] { hero.battle_out_pop_close(); });
  engine::game_object& wait = node(s, "home_pop_wait_obj", &ui, {0, 120, -1}, {600, 70}, false);
  adopt_text(s, "home_pop_wait_text", &wait, {0, 0, 0}, {600, 70}, 24);
  // A pop-up catches the pointer, so the fight under it takes no press meant for it.
  engine::ui_image& continue_backdrop =
      node(s, "continue_pop_obj", &ui, {0, 0, -5}, {520, 360}, false).add_component<engine::ui_image>();
  continue_backdrop.set_color({0.15f, 0.17f, 0.22f, 0.95f});
  continue_backdrop.set_blocks_pointer(true);
  // Only an empty, hidden holder. bind_hero_links gives the same object to the hero and to the
  // game manager.
  node(s, "event_pop_obj", &ui, {0, 300, -6}, {700, 300}, false);
}

// The order of the names matters: a name's position becomes the index by which its sprite is
// picked.
std::vector<std::string> numbered(std::initializer_list<std::string> names) {
  return names;
}

}  // namespace

// Call this after the managers are built and before bind_hero_links. Without the hero's behaviour
// the buttons and pop-ups of build_screen are left out, because their listeners need him, but the
// world and the command bars are still made.
void build_hero_objects(engine::scene& s, game_state& state) {
  build_world(s);
  engine::game_object& ui = s.create_object("battle_canvas");
  ui.add_component<engine::canvas>();
  build_command_bars(s, ui, state);
  if (auto* hero = s.find_behaviour<player_act>()) {
    build_screen(s, ui, *hero);
  }
}

// Run this once the objects it names exist, including those that other builders make, such as
// bg_1_set and bg_obj. The scene is const here, so a missing object is not made good but leaves
// its field null.
void bind_hero_links(const engine::scene& s, engine::platform::platform_services& platform) {
  player_act* hero = link<player_act>(s, "player_spine");
  game_manager* gm = link<game_manager>(s, "game_manager");
  auto* bars = link<battle_ui_script>(s, "battle_ui");
  auto* monster = link<monster_script>(s, "monster");
  auto* event = link<event_script>(s, "event_manager");
  auto* bg = link<bg_repeat_script>(s, "bg_col");
  // This check comes before the first assignment, so when either is missing the links between the
  // other managers are not made either.
  if (hero == nullptr || gm == nullptr) {
    return;
  }
  if (bars != nullptr) {
    bars->monster = monster;
  }
  if (event != nullptr) {
    event->player_obj_player_act = hero;
  }
  if (auto* damage = link<damage_num_script>(s, "damage_manager")) {
    damage->battle_ui = bars;
  }

  hero->battle_ui = bars;
  hero->monster = monster;
  hero->manager = gm;
  hero->effect = link<effect_script>(s, "effect_manager");
  hero->damage_num = link<damage_num_script>(s, "damage_manager");
  hero->sound = link<sound_script>(s, "sound_manager");
  hero->gold_get = link<gold_get_script>(s, "gold_get");
  hero->event = event;
  hero->home_ui = link<home_ui_script>(s, "bg_home");
  hero->sword = link<sword_script>(s, "sword_manager");
  hero->text = link<localization::text_script>(s, "text_manager");
  hero->npc = link<npc_script>(s, "npc_manager");
  hero->adven = link<adven_script>(s, "adven_manager");
  hero->bg_repeat = bg;
  // The hearts are linked by their own part: after a reload they are the ones that outlive scenes.

  if (engine::game_object* figure = s.find_checked("player_spine_figure")) {
    hero->skeleton_ani = figure->get_component<engine::skeleton_animation>();
  }
  engine::game_object& self = hero->object();
  hero->player_Rigidbody2D = self.get_component<engine::rigid_body_2d>();
  hero->player_BoxCollider2D = self.get_component<engine::box_collider_2d>();
  hero->camera_obj = s.find_checked("camera_obj");
  hero->main_camera = component_on<engine::camera>(s, hero->camera_obj);
  hero->bg_1_set = s.find_checked("bg_1_set");
  hero->bg_2_set = s.find_checked("bg_2_set");
  hero->wood_set = s.find_checked("wood_set");
  hero->bg_black_bg_obj = s.find_checked("bg_black_bg_obj");
  hero->bg_black_bg_SpriteRenderer = component_on<engine::sprite_renderer>(s, hero->bg_black_bg_obj);
  hero->bg_obj = s.find_checked("bg_obj");
  hero->combo_text_obj = s.find_checked("combo_text_obj");
  hero->combo_text_2_obj = s.find_checked("combo_text_2_obj");
  hero->combo_text_3_obj = s.find_checked("combo_text_3_obj");
  for (std::size_t n = 0; n < player_act::friend_count; ++n) {
    hero->friend_obj[n] = s.find_checked(friend_names[n]);
    hero->friend_ani[n] = link<engine::skeleton_animation>(s, std::string(friend_names[n]) + "_figure");
  }
  for (std::size_t n = 0; n < player_act::pet_count; ++n) {
    hero->pet_obj[n] = s.find_checked(pet_names[n]);
    hero->pet_ani[n] = link<engine::skeleton_animation>(s, std::string(pet_names[n]) + "_figure");
  }
  hero->summon_obj = s.find_checked("summon_obj");
  hero->event_pop_obj = s.find_checked("event_pop_obj");
  hero->PlayButton = link<engine::button>(s, "PlayButton");
  hero->auto_play_bottom_obj = s.find_checked("auto_play_bottom_obj");
  hero->new_battle_home_obj = s.find_checked("new_battle_home_obj");
  // The monster's display belongs to the monster manager's part of the scene.
  hero->monster_1_obj = s.find("monster_set_1_obj");
  hero->hp_monster_text = link<engine::ui_text>(s, "hp_monster_text");
  hero->lv_monster_text = link<engine::ui_text>(s, "monster_lv_text");
  hero->home_back_pop_obj = s.find_checked("home_back_pop_obj");
  hero->home_pop_wait_obj = s.find_checked("home_pop_wait_obj");
  hero->continue_pop_obj = s.find_checked("continue_pop_obj");
  hero->home_btn_Button = link<engine::button>(s, "home_btn");
  hero->auto_btn_Button = link<engine::button>(s, "auto_btn");
  hero->command_now_obj = s.find_checked("command_now_obj");
  hero->text_battle_start = link<engine::ui_text>(s, "text_battle_start");
  hero->combo_text_text = link<engine::ui_text>(s, "combo_text_text");
  hero->Healt_Object = s.find("HealtButton");
  hero->btn_left_Image = link<engine::ui_image>(s, "btn_left");
  hero->btn_right_Image = link<engine::ui_image>(s, "btn_right");
  // Entry 0 is the picture that ui_button gave the button, so index 0 brings back its look at
  // build time and index 1 shows the variant for either side.
  hero->btn_left_sprites = numbered({"btn_left", "btn_left_either"});
  hero->btn_right_sprites = numbered({"btn_right", "btn_right_either"});
  hero->home_obj = s.find_checked("home_obj");
  hero->cloud_set_obj = s.find_checked("cloud_set_obj");
  hero->house_music_AudioSource = link<engine::audio_source>(s, "house_music");
  hero->battle_music_AudioSource = link<engine::audio_source>(s, "battle_music");
  hero->boss_music_AudioSource = link<engine::audio_source>(s, "boss_music");
  hero->boss_king_AudioSource = link<engine::audio_source>(s, "boss_king_music");
  hero->sad_music_AudioSource = link<engine::audio_source>(s, "sad_music");
  hero->dungeon_music_AudioSource = link<engine::audio_source>(s, "dungeon_music");

  gm->monster = monster;
  // Only the address is kept, so the platform services must outlive the game manager.
  gm->haptics = &platform.haptics();
  gm->event_pop_obj = hero->event_pop_obj;
  gm->command_set_1_obj = s.find_checked("command_set_1_obj");
  gm->command_set_2_obj = s.find_checked("command_set_2_obj");
  gm->command_now_Image_1 = component_on<engine::ui_image>(s, hero->command_now_obj);
  // Twelve entries in three blocks of four: 0 to 3 left, 4 to 7 right, 8 to 11 either. Index 5,
  // for example, shows now_right. The names within a block are equal, so stepping through one does
  // not change the picture.
  gm->command_now_sprites =
      numbered({"now_left", "now_left", "now_left", "now_left", "now_right", "now_right", "now_right",
                "now_right", "now_either", "now_either", "now_either", "now_either"});
  gm->command_hide_1_obj = s.find_checked("command_hide_1_obj");
  gm->command_hide_2_obj = s.find_checked("command_hide_2_obj");
  gm->command_hide_3_obj = s.find_checked("command_hide_3_obj");
  // The combo input writes the hero's counter label, which the reached-combo line copies.
  gm->text_Text = link<engine::ui_text>(s, "combo_text_text");
  // A shown variant sits three places after its plain one: left is 0 and 3, right is 1 and 4.
  // Entry 2 has no partner.
  gm->command_attack_sprites =
      numbered({"attack_left", "attack_right", "attack_none", "attack_left_shown", "attack_right_shown"});
  gm->command_attack_effect_sprites = numbered({"flash_0", "flash_1", "flash_2", "flash_3", "flash_4"});

  std::array<command_script*, game_manager::command_pairs> pairs{};
  for (int n = 0; n < game_manager::command_pairs; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    // Object names count from 1 and the arrays from 0, so n = 0 is command_1_1 and command_2_1.
    const std::string number = std::to_string(n + 1);
    // Each pair comes back one slot inside the pair that follows it on the row.
    gm->command_1_icons[i] = s.find_checked("command_1_" + number);
    gm->command_2_icons[i] = s.find_checked("command_2_" + number);
    gm->command_attack_Image[i] = link<engine::ui_image>(s, "command_attack_" + number);
    gm->command_attack_effect_Image[i] = link<engine::ui_image>(s, "command_attack_effect_" + number);
    command_script* pair = link<command_script>(s, "command_2_" + number);
    pairs[i] = pair;
    // A pair without its script is skipped, but the game manager already has its icons at this
    // point.
    if (pair == nullptr) {
      continue;
    }
    pair->command_1 = gm->command_1_icons[i];
    pair->command_1_Image = link<engine::ui_image>(s, "command_1_" + number);
    // Entry 0 is the dim picture the icon was built with; entries 1 and 2 are its own side and
    // either side.
    pair->command_1_sprites = numbered({"left_dim", "LEFT", "EITHER"});
    pair->command_2 = gm->command_2_icons[i];
    pair->command_2_Image = link<engine::ui_image>(s, "command_2_" + number);
    pair->command_2_sprites = numbered({"right_dim", "RIGHT", "EITHER"});
    // Taken over from the hero, so his button fields have to be filled before this loop runs.
    pair->btn_left_Image = hero->btn_left_Image;
    pair->btn_left_sprites = hero->btn_left_sprites;
    pair->btn_right_Image = hero->btn_right_Image;
    pair->btn_right_sprites = hero->btn_right_sprites;
    // The remainder closes the ring: with six pairs, pair 1 gets pair 2, pair 5 gets pair 6, and
    // pair 6 comes round to pair 1.
    pair->command_last_1 =
        s.find_checked(built_name("command_1_", (n + 1) % game_manager::command_pairs + 1));
    pair->command_last_2 =
        s.find_checked(built_name("command_2_", (n + 1) % game_manager::command_pairs + 1));
    pair->battle_ui = bars;
  }
}

}  // namespace app
