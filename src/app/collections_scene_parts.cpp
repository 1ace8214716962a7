/*
 * Builds the widgets of the archive, treasure, summon and dark merchant pop-ups and of the dungeon
 * run's overlay, then hands their scripts pointers to those widgets. Building comes first: it
 * hangs pictures, labels and buttons under pop-up roots that already stand in the scene, and
 * buttons keep raw pointers to the scripts they call. Binding comes second and finds objects by
 * name, so a name used in a build function must match the one in its bind function. Archive lines
 * and treasure rows are linked while they are built instead. A part whose script or root is
 * missing is skipped and the others still go ahead.
 */
#include "app/collections_scene_parts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene_nodes.h"
#include "app/scroll_window.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/sprite_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/adven_script.h"
#include "home/archive_script.h"
#include "home/dark_shop_script.h"
#include "home/home_ui_script.h"
#include "home/summon_script.h"
#include "home/treasure_rules.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"

namespace app {

namespace {

using std::to_string;

// Flat colours used by tinted() for panels, rows, bars and marks; pop_root() also paints an
// existing backdrop with panel_tint.
const engine::color panel_tint{0.15f, 0.17f, 0.22f, 1};
const engine::color row_tint{0.22f, 0.25f, 0.32f, 1};
const engine::color bar_tint{0.95f, 0.75f, 0.2f, 1};
const engine::color mark_tint{0.9f, 0.2f, 0.2f, 1};

// The rows of a pop-up's list, which scrolls in its window.
constexpr float list_width = 515;
// Treasure rows, summon rows and shop boxes share this height. The shop parks its boxes 115 apart,
// which leaves a gap of 5 between them, so a taller row needs that step changed too.
constexpr float row_height = 110;

// The object's name is also the name of its sprite: summon_face_1 is both the node and the image
// it asks for. Renaming such an object therefore changes its picture as well as the key others
// find it by.
engine::game_object& picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, bool shown = true) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  object.add_component<engine::ui_image>().set_sprite(std::string(name));
  return object;
}

// Sets a colour and no sprite. The reference returned lets callers hang children on the panel or
// fetch its image again to change it.
engine::game_object& tinted(engine::scene& s, std::string_view name, engine::game_object* parent,
                            engine::vec3 at, engine::vec2 size, engine::color tint, bool shown = true) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  object.add_component<engine::ui_image>().set_color(tint);
  return object;
}

// A label the text manager's part already made (so that it follows the language) is moved here rather
// than made twice; without one a plain label is made.
engine::ui_text& label(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, int font_size = 22, bool shown = true) {
  // The search is by name over the scene, so it may also meet a label that is already in place.
  // The parent's name tells the two apart: only a label still under one of the three holders below
  // counts as waiting.
  engine::game_object* object = s.find(name);
  const engine::game_object* holder = object != nullptr ? object->parent() : nullptr;
  const bool waiting = holder != nullptr &&
                       (holder->name() == "interface_texts" || holder->name() == "random_appearance_texts" ||
                        holder->name() == "navigation_texts");
  // When waiting is true the object is known to exist, so the component test on the right never
  // sees a null pointer. An object of this name under some other parent is left where it is and a
  // new one is made.
  if (!waiting || object->get_component<engine::ui_text>() == nullptr) {
    object = &s.create_object(name, parent);
    object->add_component<engine::ui_text>();
  } else {
    // Once moved, the label no longer sits under a holder, so a second call with the same name
    // would make a new object instead of moving this one again.
    object->set_parent(parent);
  }
  // From here both paths are treated alike: state, place, font size and alignment are overwritten,
  // so a moved label keeps none of the layout it came with.
  object->set_active(shown);
  place(*object, at, size);
  // Either branch guarantees the component: the first has just added it, the second is taken only
  // when it was found.
  engine::ui_text& text = *object->get_component<engine::ui_text>();
  text.set_font_size(font_size);
  text.set_alignment(engine::text_alignment::middle_center);
  return text;
}

// A pressable picture calling operation, with its caption label over it.
engine::game_object& button(engine::scene& s, std::string_view name, engine::game_object* parent,
                            engine::vec3 at, engine::vec2 size, std::string_view caption,
                            std::string operation, std::function<void()> call, bool shown = true) {
  engine::game_object& object = picture(s, name, parent, at, size, shown);
  // The operation string travels with the listener next to the callback. Rows of one list share
  // the same string, and the number captured in the callback tells them apart.
  object.add_component<engine::button>().add_listener(std::move(operation), std::move(call));
  if (!caption.empty()) {
    // The caption is the name of the label object, not the words shown. It stands 0.1 in front of
    // the button, with a font of 40% of the button's height, at most 24: a height of 40 gives 16,
    // while 80 would give 32 and is cut to 24.
    label(s, caption, &object, {0, 0, -0.1f}, size, static_cast<int>(std::min(size.y * 0.4f, 24.0f)));
  }
  return object;
}

// A link the home screen's part provides; until it does the operation skips it.
template <typename T>
T* home_part(const engine::scene& s, std::string_view name) {
  // Uses the plain lookup rather than the _checked one, so the result may be null and is stored as
  // it is. T appears only in the return type, so callers have to name it.
  return s.find_component<T>(name);
}

// Takes the list by value and moves it on into the script. The order of the names is kept, so a
// name's position in the list is its index.
sprite_script& holder(engine::game_object& object, std::vector<std::string> sprites) {
  return object.add_component<sprite_script>(std::move(sprites));
}

// Both ends are included: "archive_star_" with 0 and 5 gives six names, archive_star_0 to
// archive_star_5. A last below first gives an empty list.
std::vector<std::string> numbered(std::string_view prefix, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) {
    names.push_back(std::string(prefix) + to_string(n));
  }
  return names;
}

// An effect image, transparent until a purchase or claim flashes it.
engine::game_object& effect_image(engine::scene& s, std::string_view name, engine::game_object* parent,
                                  engine::vec3 at, engine::vec2 size, std::string_view frames, int count) {
  engine::game_object& object = node(s, name, parent, at, size);
  // White with an alpha of 0 hides the image while the object itself stays active, so whoever
  // flashes it has to raise the alpha.
  object.add_component<engine::ui_image>().set_color({1, 1, 1, 0});
  // count is a number of frames while numbered() takes the last index, hence the minus one: 8
  // frames run from 0 to 7.
  holder(object, numbered(frames, 0, count - 1));
  return object;
}

