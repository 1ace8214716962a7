// Stage 400: Ares is beaten and sent away.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Idle poses and the cleared player_go_right_bool come before any box is opened, so the player's
// opening line starts from a settled state. This is the one step of the scene that uses open_left;
// later left-hand steps use show_left.
constexpr op step_1[] = {hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The same two monster ops, in the same order, open step_2 of stage 350, so a change to what
// either one does reaches both scenes. They stand before pre_line_wait and so are requested ahead
// of Ares's first line.
constexpr op step_2[] = {monster{monster_op::devil_groggy},
                         monster{monster_op::lilith_pos_x_left},
                         open_right{},
                         speaker{right, "ares"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Ares's steps keep using open_right throughout the scene, but from here on they go straight to
// talk: pre_line_wait is found in step_1 and step_2 alone.
constexpr op step_3[] = {open_right{},      speaker{right, "ares"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// Robin now uses the left side that the player had in step_1, so the step sets its own speaker and
// cyan colour. It has no centre_left, which in this scene goes with the player's steps.
constexpr op step_4[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// This list differs from step_4 and step_6 just in the talk number: 2, 3, 2 across the three
// steps. The words are in none of them, since line{left} names a side and no text.
constexpr op step_5[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The outburst is a literal given through line_fixed, so its text, trailing spaces included, is
// edited here. The other two fixed lines of Ares, in step_11 and step_17, follow the same form and
// also use talk{1}.
constexpr op step_7[] = {
    open_right{},      speaker{right, "ares"}, talk{1},      line_fixed{right, "!!!.......  "},
    typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_8[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The actor call comes before the box is opened, so boss_king_2_idle is requested ahead of the
// line and not while it is typed out.
constexpr op step_9[] = {
    actor{"boss_king_2_idle"}, open_right{},    speaker{right, "ares"}, talk{1}, line{right},
    typewriter{right},         wait{line_wait}, next_button{}};
constexpr op step_10[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Same form as step_7 with another literal. Robin's step_10 lies between the earlier line of Ares
// and this one, so the right side has to be opened and named again.
constexpr op step_11[] = {
    open_right{},      speaker{right, "ares"}, talk{1},      line_fixed{right, "...!!??...  "},
    typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_12[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Holds exactly the same ops as step_12 and is still a line of its own. As line{left} carries no
// text, two such steps can be told apart by their place in the sequence, not by their contents.
// Treating one as a duplicate and removing it would cost the scene a line.
constexpr op step_13[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Ares speaks twice running here, and step_14 and step_15 hold equal lists. Both are needed: each
// brings its own typewriter run and its own next_button.
constexpr op step_14[] = {open_right{},      speaker{right, "ares"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_15[] = {open_right{},      speaker{right, "ares"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_16[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Ares's last line. The right side is not used again after this step, which is why the actor call
// that sends him off can open step_18.
constexpr op step_17[] = {
    open_right{},      speaker{right, "ares"}, talk{1},      line_fixed{right, "..........   "},
    typewriter{right}, wait{line_wait},        next_button{}};
// Ares's exit comes first, then the turn, and then the player's line, so both are requested before
// the player speaks. This is the first of two turns on player_obj; the second opens step_22, so
// step_19 to step_21 play between them. Moving or removing one of the turns changes how the player
// stands for all of those steps.
constexpr op step_18[] = {actor{"boss_king_2_obj_go_right_and_hide"},
                          turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_19[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The player takes the left side back between two lines of Robin, so centre_left and white are set
// again here, and step_21 has to return to cyan.
constexpr op step_20[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_21[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Second turn of the pair begun in step_18. It comes ahead of the closing line, so the scene ends
// with an even number of turns, two in all.
constexpr op step_22[] = {turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// Lists all 22 steps in playing order, step_n at index n - 1: Ares's exit in step_18 is steps[17].
// The compiler takes the length from the entries, so there is no separate count to update, but an
// array left out of the table is silently left out of the scene.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}, {step_17}, {step_18},
                          {step_19}, {step_20}, {step_21}, {step_22}};

// Ties the table to stage number 400. Scene, table and op arrays are constants with static
// storage, so none of them goes away while the program runs.
constexpr scene_script scene{400, steps};

}  // namespace

const scene_script& stage_400() {
  return scene;
}

}  // namespace story::chapters
