/*
 * Builds the hero's death, autoplay and dungeon parts in one pass and links them in a second. The
 * build pass first puts three components on the hero, then makes the ground sensor, the light
 * column, the adventure's course and the pop-ups, whose buttons call those components directly.
 * The bind pass looks the finished objects up by name and stores them in the components' fields,
 * so it must run after the build pass, and a name changed in one has to change in the other.
 * Labels already in the scene are moved into the pop-ups.
 */
#include "app/death_scene_parts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/scene_nodes.h"
#include "battle/hero_autoplay.h"
#include "battle/hero_death.h"
#include "battle/hero_dungeon.h"
#include "battle/player_act.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/adven_ground_chk.h"
#include "home/adven_script.h"

namespace app {

namespace {

// The adventure's course. The hero's box (0.6 by 1.1 at his scale of 175) has its bottom at y -102.25
// when he stands at y -6, so the floor's top is put there; each trap stands 72 units high on it.
constexpr float floor_top = -102.25f;
// The floor is 32000 long and runs on for 2000 past goal_x, so there is still ground under the
// hero at the goal; moving the goal right means checking floor_right too.
constexpr float floor_height = 96;
constexpr float floor_left = -2000;
constexpr float floor_right = 30000;
constexpr float trap_width = 90;
constexpr float trap_height = 72;
constexpr float goal_x = 28000;

template <typename T>
T* link(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// The object's name doubles as its sprite's name, so renaming an object here also changes which
// picture it asks for.
engine::game_object& ui_picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                                engine::vec3 at, engine::vec2 size, bool shown = true) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  object.add_component<engine::ui_image>().set_sprite(std::string(name));
  return object;
}

engine::ui_text& ui_label(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, std::string_view text, bool shown = true) {
  engine::ui_text& label = node(s, name, parent, at, size, shown).add_component<engine::ui_text>();
  label.set_text(text);
  return label;
}

// A label the text manager's part already made (so that it follows the language) is moved here rather than
// made twice; without it a plain label is made.
engine::ui_text& adopt_label(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, std::string_view text, bool shown = true) {
  engine::game_object* existing = s.find(name);
  if (existing == nullptr || existing->get_component<engine::ui_text>() == nullptr) {
    return ui_label(s, name, parent, at, size, text, shown);
  }
  move_into(*existing, parent, at, size, shown);
  engine::ui_text& label = *existing->get_component<engine::ui_text>();
  // Words already in the label win; the given text only fills one that is still empty.
  if (label.text().empty()) {
    label.set_text(text);
  }
  return label;
}

// A pop-up's line: centred in its box at the size given, shrunk to fit.
engine::ui_text& sized(engine::ui_text& text, int font_size) {
  text.set_alignment(engine::text_alignment::middle_center);
  text.set_font_size(font_size);
  text.set_best_fit(true);
  text.set_best_fit_max_size(font_size);
  return text;
}

// The label is an owned string but the text only a view, so the text has to outlive the call that
// uses it, as a string literal does.
struct caption {
  std::string label;  // the text manager's label of the caption
  std::string_view text;
};

// The call is stored with the button and runs long after this returns, so whatever it captures by
// reference must live as long as the button does.
engine::game_object& ui_button(engine::scene& s, std::string_view name, engine::game_object* parent,
                               engine::vec3 at, engine::vec2 size, const caption& words,
                               std::string operation, std::function<void()> call, bool shown = true) {
  engine::game_object& object = ui_picture(s, name, parent, at, size, shown);
  // The caption is what a player reads: centred, over the picture's name in the corner, as large as the
  // button lets it be and shrunk to fit.
  engine::ui_text& text =
      adopt_label(s, words.label, &object, {0, 0, -0.1f}, {size.x - 8, size.y}, words.text);
  text.set_alignment(engine::text_alignment::middle_center);
  // The size is 36% of the button's height, at most 30, cut to a whole number: a height of 60
  // gives 21.6 and so 21, while 90 gives 32.4 and is held at 30.
  const int font = static_cast<int>(std::min(size.y * 0.36f, 30.0f));
  text.set_font_size(font);
  text.set_best_fit(true);
  text.set_best_fit_max_size(font);
  object.add_component<engine::button>().add_listener(std::move(operation), std::move(call));
  return object;
}

// The size is only that of the drawing; a collider has to be given its own, which build_course
// does from the same constants.
engine::game_object& world_sprite(engine::scene& s, std::string_view name, engine::game_object* parent,
                                  engine::vec3 at, engine::vec2 size, engine::color tint) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position(at);
  auto& renderer = object.add_component<engine::sprite_renderer>();
  renderer.set_sprite(std::string(name));
  renderer.set_size(size);
  renderer.set_color(tint);
  return object;
}