// The pop-up's own root by name, sized and placed as this screen lays it out.
engine::game_object* pop_root(engine::scene& s, std::string_view name, engine::vec3 at, engine::vec2 size) {
  // The root is looked up, not made, so the result can be null. Callers must test it before they
  // hang anything on it or dereference it.
  engine::game_object* pop = s.find_checked(name);
  if (pop != nullptr) {
    pop->transform().set_local_position(at);
    // Size and backdrop are both optional: a root without one of these components is still moved
    // and returned.
    if (auto* box = pop->get_component<engine::rect_size>()) {
      box->set_size(size);
    }
    if (auto* backdrop = pop->get_component<engine::ui_image>()) {
      backdrop->set_color(panel_tint);
    }
  }
  return pop;
}

// The pop-up's close: hides it and lets the home screen finish the close.
engine::game_object& close_button(engine::scene& s, std::string_view name, std::string caption,
                                  engine::game_object& pop, engine::vec3 at) {
  // The callback is kept by the button and runs long after this call has returned, so it holds
  // both pointers by value. The pop-up and the home script must live as long as the button does.
  engine::game_object* pop_object = &pop;
  // Looked up once, while building, so bg_home has to be in the scene by then. Without it the
  // button still hides the pop-up but the home screen is not told.
  home_ui_script* home = s.find_component_checked<home_ui_script>("bg_home");
  const auto close = [pop_object, home] {
    // The pop-up is hidden first, so pop_close() runs when it is already inactive.
    pop_object->set_active(false);
    if (home != nullptr) {
      home->pop_close();
    }
  };
  return button(s, name, &pop, at, {200, 70}, std::move(caption), "pop_close", close);
}

// A second close, in a corner of the pop-up (the top right one unless told).
void corner_close(engine::scene& s, std::string_view name, std::string caption, engine::game_object& pop,
                  float y, float x = 255) {
  // The button is made at the usual 200 by 70 and shrunk afterwards. Its caption was laid out
  // before that, so the label keeps the larger box and its font size of 24. The chained call
  // relies on the button having a rect_size.
  close_button(s, name, std::move(caption), pop, {x, y, -0.6f})
      .get_component<engine::rect_size>()
      ->set_size({130, 56});
}

// ---- The archive

constexpr std::array<std::string_view, 11> achievement_categories = {"LevelUpAchievementText",
                                                                     "AttackPowerAchievementText",
                                                                     "NormalMonsterDefeatText",
                                                                     "BossMonsterDefeatText",
                                                                     "WeaponUpgradeText",
                                                                     "WeaponCraftingText",
                                                                     "ComboAchievementText",
                                                                     "DungeonEntryText",
                                                                     "HealSkillActivationText",
                                                                     "AttackSkillActivationText",
                                                                     "RevivalText"};

// Lays out one line per achievement, with its name, progress text, bar, stars, gem reward and
// claim button. Nothing is added when the root or the script is missing.
void build_archive(engine::scene& s) {
  engine::game_object* pop = pop_root(s, "archive_pop_obj", {0, -20, -5}, {680, 1100});
  archive_script* archive = s.find_component_checked<archive_script>("archive_manager");
  if (pop == nullptr || archive == nullptr) {
    return;
  }
  // A carrier of zero size for the six star frames; bind_archive() finds the sprite_script on it
  // by this name.
  picture(s, "archive_star_sprite", pop, {0, 0, 0}, {0, 0})
      .add_component<sprite_script>(numbered("archive_star_", 0, 5));
  label(s, "pop_achieve", pop, {-60, 515, -0.1f}, {460, 50}, 34);
  // Names and archive_btn_click() count lines from 1 while the lines array counts from 0, hence
  // the n - 1 below.
  for (int n = 1; n <= archive_lines::line_count; ++n) {
    const float y = 455 - 80 * static_cast<float>(n - 1);
    // The line's links, bound as it is made.
    archive_script::line_links& links = archive->lines[static_cast<std::size_t>(n - 1)];
    engine::game_object& line =
        tinted(s, built_name("archive_", n, "_line"), pop, {0, y, -0.1f}, {640, 74}, row_tint);
    label(s, built_name("archive_", n, "_text"), &line, {-200, 18, -0.1f}, {220, 30}, 20);
    links.info_text =
        &label(s, built_name("archive_", n, "_info_text"), &line, {-200, -16, -0.1f}, {220, 30}, 16);
    // Entries 2 to 12 carry their category's name over the bar.
    if (n >= 2) {
      label(s, std::string(achievement_categories[static_cast<std::size_t>(n - 2)]), &line, {40, 24, -0.1f},
            {200, 22}, 13);
    }
    // Centred at 40 and 200 wide, the background spans -60 to 140; the bar below starts at that
    // same -60.
    tinted(s, built_name("archive_", n, "_bar_bg"), &line, {40, 0, -0.1f}, {200, 16}, {0.1f, 0.1f, 0.1f, 1});
    // The bar stands at its background's left end; its picture, two units wide, lies right of it, so the
    // horizontal scale grows it rightwards and 100 fills the 200 of the background.
    engine::game_object& bar = node(s, built_name("archive_", n, "_bar"), &line, {-60, 0, -0.2f}, {0, 0});
    links.bar = &bar;
    // A horizontal scale of 0 makes the bar start empty. The vertical scale of 2 turns the fill's
    // height of 8 into the 16 of the background.
    bar.transform().set_local_scale({0, 2, 1});
    // The fill is centred at 1, so it spans 0 to 2 in the bar's own space and its left edge stays
    // put under scaling. At a scale of 50 it covers 0 to 100, half of the background; centred at 0
    // it would grow both ways.
    tinted(s, built_name("archive_", n, "_bar_fill"), &bar, {1, 0, 0}, {2, 8}, bar_tint);
    // The stars sit under the bar, clear of the category's name over it.
    links.star_Image =
        picture(s, built_name("archive_", n, "_star_Image"), &line, {40, -22, -0.2f}, {120, 22})
            .get_component<engine::ui_image>();
    // Groups the gem icon and its amount under one object, so that a single switch shows or hides
    // both.
    engine::game_object& gems =
        node(s, built_name("archive_", n, "_gem_set_obj"), &line, {0, -7, 0}, {120, 40});
    links.gem_set_obj = &gems;
    picture(s, built_name("archive_", n, "_gem_icon"), &gems, {190, 0, -0.2f}, {30, 30});
    // This label and the button's caption use the prefix archive_item_, unlike the objects around
    // them. label() searches by the exact name, so the prefix has to stay.
    links.gem_text =
        &label(s, built_name("archive_item_", n, "_gem_text"), &gems, {240, 0, -0.2f}, {70, 30}, 20);
    // Starts hidden. It spans 150 to 310 across the line and stands in front of the gem icon and
    // amount, so it covers them once shown. The line number is copied into the callback, because
    // the loop variable is gone by the time of a press.
    links.btn_obj = &button(
        s, built_name("archive_", n, "_btn_obj"), &line, {230, 0, -0.3f}, {160, 60},
        built_name("archive_item_", n, "_btn_text"), "archive_btn_click",
        [archive, n] { archive->archive_btn_click(n); }, false);
  }
  // One effect serves the whole pop-up. It is a little taller than a line, 90 against 74, and
  // stands in front of them.
  effect_image(s, "archive_effect_Image", pop, {0, 0, -1}, {640, 90}, "archive_effect_", 8);
  close_button(s, "btn_archive_pop_close", "btn_archive_pop_close_text", *pop, {0, -505, -0.2f});
  // The rows reach the top right corner; this one takes the bottom left.
  corner_close(s, "archive_corner_close", "Close_Text_2", *pop, -515, -255);
}

