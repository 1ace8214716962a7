// Stage 18: Duncan is called back to defend the kingdom.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The soldier's single speaking step. The right box is not opened again after it, and the rest of
// the scene plays in the left box with changing speakers.
constexpr op step_1[] = {actor{"npc_soldier_1_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "soldier"},
                         wait{pre_line_wait},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Duncan is the first to use the left box, so the cyan is set before any player line. The next
// step depends on it.
constexpr op step_2[] = {open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The turn runs before the box is shown, so the player has changed facing by the time Duncan
// speaks. The text stays cyan from step_2. step_9 holds the other turn of the scene.
constexpr op step_3[] = {
    turn{"player_spine_obj"}, show_left{},  speaker{left, "duncan"}, talk{1}, line{left}, typewriter{left},
    wait{line_wait},          next_button{}};
// From here to step_8 player and Duncan alternate in one box, so each step sets its own colour:
// white, cyan, white, cyan, white. Dropping one op would print that line in the other speaker's
// colour.
constexpr op step_4[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_5[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Both exits start before the player's line and no wait separates them, so the two actors leave
// together while the text comes up. Neither Duncan nor the soldier speaks after this step, so
// lines for them belong earlier.
constexpr op step_8[] = {centre_left{},
                         actor{"npc_friend_3_obj_go_left_and_hide"},
                         actor{"npc_soldier_1_go_left"},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// A new speaker, Nero, takes the left box. Cyan is needed because step_8 set it to white, and the
// turn comes first so that the player faces the new way before the line.
constexpr op step_9[] = {turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "nero"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

// The 18 must agree with stage_018 below; the compiler does not compare the two.
constexpr scene_script scene{18, steps};

}  // namespace

const scene_script& stage_018() {
  return scene;
}

}  // namespace story::chapters
