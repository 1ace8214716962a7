// Stage 14: Aron, a warrior of the wolf tribe, joins the hero.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The player opens the scene in the left box with no colour op. From step_2 on Duncan shares that
// box, so each change of speaker there sets the colour again.
constexpr op step_1[] = {centre_left{},
                         actor{"npc_friend_4_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Duncan follows the player directly in the same box, so show_left is used without a second
// pre_line_wait; cyan marks the change of speaker.
constexpr op step_2[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The newcomer's lines in steps 3 to 5 use the key "?". His name key "aron" first appears in
// step_8, so a line moved across that point needs its key changed to match.
constexpr op step_3[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "?"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "?"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
// White undoes the cyan that step_2 left on the box. Steps 3 to 5 ran on the right box and did not
// touch it.
constexpr op step_6[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {show_right{},      speaker{right, "aron"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_9[] = {show_right{},      speaker{right, "aron"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// The box is in fact still cyan from step_7, because steps 8 and 9 use the right box. Setting it
// again keeps this step correct if a player line is ever added before it.
constexpr op step_10[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Relies on step_10 for the cyan text; moved elsewhere, it would take whatever colour the left box
// last had.
constexpr op step_11[] = {show_left{},      speaker{left, "duncan"}, talk{2},      line{left},
                          typewriter{left}, wait{line_wait},         next_button{}};

// Eleven entries, and the two-digit names are easy to misplace: the table, not the numbering,
// decides what plays after what.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4},  {step_5}, {step_6},
                          {step_7}, {step_8}, {step_9}, {step_10}, {step_11}};

constexpr scene_script scene{14, steps};

}  // namespace

// Returns a reference to a constant with static storage, so nothing is copied and the reference
// stays valid for the whole run.
const scene_script& stage_014() {
  return scene;
}

}  // namespace story::chapters
