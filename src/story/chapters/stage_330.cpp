// Stage 330: Robin remembers a young soldier who would become Ares.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// dream_call with 1 comes after the music and the actor cue and before the box opens; step_17
// makes the matching call with 2. The first line uses fixed text, so it is edited here. As in the
// later left-hand steps of this scene, the colour is set along with the speaker, so no left-hand
// line depends on a colour from an earlier step.
constexpr op step_1[] = {hero{hero_op::sad_music_on},
                         actor{"npc_people_ares_show_right"},
                         dream_call{dream_kind::robin, 1},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{1},
                         line_fixed{left, "...!!...  "},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The name shown is "?" through step_10 and becomes "ares_people" from step_12, so the speaker is
// not named at first. A right-hand line added before step_11 should keep "?", or it gives the name
// away early.
constexpr op step_2[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "?"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "?"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_6[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {show_right{},      speaker{right, "?"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
// The same ops as step_7, for the second of two lines in a row by one speaker. Steps 4 and 5 also
// share a speaker but differ in their talk number, so they are not interchangeable.
constexpr op step_8[] = {show_right{},      speaker{right, "?"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_9[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_10[] = {show_right{},      speaker{right, "?"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},     next_button{}};
// The actor moves before the text, at the point between the last "?" line and the first one with a
// name. This cue has no "_obj" in it while the exit cue in step_15 does, so copy both strings
// exactly.
constexpr op step_11[] = {actor{"npc_people_ares_go_right_and_pos_right"},
                          show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {
    show_right{}, speaker{right, "ares_people"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// The turn comes before show_right, so the figure turns before the line and not during it. The
// object is "npc_ares_people_obj", whereas the actor cues say "people_ares"; the two word orders
// are separate names and must not be made alike.
constexpr op step_13[] = {turn{"npc_ares_people_obj"},
                          show_right{},
                          speaker{right, "ares_people"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_14[] = {
    show_right{}, speaker{right, "ares_people"}, talk{2}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// The exit cue leads the step, so the remaining two lines before the second dream_call are spoken
// with the other figure already sent away.
constexpr op step_15[] = {actor{"npc_people_ares_obj_go_right_and_hide"},
                          show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_16[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// dream_call with 2 comes first, ahead of the turn and the text, so the change of scene is made
// before the player speaks. centre_left and white go with the player's lines in this scene, here
// and in step_19.
constexpr op step_17[] = {dream_call{dream_kind::robin, 2},
                          turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Sets cyan again because step_17 turned the left box white, and step_19 then goes back to white.
constexpr op step_18[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Ends with the second turn of player_obj, placed after next_button so that it follows the line.
// The first is in step_17; remove or keep both.
constexpr op step_19[] = {
    show_left{},   centre_left{},     speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},       line{left},        typewriter{left},        wait{line_wait},
    next_button{}, turn{"player_obj"}};

// Nineteen entries in playing order. The dream runs from the call in step_1 to the one in step_17,
// so a line meant for the dream has to be entered between those two.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}};

constexpr scene_script scene{330, steps};

}  // namespace

// Gives access to the scene without copying it; the tables above are constants local to this
// source file, which is why other stages can reuse names such as step_1.
const scene_script& stage_330() {
  return scene;
}

}  // namespace story::chapters
