/*
 * Checks a scene script against the engine scene, the scene table and the language texts without
 * playing it, and separately works out how long a step takes to reach its button. The checker
 * walks the steps in order and imitates the little state that matters: the box shown, the time
 * scale, the hero's facing and the red effect. Each problem becomes a line of text under the
 * step's routine name, and the walk goes on, so one run reports them all. An empty result means
 * that no check failed.
 */
#include "story/story_validate.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "actors/npc_script.h"
#include "battle/figure_registry.h"
#include "core/sprite_script.h"
#include "engine/scene.h"
#include "localization/language_code.h"
#include "localization/text_table.h"
#include "story/event_script.h"
#include "story/speaker_names.h"

namespace story {

namespace {

// The third state, none, makes a text operation fail before any box is opened and after
// hide_boxes.
enum class shown_box { none, left, right };

shown_box as_shown(side s) {
  return s == side::left ? shown_box::left : shown_box::right;
}

const char* side_name(side s) {
  return s == side::left ? "left" : "right";
}

// A missing story object or holder counts as size 0, so every icon index from 0 up is then
// reported instead of a null pointer being read.
int holder_size(const event_script* e, info_icon which) {
  if (e == nullptr) {
    return 0;
  }
  const sprite_script* holder = which == info_icon::menu  ? e->info_icon_sprite_script
                                : which == info_icon::pet ? e->info_icon_pet_sprite_script
                                                          : e->info_icon_armor_sprite_script;
  // The cast keeps the callers' comparison signed: index -1, the transparent icon, would turn into
  // a huge number against an unsigned size and be reported.
  return holder != nullptr ? static_cast<int>(holder->sprite_img.size()) : 0;
}

// Both names are resolved first, so any other name that leads to the hero's object counts as the
// hero too.
bool is_hero(std::string_view figure) {
  return figure_registry::object_name(figure) == figure_registry::object_name("player_obj");
}

}  // namespace

// Gives the bit that validate takes in its languages mask: index 0 gives 1, index 3 gives 8. An
// unknown code gives 0, with which no text cell is looked up.
std::uint16_t playing_language_mask(std::string_view code_name) {
  const auto code = localization::parse_language_code(code_name);
  return code ? language_bit(static_cast<int>(localization::language_code_index(*code))) : 0;
}

std::vector<std::string> validate(const engine::scene& s, const scene_row& row, const scene_script& script,
                                  std::uint16_t languages) {
  std::vector<std::string> errors;
  const auto fail = [&](int k, const std::string& what) {
    errors.push_back(step_routine_name(row, k) + ": " + what);
  };
  // A wrong count does not end the check: the loop below follows the steps the script has, not the
  // number in the table.
  if (static_cast<int>(script.steps.size()) != row.steps) {
    errors.push_back("stage " + std::to_string(row.stage) + ": " + std::to_string(script.steps.size()) +
                     " steps, the table says " + std::to_string(row.steps));
  }
  const event_script* engine_object = s.find_behaviour<event_script>();
  // These three live across steps, because a box opened in one step is still shown in the next,
  // and an effect or a turn may be undone in a later step.
  shown_box shown = shown_box::none;
  int hero_turns = 0;
  bool red_started = false;
  for (std::size_t i = 0; i < script.steps.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const std::string routine = step_routine_name(row, k);
    // The last step of stage 500 is the one step that must use press_next in place of next_button.
    const bool self_pressed = row.stage == 500 && k == row.steps;
    int buttons = 0;
    int presses = 0;
    // Starting each step at 1 is sound because a step that ends at another scale is reported
    // below.
    float scale = 1;
    const auto on_shown = [&](side box, const char* what) {
      if (shown != as_shown(box)) {
        fail(k, std::string(what) + " on the " + side_name(box) + " box, which is not the one shown");
      }
    };
    const auto figure_found = [&](std::string_view name, bool needs_skeleton) {
      if (needs_skeleton ? figure_registry::skeleton(s, name) == nullptr
                         : figure_registry::find(s, name) == nullptr) {
        fail(k, "no figure " + std::string(name));
      }
    };
    const auto scale_one = [&](const char* where) {
      // The exact comparison works because the scale is only copied from an operation, never
      // calculated.
      if (scale != 1.0f) {
        fail(k, std::string("time scale ") + std::to_string(scale) + " at " + where);
      }
    };
    for (const op& o : script.steps[i].ops) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, open_left> || std::is_same_v<T, show_left>) {
              shown = shown_box::left;
            } else if constexpr (std::is_same_v<T, open_right> || std::is_same_v<T, show_right>) {
              shown = shown_box::right;
            } else if constexpr (std::is_same_v<T, hide_boxes>) {
              shown = shown_box::none;
            } else if constexpr (std::is_same_v<T, speaker> || std::is_same_v<T, name_set>) {
              // name_set carries no box, so only its key is checked here; the box is checked at
              // the name_copy that follows it.
              if (find_speaker(v.key) == nullptr) {
                fail(k, "unknown speaker " + std::string(v.key));
              }
              if constexpr (std::is_same_v<T, speaker>) {
                on_shown(v.box, "a speaker");
              }
            } else if constexpr (std::is_same_v<T, name_copy>) {
              on_shown(v.box, "a speaker");
            } else if constexpr (std::is_same_v<T, colour>) {
              on_shown(v.box, "a colour");
            } else if constexpr (std::is_same_v<T, typewriter>) {
              on_shown(v.box, "a typewriter");
            } else if constexpr (std::is_same_v<T, line_fixed> || std::is_same_v<T, line_all>) {
              on_shown(v.box, "a line");
              scale_one("a line");
            } else if constexpr (std::is_same_v<T, line>) {
              on_shown(v.box, "a line");
              scale_one("a line");
              // A second line in step 3 of stage 1 has the key "stage_1_blacksmith_event_3_2"; the
              // first has no suffix.
              const std::string key = v.part == 1 ? routine : routine + "_" + std::to_string(v.part);
              for (const localization::language_code code : localization::all_language_codes) {
                const std::string language(localization::language_code_name(code));
                const int index = static_cast<int>(localization::language_code_index(code));
                // A fixed text stands in the script, so its ending is checked for every language
                // it covers, whether or not the mask includes that language. A missing cell is no
                // error here, since the scene does not show the cell.
                if ((v.fixed_languages & language_bit(index)) != 0) {
                  if ((v.loose_endings & language_bit(index)) == 0 && !v.fixed.view().ends_with("  ")) {
                    fail(k, "the fixed " + language + " line does not end in two blanks");
                  }
                  // Translators read the cell: it must be what the scene shows.
                  if ((languages & language_bit(index)) != 0) {
                    const auto cell = localization::text_table::of_language(code).find(key);
                    if (cell && *cell != v.fixed.view()) {
                      fail(k, "the " + language + " cell of " + key + " is not the fixed line it shows");
                    }
                  }
                  continue;
                }
                if ((languages & language_bit(index)) == 0) {
                  continue;
                }
                const auto cell = localization::text_table::of_language(code).find(key);
                if (!cell) {
                  // The size is tested before the last two characters are cut out: for a cell of
                  // one character, size - 2 would wrap round and substr would throw.
                  fail(k, "no line " + key + " in " + language);
                } else if ((v.loose_endings & language_bit(index)) == 0 &&
                           (cell->size() < 2 || cell->substr(cell->size() - 2) != "  ")) {
                  fail(k, "the " + language + " line does not end in two blanks");
                }
              }
            } else if constexpr (std::is_same_v<T, next_button>) {
              ++buttons;
            } else if constexpr (std::is_same_v<T, press_next>) {
              ++presses;
            } else if constexpr (std::is_same_v<T, anim> || std::is_same_v<T, anim_queue> ||
                                 std::is_same_v<T, figure_alpha>) {
              figure_found(v.figure, true);
            } else if constexpr (std::is_same_v<T, turn>) {
              figure_found(v.figure, false);
              // Turns are counted over the whole scene and judged after the last step.
              hero_turns += is_hero(v.figure) ? 1 : 0;
            } else if constexpr (std::is_same_v<T, set_z> || std::is_same_v<T, x_from_hero>) {
              figure_found(v.figure, false);
            } else if constexpr (std::is_same_v<T, z_from>) {
              figure_found(v.figure, false);
              figure_found(v.other, false);
            } else if constexpr (std::is_same_v<T, show_object>) {
              if (s.find(v.name) == nullptr) {
                fail(k, "no object " + std::string(v.name));
              }
            } else if constexpr (std::is_same_v<T, slide_y>) {
              if (s.find(v.object) == nullptr) {
                fail(k, "no object " + std::string(v.object));
              }
            } else if constexpr (std::is_same_v<T, time_scale>) {
              scale = v.scale;
            } else if constexpr (std::is_same_v<T, icon>) {
              if (v.index >= holder_size(engine_object, v.which)) {
                fail(k, "icon " + std::to_string(v.index) + " is past its holder");
              }
            } else if constexpr (std::is_same_v<T, armor_gift_text>) {
              if (v.armor >= holder_size(engine_object, info_icon::armor)) {
                fail(k, "armor " + std::to_string(v.armor) + " has no icon");
              }
            } else if constexpr (std::is_same_v<T, effect>) {
              // Once set, this stays set, so a stop passes in any later step, but a stop that
              // comes before the first start is reported.
              red_started = red_started || v.op == effect_op::friend_5_red_effect_start;
            } else if constexpr (std::is_same_v<T, red_effect_stop>) {
              if (!red_started) {
                fail(k, "the red effect ends before any step starts it");
              }
            } else if constexpr (std::is_same_v<T, story::actor>) {
              if (!npc_script::has_operation(v.name)) {
                fail(k, "the actor manager has no operation " + std::string(v.name));
              }
            }
          },
          o);
    }
    scale_one("the step's end");
    // Exactly one way on is required: with none the step could not be left, and a second one is
    // reported as well.
    if (self_pressed ? (presses != 1 || buttons != 0) : (buttons != 1 || presses != 0)) {
      fail(k, self_pressed ? "the last step presses the button itself, once" : "one next button a step");
    }
  }
  // Each turn mirrors the hero, so two cancel out, while three would leave him facing the other
  // way after the scene.
  if (hero_turns % 2 != 0) {
    errors.push_back("stage " + std::to_string(row.stage) + ": the hero turns an odd number of times");
  }
  return errors;
}

// Adds up real seconds up to the first button or press; without either, the whole step counts.
// Only waits and slides take time here.
double seconds_to_next_button(const step& s, float slide_start_y) {
  double seconds = 0;
  float scale = 1;
  float y = slide_start_y;
  for (const op& o : s.ops) {
    if (const auto* w = std::get_if<wait>(&o)) {
      // Waits run in scaled time, so 1 second at scale 0.5 adds 2.
      seconds += w->seconds / scale;
    } else if (const auto* t = std::get_if<time_scale>(&o)) {
      scale = t->scale;
    } else if (const auto* slide = std::get_if<slide_y>(&o)) {
      // Replays the slide move by move, testing before each one. From 0 with step -2, limit -5 and
      // tick 0.1, y goes to -2, -4 and -6, which adds 0.3 seconds at scale 1. The step has to lead
      // towards the limit, as only passing it ends the loop. A later slide goes on from the y
      // reached here.
      while (!(slide->step < 0 ? y < slide->limit : y > slide->limit)) {
        y += slide->step;
        seconds += slide->tick / scale;
      }
    } else if (std::holds_alternative<next_button>(o) || std::holds_alternative<press_next>(o)) {
      return seconds;
    }
  }
  return seconds;
}

}  // namespace story
