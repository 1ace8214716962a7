// Stage 498: Hans, in pain, takes his leave.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The blacksmith is requested before the first box opens, although the player has the first line
// and he answers in step_2. He is thus called in before anyone speaks.
constexpr op step_1[] = {actor{"npc_blacksmith_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right side's first use in the scene, hence open_right and pre_line_wait. His later steps use
// show_right and go straight to talk.
constexpr op step_2[] = {open_right{},        speaker{right, "blacksmith"},
                         wait{pre_line_wait}, talk{1},
                         line{right},         typewriter{right},
                         wait{line_wait},     next_button{}};
// Elisha's gasp is a literal in line_fixed, so it is edited here and not where the words of the
// line ops come from. She speaks on the player's side, which is why speaker and colour are both
// set.
constexpr op step_3[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line_fixed{left, "......!!!...."},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// A third speaker on the left. Robin and Elisha have the same cyan, so the speaker key is what
// tells their steps apart.
constexpr op step_4[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
constexpr op step_6[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// First turn of a short pair: the player turns for this one line, and step_8 turns again before
// the blacksmith answers.
constexpr op step_7[] = {turn{"player_obj"},
                         show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Second turn of the first pair. It stands ahead of show_right, so it is requested before the
// blacksmith's line begins.
constexpr op step_8[] = {
    turn{"player_obj"}, show_right{}, speaker{right, "blacksmith"}, talk{2}, line{right}, typewriter{right},
    wait{line_wait},    next_button{}};
constexpr op step_9[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{2}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
constexpr op step_10[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_11[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// The second pair of turns starts here and ends in step_13. The blacksmith's exit is also placed
// before Elisha's line, so he must have no line after this step; his last one is step_11.
constexpr op step_12[] = {turn{"player_obj"},
                          actor{"npc_blacksmith_go_right_and_hide"},
                          show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Closes the second pair, making four turns in the scene: steps 7, 8, 12 and 13. Taking out a
// single one would leave an odd number.
constexpr op step_13[] = {turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The 13 steps in playing order, step_n at index n - 1. The turns and the blacksmith's exit depend
// on this order, so moving an entry can split a pair or send him away before he has finished
// speaking.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6}, {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}};

constexpr scene_script scene{498, steps};

}  // namespace

// Hands out the one constant scene by reference; nothing is built on a call, and callers can't
// change it through the const type.
const scene_script& stage_498() {
  return scene;
}

}  // namespace story::chapters
