// Stage 60: a soldier hails Duncan and raises a false alarm.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The soldier enters and speaks first, so the right box opens here and Duncan's left box waits for
// step_2.
constexpr op step_1[] = {actor{"npc_soldier_1_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "soldier"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Duncan is the only one to speak from the left box in this scene, and each of his steps still
// names cyan. That lets a step be moved without losing its colour.
constexpr op step_2[] = {open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{2},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Two language bits are joined with | so that one line op covers both; passing only one would
// leave the other out of the mask.
constexpr op step_3[] = {show_right{},      speaker{right, "soldier"},
                         talk{3},           line{right, 1, language_bit(1) | language_bit(13)},
                         typewriter{right}, wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {
    show_right{},      speaker{right, "soldier"}, talk{3},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},           next_button{}};
// The two turns of friend_3_obj are set apart by line_wait and come after the typewriter, so
// Duncan looks round once his text has been started. Without the wait between them the second turn
// would follow the first at once. A second line_wait then precedes the button.
constexpr op step_6[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         turn{"friend_3_obj"},
                         wait{line_wait},
                         turn{"friend_3_obj"},
                         wait{line_wait},
                         next_button{}};
// The soldier speaks, yet it is still Duncan's object that turns, so a turn is not tied to the
// speaker of the step. With step_6 this makes four turns, two in each step.
constexpr op step_7[] = {show_right{},    speaker{right, "soldier"}, talk{2},
                         line{right},     typewriter{right},         turn{"friend_3_obj"},
                         wait{line_wait}, turn{"friend_3_obj"},      wait{line_wait},
                         next_button{}};

// The look round in step_6 and step_7 comes last; both steps need Duncan's box and the soldier's
// already opened by the first two entries.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}};

constexpr scene_script scene{60, steps};

}  // namespace

// Other files reach the scene through this function, as the constant itself has internal linkage.
const scene_script& stage_060() {
  return scene;
}

}  // namespace story::chapters