// The pop-up's root is not made here; without it the revival and home buttons are left out. Both
// revival buttons go to hero_death, the way home to player_act.
void build_continue_pop(engine::scene& s, player_act& hero, hero_death& death) {
  engine::game_object* pop = s.find_checked("continue_pop_obj");
  if (pop == nullptr) {
    return;
  }
  sized(adopt_label(s, "continue_pop_text", pop, {0, 120, -0.1f}, {480, 60}, "Would you like to revive?"),
        30);
  ui_picture(s, "continue_pop_icon", pop, {-170, 40, -0.1f}, {70, 70}, false);
  sized(ui_label(s, "revivla_ad_count", pop, {0, 40, -0.1f}, {120, 50}, "6"), 30);
  ui_button(s, "continue_btn", pop, {-130, -50, -0.2f}, {220, 80}, {"continue_text_text", "Revival"},
            "game_continue", [&death] { death.game_continue(); });
  ui_button(s, "continue_free_btn", pop, {130, -50, -0.2f}, {220, 80}, {"continue_free_text", ""},
            "game_continueFree", [&death] { death.game_continueFree(); });
  if (auto* free_caption = s.find_component_checked<engine::ui_text>("continue_free_text")) {
    own_text(s, *free_caption, "continue_free_text");
  }
  // Giving up is the way home.
  ui_button(s, "continue_home_btn", pop, {0, -130, -0.2f}, {220, 60},
            {"continue_text_close_text", "Back home"}, "battle_out", [&hero] { hero.battle_out(); });
}

// While autoplay runs, a tap on its bar asks whether to stop it, the game held meanwhile.
void build_stop_autoplay_pop(engine::scene& s, engine::game_object& ui, hero_autoplay& autoplay) {
  engine::game_object& pop = ui_picture(s, "StopAutoplayPopUp", &ui, {0, 0, -5}, {540, 360}, false);
  pop.get_component<engine::ui_image>()->set_blocks_pointer(true);
  adopt_text(s, "StopAutoplayTitleText", &pop, {0, 120, -0.1f}, {500, 50}, 32);
  adopt_text(s, "StopAutoplayMessageText", &pop, {0, 40, -0.1f}, {500, 80}, 24);
  // Linked at once, as bind_death_links does not set this field.
  autoplay.stop_autoplay_pop = &pop;
  ui_button(s, "AutoplayContinueButton", &pop, {-125, -100, -0.2f}, {220, 80},
            {"AutoplayContinueButtonText", ""}, "stop_autoplay_pop_close",
            [&autoplay] { autoplay.stop_autoplay_pop_close(); });
  ui_button(s, "AutoplayStopButton", &pop, {125, -100, -0.2f}, {220, 80}, {"AutoplayStopButtonText", ""},
            "auto_play_end", [&autoplay] { autoplay.stop_autoplay_stop(); });
  // A tap on the autoplay bar asks; the autoplay button itself keeps its own work.
  if (engine::game_object* bar = s.find_checked("auto_play_bottom_obj")) {
    bar->add_component<engine::button>().add_listener("stop_autoplay_pop_open",
                                                      [&autoplay] { autoplay.stop_autoplay_pop_open(); });
  }
}

