// Stage 69: Lilith's temptation.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Lilith is brought on before her box opens, and she has the first line. The usual resets, the
// idle and the cleared flag, are listed between the two.
constexpr op step_1[] = {actor{"npc_lilith_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "lilith"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right, 1, language_bit(13)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// No colour is named for the player here, as nobody has used the left box before him in this
// scene. From step_3 on Duncan shares it, and the player's later steps name white.
constexpr op step_2[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{1},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
// This scene keeps using open_left and open_right for every line, where the other stages change to
// show_left and show_right after the first two steps. Only step_1 and step_2 add pre_line_wait, so
// the later openings go straight on to the talk.
constexpr op step_3[] = {open_left{},
                         colour{left, text_colour::cyan},
                         speaker{left, "duncan"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_5[] = {open_left{},
                         colour{left, text_colour::cyan},
                         speaker{left, "duncan"},
                         talk{3},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {
    open_right{},      speaker{right, "lilith"}, talk{2},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},          next_button{}};
// Follows Duncan's cyan line in the same box, so white has to be set before the player's text.
// centre_left is also named again; it goes with the player's lines here and not with Duncan's.
constexpr op step_7[] = {open_left{},
                         centre_left{},
                         colour{left, text_colour::white},
                         speaker{left, "player"},
                         talk{3},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {
    open_right{},      speaker{right, "lilith"}, talk{2},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_9[] = {open_left{},
                         colour{left, text_colour::cyan},
                         speaker{left, "duncan"},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The mask uses bit 12, while Lilith's other masked lines use bit 13, so it must stay with this
// line if the steps are moved.
constexpr op step_10[] = {
    open_right{},      speaker{right, "lilith"}, talk{2},      line{right, 1, language_bit(12)},
    typewriter{right}, wait{line_wait},          next_button{}};
// Lilith's second line in a row and her last. Her exit stands after next_button, which lists it
// behind the whole line; at the front of the step it would come ahead of her words.
constexpr op step_11[] = {
    open_right{},      speaker{right, "lilith"}, talk{3},       line{right},
    typewriter{right}, wait{line_wait},          next_button{}, actor{"npc_lilith_obj_go_right_and_hide"}};
// The player's object turns once Lilith has gone, although the line is Duncan's. The matching
// second turn is the last op of step_15.
constexpr op step_12[] = {turn{"player_spine_obj"}, open_left{},     colour{left, text_colour::cyan},
                          speaker{left, "duncan"},  talk{2},         line{left},
                          typewriter{left},         wait{line_wait}, next_button{}};
// Both of the player's closing lines, here and in step_15, carry bit 2, unlike his line in step_7,
// which carries bit 13.
constexpr op step_13[] = {open_left{},
                          centre_left{},
                          colour{left, text_colour::white},
                          speaker{left, "player"},
                          talk{3},
                          line{left, 1, language_bit(2)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_14[] = {open_left{},
                          colour{left, text_colour::cyan},
                          speaker{left, "duncan"},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The turn comes after the button, so the player's object stays as step_12 left it for the whole
// closing exchange and is turned again only at the end of the scene. Putting it first would turn
// him before his own last line.
constexpr op step_15[] = {open_left{},
                          centre_left{},
                          colour{left, text_colour::white},
                          speaker{left, "player"},
                          talk{3},
                          line{left, 1, language_bit(2)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          turn{"player_spine_obj"}};

// Step_11 has to stay ahead of step_12, since the turn there follows Lilith's exit. The steps
// after it use only the left box.
constexpr step steps[] = {{step_1}, {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7}, {step_8},
                          {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}, {step_15}};

// The list is given as a whole, so the scene takes its steps from the array and no separate count
// has to be kept up to date.
constexpr scene_script scene{69, steps};

}  // namespace

// Needs no set-up call first, because the scene is a compile-time constant and is complete before
// any code runs.
const scene_script& stage_069() {
  return scene;
}

}  // namespace story::chapters
