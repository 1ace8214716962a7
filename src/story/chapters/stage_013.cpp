// Stage 13: a chest of dungeon keys, and Duncan will not go along.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The chest event and its sound start before the left box opens, so the player's first line is a
// reaction to them. centre_left leads the steps in which the player speaks; Duncan's steps do
// without it.
constexpr op step_1[] = {centre_left{},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         sound{sound_op::equip_1_play},
                         loot{loot_op::treasure_event},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Same shape as a spoken step without the speech: hide the boxes, drop the keys, wait reward_wait
// plus 1, then offer the button. The next step must show the left box again.
constexpr op step_2[] = {hide_boxes{}, loot{loot_op::key_drop_event}, wait{reward_wait}, wait{1},
                         next_button{}};
// turn names an object but no direction. The scene has two of them, here and in step_8, so
// removing or adding one can change which way the player faces in the steps after it.
constexpr op step_3[] = {
    centre_left{},    turn{"player_spine_obj"}, show_left{},  speaker{left, "player"}, talk{2}, line{left},
    typewriter{left}, wait{line_wait},          next_button{}};
// This is Duncan's first line, and it gets open_left and pre_line_wait although the left box has
// been used before. Both speakers use the left box in this scene, so cyan marks Duncan.
constexpr op step_4[] = {open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// No colour op is needed, since the box is still cyan from step_4. If a player step were put
// between the two, this step would need its own.
constexpr op step_5[] = {show_left{},      speaker{left, "duncan"}, talk{2},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The line swaps its text for fixed dots for the languages in all_but_korea. Designated
// initialisers must follow the member order of the type, so box, fixed and fixed_languages cannot
// be shuffled.
constexpr op step_8[] = {centre_left{},
                         turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{.box = left, .fixed = "...............  ", .fixed_languages = all_but_korea},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_9[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

// The arrays differ in length, for example 13 ops in step_1 and 5 in step_2; wrapping them in step
// lets them sit in one table.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

constexpr scene_script scene{13, steps};

}  // namespace

const scene_script& stage_013() {
  return scene;
}

}  // namespace story::chapters