// Fills the links that do not belong to a single line. Some point at objects that build_archive()
// does not make, such as the menu button's marks and the managers, so those must be in the scene
// too.
void bind_archive(const engine::scene& s) {
  auto* archive = s.find_component_checked<archive_script>("archive_manager");
  if (archive == nullptr) {
    return;
  }
  // The lines were bound as they were made.
  archive->archive_star_sprite_script = s.find_component_checked<sprite_script>("archive_star_sprite");
  // Must be set before the next two lines, which take their components from this object.
  archive->archive_effect_obj = s.find_checked("archive_effect_Image");
  archive->archive_effect_Image = component_on<engine::ui_image>(s, archive->archive_effect_obj);
  archive->archive_effect_sprite_script = component_on<sprite_script>(s, archive->archive_effect_obj);
  // The home screen's menu button carries these two.
  archive->lock_archive_obj = s.find_checked("btn_achieve_lock");
  archive->new_archive_obj = s.find_checked("new_archive_obj");
  archive->manager = s.find_component_checked<game_manager>("game_manager");
  archive->text = s.find_component_checked<localization::text_script>("text_manager");
  archive->sound = s.find_component_checked<sound_script>("sound_manager");
}

// ---- The treasures

std::string treasure_row_name(int n) {
  // Returns an owning string, so the name does not depend on the temporary that built_name()
  // makes.
  return built_name("treasure_box_", n, "_obj").str();
}

// Builds one of three kinds of row. Slot 0 has a level and texts but no upgrade button or new
// mark, slots 25 and 26 have texts of their own and no level, and the other slots have everything.
// Here n is used as the array index directly, without the shift by one the archive needs.
void build_treasure_row(engine::scene& s, engine::game_object& contents, treasure_script& treasure, int n) {
  // The row's links, bound as it is made (the link checks still run at the end of the build).
  treasure_script::row_links& links = treasure.rows[static_cast<std::size_t>(n)];
  // Out of view until the list lays it out.
  engine::game_object& row =
      tinted(s, treasure_row_name(n), &contents, {0, -67, -0.1f}, {list_width, row_height}, row_tint, false);
  links.box_obj = &row;
  // Raised above the level mark under it.
  picture(s, built_name("treasure_", n), &row, {-205, 12, -0.1f}, {76, 76});
  // These two rows leave by the early return below, so their level, name, skill, button and cost
  // links are not set here. Code that walks the rows cannot count on them for 25 and 26.
  if (n == 25 || n == 26) {
    // The word becomes part of the label names: row 25 uses mammon_artifact_name, row 26
    // lilith_artifact_name.
    const std::string who = n == 25 ? "mammon" : "lilith";
    label(s, who + "_artifact_name", &row, {10, 32, -0.1f}, {300, 30}, 20);
    label(s, who + "_artifact_info_1", &row, {10, 2, -0.1f}, {300, 26}, 16);
    label(s, who + "_artifact_info_2", &row, {10, -26, -0.1f}, {300, 26}, 16);
    links.new_mark = &tinted(s, built_name("treasure_box_", n, "_new"), &row, {-240, 40, -0.2f}, {40, 20},
                             mark_tint, false);
    return;
  }
  links.lv = &label(s, built_name("treasure_box_", n, "_lv"), &row, {-205, -41, -0.2f}, {90, 24}, 16);
  links.name = &label(s, built_name("treasure_name_", n), &row, {-10, 32, -0.1f}, {280, 30}, 20);
  links.skill_1 = &label(s, built_name("treasure_skill_", n, "_1"), &row, {-10, 2, -0.1f}, {280, 26}, 16);
  links.skill_2 = &label(s, built_name("treasure_skill_", n, "_2"), &row, {-10, -26, -0.1f}, {280, 26}, 16);
  // Slot 0 stops at the texts, which leaves its btn, up_gem_cost_text and new_mark links unset.
  if (n >= 1) {
    // The callback captures treasure by reference, which refers to the script itself and not to
    // this call's parameter, so it stays valid for as long as the script lives. The row number is
    // copied.
    engine::game_object& up =
        button(s, built_name("treasure_box_", n, "_btn"), &row, {190, 0, -0.2f}, {120, 80},
               built_name("treasure_box_btn_text_", n), "treasure_upgrade_click",
               [&treasure, n] { treasure.treasure_upgrade_click(n); });
    links.btn = &up;
    links.up_gem_cost_text =
        &label(s, built_name("treasure_up_gem_cost_", n, "_text"), &up, {0, -28, -0.2f}, {120, 24}, 16);
    links.new_mark = &tinted(s, built_name("treasure_box_", n, "_new"), &row, {-240, 40, -0.2f}, {40, 20},
                             mark_tint, false);
  }
}

