// Stage 38: the orc warrior Kundu is talked into joining.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Kundu is named at once, without the "?" used at the start of stage 26, because the two sides
// have already met there.
constexpr op step_1[] = {actor{"npc_friend_5_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "kundu"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left box opens here, after centre_left. No colour is set, as the left side is first
// recoloured in step_4.
constexpr op step_2[] = {centre_left{},       open_left{},     speaker{left, "player"},
                         wait{pre_line_wait}, talk{1},         line{left},
                         typewriter{left},    wait{line_wait}, next_button{}};
// The line op takes two more arguments here: a 1 and a language mask. In this scene steps 3, 9,
// 10, 14, 15 and 16 pass them, and the rest use the short form.
constexpr op step_3[] = {
    show_right{},      speaker{right, "kundu"}, talk{3},      line{right, 1, language_bit(10)},
    typewriter{right}, wait{line_wait},         next_button{}};
// Robin speaks from the left box, which otherwise belongs to the player, so the line is marked in
// cyan. The colour holds until another op changes it, which happens in step_6.
constexpr op step_4[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Needed after step_4: without the white, the player's line would keep Robin's cyan. Kundu's step
// in between does not touch the left side.
constexpr op step_6[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
// The player goes on speaking. White is already set by step_6, so the colour op changes nothing
// here, but it keeps the step correct if the steps before it are reordered.
constexpr op step_7[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_8[] = {show_right{},      speaker{right, "kundu"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// The mask is tied to this one line, so it has to be checked again whenever the text of the line
// changes or the step moves.
constexpr op step_9[] = {centre_left{},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{2},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_10[] = {
    show_right{},      speaker{right, "kundu"}, talk{1},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_11[] = {show_right{},      speaker{right, "kundu"}, talk{1},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_12[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_13[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// Kundu's second line in a row. It differs from step_13 only in the mask on the line op, so the
// two cannot share one op array.
constexpr op step_14[] = {
    show_right{},      speaker{right, "kundu"}, talk{2},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},         next_button{}};
// The mask joins two bits with |, so a single line op covers both languages. Another language is
// added in the same way, with one more language_bit term.
constexpr op step_15[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left, 1, language_bit(5) | language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The closing line sets white again after Robin's cyan in step_15. Kundu is brought in by step_1
// and no step sends the actor off.
constexpr op step_16[] = {centre_left{},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}};

constexpr scene_script scene{38, steps};

}  // namespace

// Callers reach the scene only through this function, as the arrays and the scene object have
// internal linkage.
const scene_script& stage_038() {
  return scene;
}

}  // namespace story::chapters
