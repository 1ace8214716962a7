// Stage 351: The dark merchant blames the party for his lost customers.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The merchant's actor call comes first, so he is requested before the right box opens for him.
// His speaker key is "?" here and in his other steps up to step_8; it becomes "dark" from step_10,
// so the two keys stand for the same figure before and after he is named.
constexpr op step_1[] = {actor{"npc_dark_shop_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "?"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left side comes in with show_left, and this scene has no open_left at all. Unlike the scenes
// where pre_line_wait goes with the open ops, each step here has that wait, whichever side speaks.
constexpr op step_2[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Three steps in a row belong to the same speaker. Each keeps its own next_button, so his speech
// is split into three separate lines; joining the lists would remove two of those breaks.
constexpr op step_3[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_4[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_5[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_6[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         colour{left, text_colour::white},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
// The first of two turns on player_obj. It comes before the speaker and the wait, so the turn is
// requested ahead of the line, and step_10 holds the second one. Keep the two together: removing
// one leaves an odd number of turns in the scene.
constexpr op step_9[] = {show_left{},
                         centre_left{},
                         turn{"player_obj"},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         colour{left, text_colour::white},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Second turn of the pair, and the step where the speaker key changes from "?" to "dark". Both
// come before pre_line_wait, so the new name is already set when the line is asked for.
constexpr op step_10[] = {open_right{}, turn{"player_obj"}, speaker{right, "dark"}, wait{pre_line_wait},
                          talk{3},      line{right},        typewriter{right},      wait{line_wait},
                          next_button{}};
// Robin's reply is a literal held in the script, where the neighbouring steps use line, which
// carries no text. The trailing spaces are part of the literal. Robin takes the left side from the
// player, hence the cyan, and has no centre_left, which goes with the player's steps.
constexpr op step_11[] = {show_left{},
                          speaker{left, "robin"},
                          wait{pre_line_wait},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line_fixed{left, ".............  "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {open_right{}, speaker{right, "dark"}, wait{pre_line_wait}, talk{3},
                          line{right},  typewriter{right},      wait{line_wait},     next_button{}};
constexpr op step_13[] = {open_right{}, speaker{right, "dark"}, wait{pre_line_wait}, talk{2},
                          line{right},  typewriter{right},      wait{line_wait},     next_button{}};
constexpr op step_14[] = {open_right{}, speaker{right, "dark"}, wait{pre_line_wait}, talk{1},
                          line{right},  typewriter{right},      wait{line_wait},     next_button{}};

// Holds the 14 steps in playing order, with step_1 at index 0 and step_14 at index 13. A new step
// needs both its op array above and an entry here, and the array must be declared first.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}};

constexpr scene_script scene{351, steps};

}  // namespace

// Gives other source files access to the scene, whose own name is local to this one because of the
// unnamed namespace. The same names step_1, steps and scene recur in the other stages, so two
// stages can't be merged into one translation unit without clashing.
const scene_script& stage_351() {
  return scene;
}

}  // namespace story::chapters