// Builds the list first, then the header and footer around it, and last the two panels that open
// over it: the draw and the upgrade. Both panels start hidden.
void build_treasures(engine::scene& s) {
  engine::game_object* pop = pop_root(s, "artifact_pop_obj", {0, -20, -5}, {680, 1100});
  treasure_script* treasure = s.find_component_checked<treasure_script>("treasure_manager");
  if (pop == nullptr || treasure == nullptr) {
    return;
  }
  // The title stands in front of the list's top cover, above the treasures' total.
  label(s, "pop_item", pop, {-60, 520, -1}, {460, 50}, 34);
  // The window spans -440 to 330, and the controls stay outside it: the draw and detail buttons,
  // 90 high at 410, end at 365, and the close button, 70 high at -500, begins at -465. Moving
  // either edge means checking these distances again. The rows go under the contents, not under
  // the pop-up.
  engine::game_object& list =
      list_window(s, "treasure_list", *pop, {.top_y = 330, .bottom_y = -440, .pop_height = 1100}).contents();
  // Starts at 0, because slot 0 has a row of its own; row_slots itself is not a valid slot.
  for (int n = 0; n < treasure_script::row_slots; ++n) {
    build_treasure_row(s, list, *treasure, n);
  }
  // The spelling treaser_ is part of the key: bind_treasures() looks the label up by exactly this
  // name.
  label(s, "treaser_total_text", pop, {0, 476, -0.6f}, {640, 36}, 20);
  engine::game_object& draw =
      button(s, "treasure_get_btn", pop, {-150, 410, -0.6f}, {240, 90}, "treaser_get_btn_text",
             "treasure_get_btn_click", [treasure] { treasure->treasure_get_btn_click(); });
  label(s, "treasure_gem_text_1", &draw, {0, -32, -0.1f}, {200, 26}, 18);
  button(s, "treasure_state_btn", pop, {150, 410, -0.6f}, {240, 90}, "treaser_state_btn_text",
         "detail_view_click", [treasure] { treasure->detail_view_click(); });
  close_button(s, "btn_artifact_pop_close", "btn_artifact_pop_close_text", *pop, {0, -500, -0.6f});
  // The top is full: the draw and detail buttons; this one takes the bottom left.
  corner_close(s, "artifact_corner_close", "CloseText6", *pop, -500, -255);
  // Rebuilds the list from the levels, should the string ever lose or repeat a treasure.
  engine::game_object& fix = button(s, "artifact_fix_btn", pop, {290, -500, -0.6f}, {60, 60}, "",
                                    "artifact_fix", [treasure] { treasure->artifact_fix(); });
  // The sign, three horizontal bars, is written over whatever text the label had.
  label(s, "artifact_fix_btn_text", &fix, {0, 0, -0.1f}, {60, 60}, 30).set_text("\u2261");

  // The draw: offer, roll, result, or a notice in their place.
  engine::game_object& get =
      tinted(s, "treasure_get_pop_obj", pop, {0, 0, -2}, {520, 620}, panel_tint, false);
  // The panel lies over the list and its buttons, so its image has to take the pointer; otherwise
  // presses could reach what is behind it.
  get.get_component<engine::ui_image>()->set_blocks_pointer(true);
  // The closed box goes in first, at index 0, and then treasure_1 onwards, so a treasure's number
  // is also its index in the list: treasure_7 sits at index 7. Leaving out the box would shift
  // every icon by one.
  holder(picture(s, "treasure_get_icon_Image", &get, {0, 160, -0.1f}, {180, 180}), [] {
    std::vector<std::string> icons{"treasure_box_closed"};
    for (int n = 1; n < treasure_script::row_slots; ++n) {
      icons.push_back(built_name("treasure_", n).str());
    }
    return icons;
  }());
  // Step 1 is the one step that starts active, so the panel would open on the offer. The icon and
  // the effect hang on the panel and not on a step, which keeps them in place while the steps
  // change.
  engine::game_object& offer = node(s, "treasure_get_step_1", &get, {0, 0, -0.1f}, {520, 620});
  label(s, "treasure_gem_text_2", &offer, {0, 30, -0.1f}, {300, 40}, 28);
  button(s, "treasure_get_start_btn", &offer, {-120, -200, -0.1f}, {200, 80}, "treaser_get_btn_ok_text",
         "treasure_get_start", [treasure] { treasure->treasure_get_start(); });
  button(s, "treasure_get_cancel_btn", &offer, {120, -200, -0.1f}, {200, 80}, "treaser_get_btn_no_text",
         "treasure_get_pop_close", [treasure] { treasure->treasure_get_pop_close(); });
  // Has no widgets of its own, but it must exist: bind_treasures() looks up an object for each
  // step number.
  node(s, "treasure_get_step_2", &get, {0, 0, -0.1f}, {520, 620}, false);
  engine::game_object& result = node(s, "treasure_get_step_3", &get, {0, 0, -0.1f}, {520, 620}, false);
  label(s, "treasure_get_name_text", &result, {0, 30, -0.1f}, {480, 40}, 26);
  label(s, "treasure_get_skill_1_text", &result, {0, -20, -0.1f}, {480, 30}, 20);
  label(s, "treasure_get_skill_2_text", &result, {0, -60, -0.1f}, {480, 30}, 20);
  button(s, "treasure_get_end_btn", &result, {0, -200, -0.1f}, {200, 80}, "treaser_get_btn_end_text",
         "treasure_get_pop_close", [treasure] { treasure->treasure_get_pop_close(); });
  // Unlike the other steps, this one is an opaque panel of the full size. At -0.5 it stands in
  // front of the icon at -0.1 and the effect at -0.3, and so covers both.
  engine::game_object& notice =
      tinted(s, "treasure_get_step_4", &get, {0, 0, -0.5f}, {520, 620}, panel_tint, false);
  label(s, "treasure_get_set_no_text", &notice, {0, 40, -0.1f}, {480, 160}, 26);
  button(s, "treasure_get_no_btn", &notice, {0, -200, -0.1f}, {200, 80}, "treaser_get_set_no_btn_text",
         "treasure_get_pop_close", [treasure] { treasure->treasure_get_pop_close(); });
  // Shares the icon's centre but is larger, 260 against 180, so the flash reaches beyond the
  // icon's edges.
  effect_image(s, "treasure_effect_Image", &get, {0, 160, -0.3f}, {260, 260}, "treasure_effect_", 8);

  // The upgrade of one treasure.
  engine::game_object& up =
      tinted(s, "treasure_upgrade_pop_obj", pop, {0, 0, -2}, {520, 620}, panel_tint, false);
  // Same place, size and depth as the draw panel, and it blocks the pointer for the same reason.
  up.get_component<engine::ui_image>()->set_blocks_pointer(true);
  // Gets no sprite list of its own; the treasure icons' list that is bound to the script sits on
  // the draw panel's icon.
  picture(s, "treasure_upgrade_icon_Image", &up, {0, 180, -0.1f}, {150, 150});
  label(s, "treasure_upgrade_lv_text", &up, {0, 85, -0.1f}, {200, 30}, 22);
  label(s, "treasure_upgrade_name_text", &up, {0, 40, -0.1f}, {480, 40}, 26);
  label(s, "treasure_upgrade_skill_1_text", &up, {0, -5, -0.1f}, {480, 30}, 20);
  label(s, "treasure_upgrade_skill_2_text", &up, {0, -45, -0.1f}, {480, 30}, 20);
  // Starts hidden while the OK button starts shown. Both are bound as objects, so the script can
  // switch from one to the other.
  label(s, "treaser_upgrade_max_text", &up, {0, -120, -0.1f}, {300, 40}, 24, false);
  engine::game_object& ok = button(s, "treasure_upgrade_btn_ok_obj", &up, {-120, -200, -0.1f}, {200, 90},
                                   "treaser_upgrade_btn_ok_text", "treasure_upgrade_btn_ok_click",
                                   [treasure] { treasure->treasure_upgrade_btn_ok_click(); });
  // Hangs on the OK button, so the cost disappears together with it.
  label(s, "treasure_upgrade_btn_gem_text", &ok, {0, -32, -0.1f}, {180, 26}, 18);
  button(s, "treasure_upgrade_cancel_btn", &up, {120, -200, -0.1f}, {200, 90}, "treaser_upgrade_btn_no_text",
         "treasure_upgrade_pop_close", [treasure] { treasure->treasure_upgrade_pop_close(); });
}