void build_autoplay(engine::scene& s, engine::game_object& ui, hero_autoplay& autoplay) {
  // The button component is expected on auto_btn already, so only a listener is added; if it is
  // missing, the pop-ups below are still built.
  if (auto* button = link<engine::button>(s, "auto_btn")) {
    button->add_listener("auto_play_pop_open", [&autoplay] { autoplay.auto_play_pop_open(); });
  }
  ui_picture(s, "auto_play_video", &ui, {0, 160, -5.5f}, {440, 240}, false);
  engine::game_object& pop = ui_picture(s, "auto_play_pop", &ui, {0, 0, -5}, {520, 640}, false);
  ui_button(s, "auto_play_start_btn", &pop, {-120, -220, -0.2f}, {200, 90}, {"btn_auto_start_text", "Start"},
            "auto_play_btn", [&autoplay] { autoplay.auto_play_btn(); });
  ui_button(s, "auto_play_close_btn", &pop, {120, -220, -0.2f}, {200, 90},
            {"btn_auto_pop_close_text", "Close"}, "auto_play_pop_close",
            [&autoplay] { autoplay.auto_play_pop_close(); });

  engine::game_object& no_pop = ui_picture(s, "auto_play_no_pop", &ui, {0, 0, -5}, {520, 300}, false);
  sized(adopt_label(s, "auto_no_pop_text", &no_pop, {0, 50, -0.1f}, {480, 60},
                    "Autoplay is not available here!"),
        28);
  ui_button(s, "auto_play_no_close_btn", &no_pop, {0, -80, -0.2f}, {200, 90}, {"btn_auto_no_text", "OK"},
            "auto_play_no_pop_close", [&autoplay] { autoplay.auto_play_no_pop_close(); });

  if (engine::game_object* bar = s.find_checked("auto_play_bottom_obj")) {
    // The bar's two modes, each with its indicator on the left: running, and after a lost boss fight.
    for (const auto& [mode, indicator] : {std::pair{"auto_play_text_1", "auto_play_ing_text"},
                                          std::pair{"auto_play_text_2", "auto_play_ing_text_2"}}) {
      // The line ends before the gold boost button, which takes the row's right end.
      if (engine::ui_text* line = adopt_text(s, mode, bar, {0, 0, -0.1f}, {270, 40}, 18)) {
        line->set_best_fit(true);
        line->set_best_fit_max_size(18);
        // The indicator is a child of its line, so it shows and hides with that mode. Measured
        // from the box centres, it covers x -335 to -175, the boss icon -173 to -137 and the line
        // -135 to 135, so widening one of them means moving its neighbours.
        adopt_text(s, indicator, &line->object(), {-255, 0, 0}, {160, 40}, 20);
      }
    }
    // Both lines stand in the same place, so the second starts hidden and only one should be
    // active at a time.
    s.find_checked("auto_play_text_2")->set_active(false);
    ui_picture(s, "auto_play_boss_icon", bar, {-155, 0, -0.1f}, {36, 36}, false);
  }
}

