// Stage 39: Kundu passes the heroes off as his underlings.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The orc takes the right side and opens the conversation; the left box stays unopened until
// step_3.
constexpr op step_1[] = {actor{"npc_orc_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "orc"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {show_right{},      speaker{right, "orc"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
// Kundu now speaks from the left, the heroes' side, and not from the right as in stages 26 and 38.
// The left box opens here, so pre_line_wait is present. Cyan is set after that wait but still
// ahead of the line op, so the text is coloured from its first character.
constexpr op step_3[] = {open_left{},
                         speaker{left, "kundu"},
                         wait{pre_line_wait},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Still Kundu in cyan. This step and step_5 have the same ops apart from the mask, which names a
// different language in each, so do not copy one line op over the other.
constexpr op step_4[] = {show_left{},
                         speaker{left, "kundu"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left, 1, language_bit(5)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {show_left{},
                         speaker{left, "kundu"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "orc"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
// The player breaks into Kundu's talk with the orc. The shared left box needs white and
// centre_left here, and step_8 has to set cyan again when Kundu goes on.
constexpr op step_7[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_8[] = {show_left{},
                         speaker{left, "kundu"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The orc's last line. After it the right box is not used again, and the actor is sent off at the
// start of step_10.
constexpr op step_9[] = {show_right{},      speaker{right, "orc"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
// Several things happen before the text: the orc is sent to the right, the hero is turned, and the
// left box changes from Kundu's cyan to white. The turn op gives no direction and is matched by a
// second one in step_13, so keep the two in step with each other.
constexpr op step_10[] = {centre_left{},
                          actor{"npc_orc_go_right"},
                          turn{"player_spine_obj"},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Kundu speaks while the hero keeps the facing set in step_10, since neither this step nor step_12
// has a turn op.
constexpr op step_11[] = {show_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {show_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The second turn op comes before the line, so the hero has changed facing by the time the text
// starts. White is needed after two cyan steps in a row.
constexpr op step_13[] = {centre_left{},
                          turn{"player_spine_obj"},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The speakers on the left change often, so moving an entry can leave a line with the wrong
// facing. Swapping step_10 with step_11, for example, would have Kundu speak before the hero turns
// and before the orc is sent off.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6}, {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}};

constexpr scene_script scene{39, steps};

}  // namespace

const scene_script& stage_039() {
  return scene;
}

}  // namespace story::chapters