// Links the list's contents, the totals and the widgets of both panels. The treasure rows need
// nothing here except their shared content.
void bind_treasures(const engine::scene& s) {
  auto* treasure = s.find_component_checked<treasure_script>("treasure_manager");
  if (treasure == nullptr) {
    return;
  }
  // Holds the scene by reference, which is fine because the helper does not leave this function.
  const auto text_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_text>(name);
  };
  // The rows were bound as they were made.
  treasure->content = s.find_component_checked<engine::rect_size>("treasure_list_contents");
  treasure->treasure_gem_text_1 = text_of("treasure_gem_text_1");
  treasure->treaser_total_text = text_of("treaser_total_text");
  treasure->treasure_get_pop_obj = s.find_checked("treasure_get_pop_obj");
  // The array counts from 0 and the objects from 1: element 0 gets treasure_get_step_1. The
  // array's size decides how many step objects have to exist.
  for (std::size_t k = 0; k < treasure->treasure_get_step.size(); ++k) {
    treasure->treasure_get_step[k] = s.find_checked(built_name("treasure_get_step_", k + 1));
  }
  // The image and the icon list are two components of the same object, hence the same name twice.
  treasure->treasure_get_icon_Image = s.find_component_checked<engine::ui_image>("treasure_get_icon_Image");
  treasure->treasure_icon_sprite_script = s.find_component_checked<sprite_script>("treasure_get_icon_Image");
  treasure->treasure_gem_text_2 = text_of("treasure_gem_text_2");
  treasure->treasure_get_name_text = text_of("treasure_get_name_text");
  treasure->treasure_get_skill_1_text = text_of("treasure_get_skill_1_text");
  treasure->treasure_get_skill_2_text = text_of("treasure_get_skill_2_text");
  treasure->treasure_get_set_no_text = text_of("treasure_get_set_no_text");
  treasure->treasure_effect_Image = s.find_component_checked<engine::ui_image>("treasure_effect_Image");
  treasure->treasure_effect_sprite_script = s.find_component_checked<sprite_script>("treasure_effect_Image");
  treasure->treasure_upgrade_pop_obj = s.find_checked("treasure_upgrade_pop_obj");
  treasure->treasure_upgrade_icon_Image =
      s.find_component_checked<engine::ui_image>("treasure_upgrade_icon_Image");
  treasure->treasure_upgrade_lv_text = text_of("treasure_upgrade_lv_text");
  treasure->treasure_upgrade_name_text = text_of("treasure_upgrade_name_text");
  treasure->treasure_upgrade_skill_1_text = text_of("treasure_upgrade_skill_1_text");
  treasure->treasure_upgrade_skill_2_text = text_of("treasure_upgrade_skill_2_text");
  treasure->treasure_upgrade_btn_gem_text = text_of("treasure_upgrade_btn_gem_text");
  treasure->treasure_upgrade_btn_ok_obj = s.find_checked("treasure_upgrade_btn_ok_obj");
  // The label is linked as an object, not as text, since it is shown or hidden as a whole.
  treasure->treasure_upgrade_max_obj = s.find_checked("treaser_upgrade_max_text");
  treasure->manager = s.find_component_checked<game_manager>("game_manager");
  treasure->text = s.find_component_checked<localization::text_script>("text_manager");
  treasure->sound = s.find_component_checked<sound_script>("sound_manager");
  treasure->home_ui = s.find_component_checked<home_ui_script>("bg_home");
}

// ---- The summons