void build_dungeon_pop(engine::scene& s, engine::game_object& ui, hero_dungeon& dungeon) {
  engine::game_object& pop = ui_picture(s, "dungeon_pop_obj", &ui, {0, 0, -5}, {620, 760}, false);
  pop.get_component<engine::ui_image>()->set_blocks_pointer(true);
  // One row of the pop-up. The number ends the name of each object in the row, and
  // bind_death_links relies on it: 1 is the exploration, 2 the infinite dungeon.
  struct entry {
    std::string number;
    float y;
    std::string_view title;
    std::string_view info;
    std::string operation;
    void (hero_dungeon::*call)();
  };
  const entry entries[] = {{"1", 200, "Exploration", "Exploration by alone!", "dungeon_start_adven",
                            &hero_dungeon::dungeon_start_adven},
                           {"2", -30, "Infinite dungeon", "Normal monsters appear infinite!",
                            "dungeon_start_nomal", &hero_dungeon::dungeon_start_nomal}};
  // A row is laid out around its y: for 200 the title is at 270, the info at 230 and the key,
  // count and button at 170; for -30 they are at 40, 0 and -60.
  for (const entry& e : entries) {
    const std::string& n = e.number;
    adopt_label(s, "dungeon_text_" + n, &pop, {0, e.y + 70, -0.1f}, {560, 40}, e.title);
    adopt_label(s, "dungeon_text_info_" + n, &pop, {0, e.y + 30, -0.1f}, {560, 36}, e.info);
    ui_picture(s, "dungeon_key_icon_" + n, &pop, {-200, e.y - 30, -0.1f}, {50, 50});
    ui_label(s, "dungeon_key_text_" + n, &pop, {-120, e.y - 30, -0.1f}, {100, 50}, "0");
    // Centred where the row's button is, and hidden at first; showing both would stack them.
    engine::game_object& short_of_keys =
        node(s, "dungeon_no_cost_obj_" + n, &pop, {120, e.y - 30, -0.1f}, {260, 70}, false);
    adopt_label(s, "dungeon_no_money_text_" + n, &short_of_keys, {0, 0, 0}, {260, 70}, "Not enough Key!");
    // The method pointer is copied into the lambda because entries is gone once this function
    // returns; capturing e by reference would leave the button with a dangling one.
    const auto call = e.call;
    ui_button(s, "dungeon_btn_" + n + "_obj", &pop, {120, e.y - 30, -0.2f}, {220, 70},
              {"dungeton_start_btn_text_" + n, ""}, e.operation, [&dungeon, call] { (dungeon.*call)(); });
  }
  adopt_text(s, "pop_dungeon", &pop, {0, 340, -0.1f}, {560, 56}, 34);
  adopt_label(s, "adven_get_info", &pop, {0, -140, -0.1f}, {560, 60},
              "If you succeed in exploring dungeons, you will acquire artifacts with low probability!");
  for (int n = 1; n <= 3; ++n) {
    // Pictures 1, 2 and 3 land at x -160, 0 and 160. Each starts hidden, and its caption is a
    // child, so the two appear together.
    const float x = -160.0f + 160.0f * static_cast<float>(n - 1);
    engine::game_object& artifact =
        ui_picture(s, built_name("adven_get_", n, "_obj"), &pop, {x, -205, -0.1f}, {80, 80}, false);
    adopt_text(s, built_name("adven_get_", n, "_text"), &artifact, {0, -52, -0.1f}, {150, 26}, 16);
  }
  adopt_label(s, "dungeon_bottom_info_text", &pop, {0, -295, -0.1f}, {560, 36},
              "The gold reward of an exploration grows with the stage.");
  ui_button(s, "dungeon_pop_close_btn", &pop, {0, -340, -0.2f}, {200, 60},
            {"dungeon_close_btn_text", "Close"}, "pop_close", [] {});

  // The modes' guide, over the pop-up: what each mode holds, with its own entry.
  engine::game_object& guide = ui_picture(s, "dungeon_guide_obj", &pop, {0, 0, -1}, {620, 760}, false);
  // The guide lies over the whole pop-up at the same size, so without this a tap could reach the
  // buttons beneath it.
  guide.get_component<engine::ui_image>()->set_blocks_pointer(true);
  engine::game_object* guide_object = &guide;
  ui_button(s, "dungeon_guide_btn", &pop, {255, 340, -0.2f}, {90, 56}, {"dungeon_guide_btn_text", "?"},
            "dungeon_guide_open", [guide_object] { guide_object->set_active(true); });
  // These entries call the same two methods under the same operation names as the rows above, so a
  // change to how a mode is entered belongs in both tables.
  const struct {
    const char* title;
    const char* info;
    const char* entry;
    const char* operation;
    void (hero_dungeon::*call)();
    float y;
  } modes[] = {{"BossDungeonText", "BossDungeonDescriptionText", "EntryText", "dungeon_start_adven",
                &hero_dungeon::dungeon_start_adven, 250},
               {"InfiniteDungeonText", "InfiniteDungeonDescriptionText", "Entry2Text", "dungeon_start_nomal",
                &hero_dungeon::dungeon_start_nomal, 20}};
  for (const auto& m : modes) {
    adopt_text(s, m.title, &guide, {0, m.y + 50, -0.1f}, {560, 44}, 30);
    adopt_text(s, m.info, &guide, {0, m.y, -0.1f}, {560, 40}, 22);
    const auto call = m.call;
    ui_button(s, std::string(m.entry) + "_btn", &guide, {0, m.y - 65, -0.2f}, {220, 70}, {m.entry, ""},
              m.operation, [&dungeon, call, guide_object] {
                // The guide closes before the run is asked for, so it is not left open over the
                // pop-up, whatever the call then does.
                guide_object->set_active(false);
                (dungeon.*call)();
              });
  }
  adopt_text(s, "DungeonRewardDescriptionText", &guide, {0, -160, -0.1f}, {560, 36}, 20);
  adopt_text(s, "BossRewardDescriptionText", &guide, {0, -200, -0.1f}, {560, 36}, 20);
  adopt_text(s, "DungeonDes", &guide, {0, -260, -0.1f}, {560, 60}, 18);
  ui_button(s, "dungeon_guide_close_btn", &guide, {0, -340, -0.2f}, {200, 60}, {"CloseText4", ""},
            "dungeon_guide_close", [guide_object] { guide_object->set_active(false); });
}

