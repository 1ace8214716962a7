// Stage 251: Ares and Lilith after Mammon's fall.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Ares is called on before the player speaks, so he is already requested when the first line
// refers to the stage. His own box opens only in step_2.
constexpr op step_1[] = {actor{"npc_ares_show_right"},
                         hero{hero_op::all_idle},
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
constexpr op step_2[] = {open_right{}, speaker{right, "ares"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},      wait{line_wait},     next_button{}};
// The box is opened again with open_left; this scene uses the open ops for every line and never
// hides the boxes between them.
constexpr op step_3[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_4[] = {open_right{},      speaker{right, "ares"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// Lilith's name takes two ops instead of speaker: name_set holds the text, and name_copy, which
// names only a side, must come after it. Ares is moved while her line is still up, so the usual
// line_wait is replaced by 1 before his move and 0.5 after it, 1.5 before the button.
constexpr op step_5[] = {actor{"npc_lilith_obj_show_left"},
                         open_left{},
                         centre_left{},
                         name_set{"lilith"},
                         left_up{},
                         name_copy{left},
                         colour{left, text_colour::red},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{1},
                         actor{"npc_ares_obj_go_right_and_right"},
                         wait{0.5},
                         next_button{}};
// The plain form of Lilith's line, without step_5's staging and with the normal line_wait. Steps
// 8, 9, 11 and 12 repeat it, differing at most in the talk number.
constexpr op step_6[] = {open_left{},     centre_left{},   name_set{"lilith"},
                         left_up{},       name_copy{left}, colour{left, text_colour::red},
                         talk{3},         line{left},      typewriter{left},
                         wait{line_wait}, next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "ares"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_8[] = {open_left{},     centre_left{},   name_set{"lilith"},
                         left_up{},       name_copy{left}, colour{left, text_colour::red},
                         talk{2},         line{left},      typewriter{left},
                         wait{line_wait}, next_button{}};
constexpr op step_9[] = {open_left{},     centre_left{},   name_set{"lilith"},
                         left_up{},       name_copy{left}, colour{left, text_colour::red},
                         talk{3},         line{left},      typewriter{left},
                         wait{line_wait}, next_button{}};
// Robin goes back to the one-op speaker form and cyan. left_up is not part of this step; it
// appears only in Lilith's.
constexpr op step_10[] = {open_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Robin's step changed the name and colour of the left box, so Lilith's full set-up has to be
// given again.
constexpr op step_11[] = {open_left{},     centre_left{},   name_set{"lilith"},
                          left_up{},       name_copy{left}, colour{left, text_colour::red},
                          talk{3},         line{left},      typewriter{left},
                          wait{line_wait}, next_button{}};
constexpr op step_12[] = {open_left{},     centre_left{},   name_set{"lilith"},
                          left_up{},       name_copy{left}, colour{left, text_colour::red},
                          talk{2},         line{left},      typewriter{left},
                          wait{line_wait}, next_button{}};
// Lilith is sent off before robin speaks, so step_12 holds her last line in this scene.
constexpr op step_13[] = {actor{"npc_lilith_obj_go_right_and_hide"},
                          open_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Ares moved aside in step_5 and is brought back here. Unlike step_13 and step_18, the box op is
// listed before the movement.
constexpr op step_14[] = {open_right{},
                          actor{"npc_ares_obj_go_left_pos_re"},
                          speaker{right, "ares"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_15[] = {open_right{},      speaker{right, "ares"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_16[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The exit follows next_button, so Ares stays while his last line is typed and its wait passes.
// Moving the actor op to the front would send him off before he speaks.
constexpr op step_17[] = {
    open_right{},      speaker{right, "ares"}, talk{1},       line{right},
    typewriter{right}, wait{line_wait},        next_button{}, actor{"npc_ares_obj_go_right_and_hide"}};
// Lilith moves once more but has no line: the box belongs to robin, and the movement is requested
// before it opens.
constexpr op step_18[] = {actor{"npc_lilith_obj_go_right_and_right_pos"},
                          open_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_19[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// Rows run in story order, and the movements rely on it: Ares steps aside in step_5, returns in
// step_14 and leaves in step_17.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}};

constexpr scene_script scene{251, steps};

}  // namespace

// The one name this file exposes; the arrays sit in an unnamed namespace, which lets every stage
// reuse names like step_1 and scene without a clash at link time.
const scene_script& stage_251() {
  return scene;
}

}  // namespace story::chapters