void build_summons(engine::scene& s) {
  // The upper part of the screen stays open: the worn summon's preview stands there in the town.
  engine::game_object* pop = pop_root(s, "summon_pop_obj", {0, -170, -5}, {680, 920});
  // The root has already been moved and resized when this test is made; a missing script stops
  // just the widgets.
  summon_script* summon = s.find_component_checked<summon_script>("summon_manager");
  if (pop == nullptr || summon == nullptr) {
    return;
  }
  // The window ends at -360, above the close button, whose upper edge is at -375.
  engine::game_object& list =
      list_window(s, "summon_list", *pop, {.top_y = 330, .bottom_y = -360, .pop_height = 920}).contents();
  // Rows start inactive at one common spot, so they have to be laid out and switched on before
  // they can be seen.
  for (int i = 0; i < summon_table::count; ++i) {
    engine::game_object& row = tinted(s, built_name("summon_box_", i, "_obj"), &list, {0, -67, -0.1f},
                                      {list_width, row_height}, row_tint, false);
    // Faces are numbered from 1 while the row's other names start at 0: row 0 shows summon_face_1.
    picture(s, built_name("summon_face_", i + 1), &row, {-205, 0, -0.1f}, {90, 90});
    label(s, built_name("summon_lv_", i), &row, {-205, -42, -0.2f}, {90, 24}, 16);
    label(s, built_name("summon_name_", i), &row, {-10, 22, -0.1f}, {280, 30}, 20);
    label(s, built_name("summon_skill_", i), &row, {-10, -18, -0.1f}, {280, 40}, 16);
    // The script pointer and the row number are both copied, so a press still reaches the right
    // row after the loop has ended.
    button(s, built_name("summon_box_", i, "_btn"), &row, {190, 0, -0.2f}, {120, 70},
           built_name("summon_use_text_", i), "summon_use_click",
           [summon, i] { summon->summon_use_click(i); });
    tinted(s, built_name("summon_box_", i, "_new"), &row, {-240, 40, -0.2f}, {40, 20}, mark_tint, false);
  }
  // The header row: the title, the collection share and, inside the pop-up's corner, its second close.
  label(s, "summon_pop_text", pop, {-140, 410, -0.6f}, {280, 50}, 30);
  // The header's parts stand side by side: the title spans -280 to 0, the two share labels 0 to
  // 180 and the corner close 190 to 320. The pop-up's right edge is at 340, so little room is left
  // to widen any of them.
  label(s, "collect_text_summon", pop, {90, 420, -0.6f}, {180, 30}, 18);
  label(s, "summon_collect_p_text", pop, {90, 390, -0.6f}, {180, 30}, 20);
  effect_image(s, "summon_use_effect_Image", pop, {0, 0, -1}, {400, 400}, "summon_use_effect_", 6);
  close_button(s, "btn_summon_pop_close", "btn_summon_pop_close_text", *pop, {0, -410, -0.6f});
  corner_close(s, "summon_corner_close", "CloseTextSummon", *pop, 415);
}

// Summon rows, unlike treasure rows, are linked here by name, so the names in this loop have to be
// kept in step with those in build_summons().
void bind_summons(const engine::scene& s) {
  auto* summon = s.find_component_checked<summon_script>("summon_manager");
  if (summon == nullptr) {
    return;
  }
  const auto text_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_text>(name);
  };
  for (int i = 0; i < summon_table::count; ++i) {
    summon_script::row_links& row = summon->rows[static_cast<std::size_t>(i)];
    // Here i is used unshifted for both the array and the names, because summon rows count from 0
    // in both.
    row.box_obj = s.find_checked(built_name("summon_box_", i, "_obj"));
    row.name = text_of(built_name("summon_name_", i));
    row.skill = text_of(built_name("summon_skill_", i));
    row.lv = text_of(built_name("summon_lv_", i));
    row.btn = s.find_checked(built_name("summon_box_", i, "_btn"));
    row.new_mark = s.find_checked(built_name("summon_box_", i, "_new"));
  }
  summon->content = s.find_component_checked<engine::rect_size>("summon_list_contents");
  summon->collect_p_text = text_of("summon_collect_p_text");
  summon->summon_use_effect_Image = s.find_component_checked<engine::ui_image>("summon_use_effect_Image");
  summon->summon_use_effect_sprite_script =
      s.find_component_checked<sprite_script>("summon_use_effect_Image");
  // The preview shows the battle's own rigs.
  summon->summon_obj = s.find_checked("summon_obj");
  // The order fixes the rig index: 0 is the wolf, 1 the golem, 2 the orger and 3 the ares rig.
  // rig_count must not exceed these four names, or the loop would read past the table.
  constexpr std::string_view rigs[] = {"summon_wolf_obj", "summon_golem_obj", "summon_orger_obj",
                                       "summon_ares_obj"};
  for (std::size_t r = 0; r < summon_script::rig_count; ++r) {
    summon->rig_obj[r] = s.find_checked(rigs[r]);
    // The animation is looked up on the rig object itself, not on a child, so it has to sit there.
    summon->rig_ani[r] = s.find_component_checked<engine::skeleton_animation>(rigs[r]);
  }
  summon->camera_obj = s.find_checked("camera_obj");
  // The home screen's summon slot and menu mark.
  summon->new_summon = s.find_checked("new_summon_obj");
  // These three may be null, so the script has to test them before use, unlike links it can expect
  // to be present.
  summon->summon_face_Image = home_part<engine::ui_image>(s, "summon_face_Image");
  summon->summon_face_sprite_script = home_part<sprite_script>(s, "summon_face_Image");
  summon->summon_lv_text = home_part<engine::ui_text>(s, "summon_lv_text");
  summon->text = s.find_component_checked<localization::text_script>("text_manager");
  summon->sound = s.find_component_checked<sound_script>("sound_manager");
}

// ---- The dark merchant