// The course hangs on one inactive root, so a single switch shows or hides floor, traps and goal
// together. The floor is a solid collider, while the traps and the goal are triggers that report
// contact without stopping the hero.
void build_course(engine::scene& s) {
  engine::physics_world& world = s.runtime().physics();
  engine::game_object& course = s.create_object("adven_trap_obj");
  course.set_active(false);

  // Sprites are placed by their centre: the floor's is at x -2000 + 16000 = 14000 and y -102.25 -
  // 48 = -150.25, which puts its upper edge exactly at floor_top.
  const float floor_width = floor_right - floor_left;
  engine::game_object& floor =
      world_sprite(s, "stone", &course, {floor_left + floor_width / 2, floor_top - floor_height / 2, 9},
                   {floor_width, floor_height}, {0.45f, 0.4f, 0.35f, 1});
  floor.add_component<engine::box_collider_2d>(world, engine::vec2{floor_width, floor_height});

  // Out of reach until the overlay lays them out; the trap stands on the floor below its set's y.
  for (int n = 1; n <= adven_script::trap_set_count; ++n) {
    engine::game_object& set = s.create_object(built_name("trap_set_", n), &course);
    set.transform().set_local_position({0, adven_script::out_of_reach_y, -7.5f});
    // This height is local to the set. Once the set is at trap_y, the subtraction cancels out and
    // the trap's centre is at -102.25 + 36 = -66.25, so its bottom rests on the floor.
    const float trap_centre = floor_top + trap_height / 2 - adven_script::trap_y;
    engine::game_object& trap = world_sprite(s, built_name("trap_", n), &set, {0, trap_centre, 0},
                                             {trap_width, trap_height}, {0.7f, 0.2f, 0.2f, 1});
    trap.set_tag(hero_dungeon::trap_tag);
    trap.add_component<engine::box_collider_2d>(world, engine::vec2{trap_width, trap_height})
        .set_trigger(true);
  }

  // The goal spans y -100 to 400. The hero's box reaches from -102.25 to 90.25 when he stands, so
  // he touches it on foot as well as in a jump.
  engine::game_object& goal =
      world_sprite(s, "adven_win", &course, {goal_x, 150, -7.5f}, {120, 500}, {1, 0.85f, 0.3f, 1});
  goal.add_component<engine::box_collider_2d>(world, engine::vec2{120, 500}).set_trigger(true);
}

}  // namespace

// Without a player_spine that carries a player_act, nothing is built. The three components come
// first because the sensor and the buttons are wired to them. Call it once per scene, as nothing
// here checks for an earlier run.
void build_death_objects(engine::scene& s, game_state& state) {
  engine::game_object* hero_object = s.find_checked("player_spine");
  player_act* hero = hero_object != nullptr ? hero_object->get_component<player_act>() : nullptr;
  if (hero == nullptr) {
    return;
  }
  auto& death = hero_object->add_component<hero_death>(state);
  auto& autoplay = hero_object->add_component<hero_autoplay>(state);
  auto& dungeon = hero_object->add_component<hero_dungeon>(state);
  for (engine::behaviour* b : std::initializer_list<engine::behaviour*>{&death, &autoplay, &dungeon}) {
    b->set_start_group(engine::behaviour::others);
  }

  // The ground sensor on the hero's feet, in the hero's units (his scale is 175).
  engine::game_object& feet = s.create_object("adven_ground_chk", hero_object);
  // Half the hero's height of 1.1, so the sensor is centred on his box's lower edge. At his scale
  // it is 70 wide and 10.5 high: it reaches 5.25 below his feet and so into the floor he stands
  // on, and it is narrower than his 105 wide box.
  feet.transform().set_local_position({0, -0.55f, 0});
  feet.add_component<engine::box_collider_2d>(s.runtime().physics(), engine::vec2{0.4f, 0.06f})
      .set_trigger(true);
  feet.add_component<adven_ground_chk>().dungeon = &dungeon;

  // The x scale of 0 keeps the column unseen while its object stays active; widening it brings it
  // into view.
  world_sprite(s, "revival_light_obj", nullptr, {0, 300, -8}, {400, 1400}, {1, 1, 0.8f, 0.8f})
      .transform()
      .set_local_scale({0, 1, 1});
  build_course(s);

  // Only the pop-ups need the canvas; without it the components, the sensor, the light and the
  // course remain.
  engine::game_object* ui = s.find_checked("battle_canvas");
  if (ui == nullptr) {
    return;
  }
  build_continue_pop(s, *hero, death);
  build_autoplay(s, *ui, autoplay);
  build_stop_autoplay_pop(s, *ui, autoplay);
  build_dungeon_pop(s, *ui, dungeon);
}

