// Stage 50: Robin goes home to defend the kingdom.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The soldier has the first line, so the right box opens first and the left one waits for step_2.
// His actor op stands before open_right, which puts his entrance ahead of his words.
constexpr op step_1[] = {hero{hero_op::all_idle},
                         actor{"npc_soldier_1_show_right"},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "soldier"},
                         colour{right, text_colour::white},
                         wait{pre_line_wait},
                         talk{2},
                         line{right, 1, language_bit(13)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// First use of the left box, hence open_left and a pre_line_wait of its own. From step_3 on both
// boxes are brought back with show_left or show_right and no such wait.
constexpr op step_2[] = {open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_3[] = {show_right{},
                         speaker{right, "soldier"},
                         colour{right, text_colour::white},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The only line in this scene that passes bit 11; the other two masks, in step_1 and step_8, use
// bit 13.
constexpr op step_4[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left, 1, language_bit(11)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Robin and Duncan both speak from the left box, so the colour tells them apart: cyan for Robin
// and white for Duncan throughout this scene. Each of their steps names the colour again because
// the speaker before may have been the other one. The two turns come before the box is shown, so
// they are listed ahead of Robin's first words.
constexpr op step_5[] = {turn{"player_spine_obj"},
                         turn{"friend_3_obj"},
                         show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Robin goes on speaking, yet the step repeats speaker and colour and so does not lean on step_5
// for them. The turns are not repeated, since they belong to the change of scene in step_5 and not
// to each line.
constexpr op step_6[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The two actor ops stand after next_button, so both exits are listed behind Duncan's whole line
// and its wait. Moving them to the front would put the departures ahead of his words.
constexpr op step_9[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::white},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{},
                         actor{"npc_friend_1_obj_go_left_and_hide"},
                         actor{"npc_soldier_1_go_left"}};
// Turns the same two objects as step_5, after the exits at the end of step_9. Over the scene each
// of them is turned twice, so an edit that drops one of these turns should look at its partner
// too.
constexpr op step_10[] = {turn{"player_spine_obj"},
                          turn{"friend_3_obj"},
                          show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::white},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The arrays differ in length, from 8 ops in step_2 to 12 in step_1, yet fit in one list because
// each is wrapped in a step. The order of the entries is the order of the scene.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}, {step_10}};

// Names such as step_1, steps and scene recur in the other stage files. The unnamed namespace
// keeps them apart, but only while each file is compiled as its own unit.
constexpr scene_script scene{50, steps};

}  // namespace

// The one name here that other files can link to. Each call returns the same constant object.
const scene_script& stage_050() {
  return scene;
}

}  // namespace story::chapters