void build_dark_shop(engine::scene& s) {
  // Builds the list of offers, the purchase panel, the notice for too few gems and the separate
  // panel for when the merchant is away.
  engine::game_object* pop = pop_root(s, "dark_pop_obj", {0, -20, -5}, {680, 1100});
  dark_shop_script* dark = s.find_component_checked<dark_shop_script>("dark_shop_manager");
  if (pop == nullptr || dark == nullptr) {
    return;
  }
  // The window starts lower than in the treasure pop-up, at 250 instead of 330, to leave room for
  // the cat picture, which reaches down to 290, and the line of text below it.
  engine::game_object& list =
      list_window(s, "dark_list", *pop, {.top_y = 250, .bottom_y = -440, .pop_height = 1100}).contents();
  // Boxes are active from the start, unlike the rows of the other lists, and are merely parked
  // aside: box 1 at y 115, box 2 at 230, both at x 700. With a width of 515 their left edge is at
  // 442.5, well past the pop-up's right edge at 340.
  for (int n = 1; n <= dark_dice::item_count; ++n) {
    // Parked out of view until an offer or the owned list places it.
    engine::game_object& box = tinted(s, built_name("box_", n), &list, {700, 115 * static_cast<float>(n), 0},
                                      {list_width, row_height}, row_tint);
    picture(s, built_name("dark_item_", n, "_icon"), &box, {-205, 0, -0.1f}, {90, 90});
    label(s, built_name("dark_item_", n, "_name"), &box, {-10, 30, -0.1f}, {280, 30}, 20);
    label(s, built_name("dark_item_", n, "_info"), &box, {-10, -14, -0.1f}, {280, 50}, 15);
    // The button starts hidden. Its wording and its cost are two labels added below, one above the
    // other at 14 and -20.
    engine::game_object& buy = button(
        s, built_name("box_", n, "_btn"), &box, {190, 0, -0.2f}, {120, 80}, "", "dark_buy",
        [dark, n] { dark->dark_buy(n); }, false);
    // The caption the text manager writes (the first one is its source for the others).
    label(s, built_name("dark_item_", n, "_btn"), &buy, {0, 14, -0.1f}, {120, 30}, 18);
    label(s, built_name("dark_cost_", n, "_text"), &buy, {0, -20, -0.1f}, {120, 26}, 16);
  }
  label(s, "dark_pop_text", pop, {-100, 500, -0.6f}, {400, 50}, 30);
  picture(s, "dark_cat_obj", pop, {-200, 360, -0.6f}, {140, 140});
  label(s, "dark_pop_text_info", pop, {80, 400, -0.6f}, {420, 60}, 18);
  // Takes the same place as the label before it and starts hidden, so showing it means hiding the
  // other, or the two texts overlap.
  label(s, "dark_text_2", pop, {80, 400, -0.6f}, {420, 60}, 18, false);
  label(s, "dark_pop_collect_text", pop, {80, 330, -0.6f}, {200, 30}, 18);
  label(s, "dark_collect_text", pop, {220, 330, -0.6f}, {120, 30}, 20);
  label(s, "dark_no_500_text", pop, {0, 290, -0.6f}, {600, 30}, 16, false);
  label(s, "dark_get_text", pop, {-230, 330, -0.6f}, {180, 30}, 18);
  // The close button is made first, as the argument, and the label then becomes its child.
  label(s, "dark_pop_text_close", &close_button(s, "dark_pop_close_btn", "", *pop, {0, -500, -0.6f}),
        {0, 0, -0.1f}, {200, 70}, 24);
  corner_close(s, "dark_corner_close", "CloseText7", *pop, 470);
  // Hangs on the list's contents and not on the pop-up, so it moves with the boxes when the list
  // scrolls and its position is measured in their space.
  effect_image(s, "dark_effect_Image", &list, {0, -360, -0.5f}, {515, 120}, "dark_effect_", 8);

  engine::game_object& buy_pop =
      tinted(s, "dark_buy_pop_obj", pop, {0, 0, -2}, {520, 560}, panel_tint, false);
  // Keeps presses on the purchase panel from reaching the offers behind it.
  buy_pop.get_component<engine::ui_image>()->set_blocks_pointer(true);
  // Sixteen names, dark_item_0 to dark_item_15, so the number in a name is its index. The boxes'
  // own icons are separate sprites, named like dark_item_1_icon.
  holder(picture(s, "dark_buy_icon_Image", &buy_pop, {0, 150, -0.1f}, {150, 150}),
         numbered("dark_item_", 0, 15));
  label(s, "dark_select_name", &buy_pop, {0, 40, -0.1f}, {480, 40}, 26);
  label(s, "dark_select_info", &buy_pop, {0, -30, -0.1f}, {480, 80}, 18);
  label(s, "dark_buy_cost_text", &buy_pop, {0, -100, -0.1f}, {300, 36}, 26);
  button(s, "dark_item_buy_obj", &buy_pop, {-120, -200, -0.1f}, {200, 80}, "dark_item_buy_btn",
         "dark_item_buy", [dark] { dark->dark_item_buy(); });
  // Cancel, the corner close and the close of the notice below share gem_no_pop_close(), so a
  // change to that handler affects both panels.
  button(s, "dark_item_cancel_obj", &buy_pop, {120, -200, -0.1f}, {200, 80}, "dark_item_cancel_btn",
         "gem_no_pop_close", [dark] { dark->gem_no_pop_close(); });
  button(s, "dark_buy_corner_close", &buy_pop, {200, 250, -0.1f}, {110, 40}, "CloseText13",
         "gem_no_pop_close", [dark] { dark->gem_no_pop_close(); });
  engine::game_object& no_gem =
      tinted(s, "dark_no_gem_pop_obj", pop, {0, 0, -3}, {440, 300}, panel_tint, false);
  // At depth -3 this notice stands in front of the purchase panel at -2, so it can appear while
  // that one is still open, and it takes the pointer as well.
  no_gem.get_component<engine::ui_image>()->set_blocks_pointer(true);
  picture(s, "dark_no_gem_icon", &no_gem, {0, 50, -0.1f}, {100, 100});
  button(s, "dark_no_gem_close_obj", &no_gem, {0, -90, -0.1f}, {200, 80}, "dark_item_no_btn",
         "gem_no_pop_close", [dark] { dark->gem_no_pop_close(); });

  // The merchant is not in town: the panel in front of the pop-up.
  engine::game_object* away = pop_root(s, "dark_no_pop_obj", {0, 0, -6}, {560, 520});
  // This panel has a root of its own, not one inside the pop-up. If that root is missing, just
  // this panel is left out; but the early return at the top of the function skips it too.
  if (away != nullptr) {
    label(s, "Dark_Merchant_Title", away, {-40, 225, -0.1f}, {420, 50}, 30);
    picture(s, "dark_no_icon_1", away, {0, 140, -0.1f}, {120, 120});
    // Lies exactly over the first icon and starts hidden, so one of the two is meant to show at a
    // time.
    picture(s, "dark_no_icon_2", away, {0, 140, -0.1f}, {120, 120}, false);
    label(s, "dark_pop_no_text_1", away, {0, 40, -0.1f}, {520, 40}, 22);
    label(s, "dark_pop_no_text_2", away, {0, -10, -0.1f}, {520, 40}, 20);
    // Shown instead of the first two, in their place.
    label(s, "dark_pop_no_text_3", away, {0, 15, -0.1f}, {520, 40}, 20);
    // The merchant's own notice says what the third line says before stage 351 and no longer holds after
    // it: the panel keeps it, written in the player's language, but shows the line of the progress.
    label(s, "Stage_Completion_Text", away, {0, -115, -0.1f}, {520, 40}, 18, false);
    // The callbacks copy this pointer, because they run after the function has returned.
    engine::game_object* away_object = away;
    // Both closes of this panel just hide it. They do not call pop_close() on the home script, as
    // the buttons from close_button() do.
    button(s, "dark_no_pop_close_btn", away, {0, -190, -0.1f}, {200, 80}, "dark_pop_no_text_close",
           "dark_no_pop_close", [away_object] { away_object->set_active(false); });
    button(s, "dark_no_pop_corner_close_btn", away, {215, 225, -0.1f}, {110, 50}, "Close_Button_Text",
           "dark_no_pop_close", [away_object] { away_object->set_active(false); });
  }
}

