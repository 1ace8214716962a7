// Stage 45: the demon king's visit and Duncan's return.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// White is set explicitly in this setup step, so the first line does not depend on the colour the
// left side had before. The king's actor enters here but speaks first in step_2.
constexpr op step_1[] = {centre_left{},
                         actor{"npc_boss_king_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{1},
                         line{left, 1, language_bit(14)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The speaker key is "king_boss", while the actor ops use "npc_boss_king". The two words stand in
// opposite order, so one key cannot be built from the other.
constexpr op step_2[] = {open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},           wait{line_wait},     next_button{}};
constexpr op step_3[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Duncan comes in as an actor before speaking, and the left box turns cyan to mark a speaker other
// than the player.
constexpr op step_4[] = {actor{"npc_friend_3_obj_go_right_player_front"},
                         show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// White again for the player, since step_4 left the shared box in cyan.
constexpr op step_5[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_6[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Duncan's second line on the left uses centre_left, which step_4 does not, so in this scene that
// op is not tied to the player. Cyan has to be set again after step_5.
constexpr op step_7[] = {
    show_left{},  centre_left{}, speaker{left, "duncan"}, colour{left, text_colour::cyan},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_8[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Second of three king lines in a row. It differs from step_8 in passing a mask, so the two steps
// need separate arrays.
constexpr op step_9[] = {show_right{},      speaker{right, "king_boss"},
                         talk{2},           line{right, 1, language_bit(13)},
                         typewriter{right}, wait{line_wait},
                         next_button{}};
// The king is sent off before the last line is typed, so the exit is already under way while the
// text appears.
constexpr op step_10[] = {actor{"npc_boss_king_obj_go_right_and_hide"},
                          open_right{},
                          speaker{right, "king_boss"},
                          talk{3},
                          line{right, 1, language_bit(13)},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Duncan changes sides: from here on the lines go to the right box that the king has just left.
// The box is set to white, so the cyan that marked Duncan on the left does not carry over to the
// right.
constexpr op step_11[] = {actor{"npc_friend_3_show_left"},
                          show_right{},
                          speaker{right, "duncan"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Has the same ops as step_11 because Duncan says two lines in a row. Each entry stands for one
// line with its own next button, so neither can be dropped as a duplicate.
constexpr op step_12[] = {actor{"npc_friend_3_show_left"},
                          show_right{},
                          speaker{right, "duncan"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The name goes to the left box in two parts, with name_set ahead of name_copy, and the hero is
// turned in between. This turn is the first of two; the second is in step_17, so the talk with
// Robin in steps 14 to 16 takes place with the facing set here.
constexpr op step_13[] = {show_left{},
                          centre_left{},
                          name_set{"player"},
                          turn{"player_spine_obj"},
                          name_copy{left},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Robin uses the left box too. For steps 14 to 16 both speakers are on the left and colour alone
// separates them on screen: cyan, white, cyan.
constexpr op step_14[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The white here sits between two of Robin's cyan steps. Without it the player's line would look
// like a continuation of Robin's.
constexpr op step_15[] = {show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(1)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_16[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left, 1, language_bit(11)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The hero is turned a second time before Duncan's line, closing the pair begun in step_13. The
// right box was last used in step_12 and was not hidden since, but show_right is still given, as
// in the other right-hand steps.
constexpr op step_17[] = {turn{"player_spine_obj"},
                          show_right{},
                          speaker{right, "duncan"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_18[] = {show_right{},
                          speaker{right, "duncan"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Robin's cyan is set again because step_15 was followed by a cyan step but the steps in between
// belong to Duncan; stating it here keeps the line independent of what ran before.
constexpr op step_19[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Ends the scene with the player's line in white, so the left box is not left in Robin's cyan.
constexpr op step_20[] = {centre_left{},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The entries are grouped by pairs that must stay in order: the king leaves in step_10 before
// Duncan takes the right box in step_11, and the turn of step_13 comes before that of step_17.
// Moving a step across these points changes who stands where when a line is shown.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}};

constexpr scene_script scene{45, steps};

}  // namespace

// Returns the same object on every call, so callers may keep the reference, and since it is const
// they cannot alter the script through it.
const scene_script& stage_045() {
  return scene;
}

}  // namespace story::chapters