// Each component is bound on its own, so a missing one does not stop the others, but without the
// hero nothing is bound, not even the adventure manager. Many targets start inactive, so the
// lookups have to reach hidden objects too.
void bind_death_links(const engine::scene& s) {
  engine::game_object* hero_object = s.find_checked("player_spine");
  if (hero_object == nullptr) {
    return;
  }
  auto* hero = hero_object->get_component<player_act>();
  if (auto* death = hero_object->get_component<hero_death>()) {
    death->hero = hero;
    death->command_set_1_obj = s.find_checked("command_set_1_obj");
    death->command_set_2_obj = s.find_checked("command_set_2_obj");
    death->continue_pop_icon = s.find_checked("continue_pop_icon");
    death->revivla_ad_count = link<engine::ui_text>(s, "revivla_ad_count");
    death->revival_light_obj = s.find_checked("revival_light_obj");
  }
  if (auto* autoplay = hero_object->get_component<hero_autoplay>()) {
    autoplay->hero = hero;
    autoplay->auto_play_pop = s.find_checked("auto_play_pop");
    autoplay->auto_play_video = s.find_checked("auto_play_video");
    autoplay->auto_play_no_pop = s.find_checked("auto_play_no_pop");
    autoplay->auto_play_text_1 = s.find_checked("auto_play_text_1");
    autoplay->auto_play_text_2 = s.find_checked("auto_play_text_2");
    autoplay->auto_play_boss_icon = s.find_checked("auto_play_boss_icon");
  }
  if (auto* dungeon = hero_object->get_component<hero_dungeon>()) {
    dungeon->hero = hero;
    dungeon->dungeon_key_text_1 = link<engine::ui_text>(s, "dungeon_key_text_1");
    dungeon->dungeon_key_text_2 = link<engine::ui_text>(s, "dungeon_key_text_2");
    dungeon->dungeon_no_cost_obj_1 = s.find_checked("dungeon_no_cost_obj_1");
    dungeon->dungeon_no_cost_obj_2 = s.find_checked("dungeon_no_cost_obj_2");
    dungeon->dungeon_btn_1_obj = s.find_checked("dungeon_btn_1_obj");
    dungeon->dungeon_btn_2_obj = s.find_checked("dungeon_btn_2_obj");
    dungeon->dungeon_pop_obj = s.find_checked("dungeon_pop_obj");
    dungeon->adven_get_1_obj = s.find_checked("adven_get_1_obj");
    dungeon->adven_get_2_obj = s.find_checked("adven_get_2_obj");
    dungeon->adven_get_3_obj = s.find_checked("adven_get_3_obj");
  }
  if (auto* adven = link<adven_script>(s, "adven_manager")) {
    adven->adven_trap_obj = s.find_checked("adven_trap_obj");
    for (int n = 1; n <= adven_script::trap_set_count; ++n) {
      // Names count from 1 and the array from 0, so trap_set_1 goes to slot 0. The loop that
      // builds the sets uses the same count.
      adven->trap_set[static_cast<std::size_t>(n - 1)] = s.find_checked(built_name("trap_set_", n));
    }
  }
}

}  // namespace app