// Links the boxes by name, along with the widgets of the pop-up and its panels.
void bind_dark_shop(const engine::scene& s) {
  auto* dark = s.find_component_checked<dark_shop_script>("dark_shop_manager");
  if (dark == nullptr) {
    return;
  }
  const auto text_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_text>(name);
  };
  for (int n = 1; n <= dark_dice::item_count; ++n) {
    // Box numbers start at 1 and the array at 0: box_1 goes into element 0.
    dark_shop_script::box_links& box = dark->boxes[static_cast<std::size_t>(n - 1)];
    box.box = s.find_checked(built_name("box_", n));
    box.btn = s.find_checked(built_name("box_", n, "_btn"));
    box.cost_text = text_of(built_name("dark_cost_", n, "_text"));
    box.name = text_of(built_name("dark_item_", n, "_name"));
    box.info = text_of(built_name("dark_item_", n, "_info"));
    box.btn_text = text_of(built_name("dark_item_", n, "_btn"));
  }
  dark->dark_scroll_contents = s.find_checked("dark_list_contents");
  // Reads the object found on the line above, so the order of the two matters; the effect's links
  // further down work the same way.
  dark->dark_scroll_size = component_on<engine::rect_size>(s, dark->dark_scroll_contents);
  dark->dark_collect_text = text_of("dark_collect_text");
  dark->dark_cat_obj = s.find_checked("dark_cat_obj");
  dark->dark_buy_pop_obj = s.find_checked("dark_buy_pop_obj");
  dark->dark_buy_cost_text = text_of("dark_buy_cost_text");
  dark->dark_buy_icon_Image = s.find_component_checked<engine::ui_image>("dark_buy_icon_Image");
  dark->dark_icon_sprite_script = s.find_component_checked<sprite_script>("dark_buy_icon_Image");
  dark->select_name = text_of("dark_select_name");
  dark->select_info = text_of("dark_select_info");
  dark->dark_no_gem_pop_obj = s.find_checked("dark_no_gem_pop_obj");
  dark->dark_no_pop_obj = s.find_checked("dark_no_pop_obj");
  // The first text is just switched on and off, so the object is enough. The second one and the
  // dark_no_500_text line are linked twice, as objects to switch and as texts to write to.
  dark->dark_text_1_obj = s.find_checked("dark_pop_text_info");
  dark->dark_text_2_obj = s.find_checked("dark_text_2");
  dark->dark_text_2 = text_of("dark_text_2");
  dark->dark_no_500_text_obj = s.find_checked("dark_no_500_text");
  dark->dark_no_500_text = text_of("dark_no_500_text");
  dark->dark_effect_obj = s.find_checked("dark_effect_Image");
  dark->dark_effect_Image = component_on<engine::ui_image>(s, dark->dark_effect_obj);
  dark->dark_effect_sprite_script = component_on<sprite_script>(s, dark->dark_effect_obj);
  dark->manager = s.find_component_checked<game_manager>("game_manager");
  dark->player = s.find_component_checked<player_act>("player_spine");
  dark->sound = s.find_component_checked<sound_script>("sound_manager");
}

// ---- The dungeon run's overlay

void build_run_overlay(engine::scene& s) {
  // The overlay gets a canvas of its own and does not depend on a pop-up root or on the script
  // being present; it takes just constants from adven_script.
  engine::game_object& canvas = s.create_object("collections_canvas");
  canvas.add_component<engine::canvas>();
  // Out of sight above the screen until a run slides it in.
  engine::game_object& top = tinted(s, "top_set", &canvas, {0, adven_script::top_set_out_y, -3}, {720, 90},
                                    {0.1f, 0.1f, 0.14f, 0.9f});
  // The track is 400 wide and centred, so it spans -200 to 200, and the goal icon below stands on
  // its right end.
  tinted(s, "run_track", &top, {0, -10, -0.1f}, {400, 10}, {0.4f, 0.4f, 0.45f, 1});
  // The start position comes from the script's own constant, so the icon is built where the script
  // expects a run to begin.
  picture(s, "run_icon", &top, {adven_script::run_icon_start_x, -10, -0.2f}, {40, 40});
  picture(s, "run_goal_icon", &top, {200, -10, -0.2f}, {40, 40});
  // Hangs on the canvas and not on the sliding bar, so it stays in place when the bar moves in or
  // out.
  engine::ui_text& info = label(s, "adven_info_text", &canvas, {0, 300, -3}, {640, 50}, 26);
  // The text component is switched off while its object stays active, so showing the message means
  // enabling the component, not the object.
  info.set_enabled(false);
}

// adven_win and the camera are not made by build_run_overlay(), so they have to be in the scene
// before this runs.
void bind_run_overlay(const engine::scene& s) {
  auto* adven = s.find_component_checked<adven_script>("adven_manager");
  if (adven == nullptr) {
    return;
  }
  adven->top_set = s.find_checked("top_set");
  adven->run_icon = s.find_checked("run_icon");
  adven->run_goal_icon = s.find_checked("run_goal_icon");
  adven->adven_win = s.find_checked("adven_win");
  adven->adven_info_text = s.find_component_checked<engine::ui_text>("adven_info_text");
  adven->camera_obj = s.find_checked("camera_obj");
}

}  // namespace

// Call this once the pop-up roots, the manager scripts and bg_home are in the scene. The text
// manager's labels have to be there as well: label() can move just those that already exist, and
// otherwise makes plain ones that do not follow the language.
void build_collections_objects(engine::scene& s) {
  build_archive(s);
  build_treasures(s);
  build_summons(s);
  build_dark_shop(s);
  build_run_overlay(s);
}

// Call this after build_collections_objects() and after the home, battle and manager objects
// exist, since it looks up names from all of these. The scene is const here, but the scripts found
// in it are written to.
void bind_collections_links(const engine::scene& s) {
  bind_archive(s);
  bind_treasures(s);
  bind_summons(s);
  bind_dark_shop(s);
  bind_run_overlay(s);
}

}  // namespace app
