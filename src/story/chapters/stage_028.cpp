// Stage 28: Robin tells of the rival and showers the hero with gems.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The player speaks first here, so it is the left box that opens in the setup step. Robin's actor
// is already brought in at this point, although the first line from that side comes in step_2.
constexpr op step_1[] = {centre_left{},
                         actor{"npc_friend_1_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right box has not been used yet, so it is opened and given pre_line_wait; steps 3, 5, 6 and
// 8 only show it again.
constexpr op step_2[] = {open_right{}, speaker{right, "robin"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},       wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_4[] = {centre_left{}, show_left{},      speaker{left, "player"}, talk{1},
                         line{left},    typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "robin"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// A step without dialogue: the boxes are cleared away for the gem drop, and wait{1} holds the next
// button back. Since both boxes are hidden, the next step has to start with a show op.
constexpr op step_7[] = {hide_boxes{}, loot{loot_op::gem_drop_event}, wait{1}, next_button{}};
// Robin is sent off in the middle of the step. The line is typed, wait{1} passes, the exit starts,
// and line_wait then runs before the next button, so the player sees the exit begin first.
constexpr op step_8[] = {show_right{},
                         speaker{right, "robin"},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{1},
                         actor{"npc_friend_1_obj_go_right_and_hide"},
                         wait{line_wait},
                         next_button{}};
// The turn op names an object but no direction. It occurs twice in this scene, here and in
// step_11, so check the other one when adding or removing either.
constexpr op step_9[] = {turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Sets white after Aron's cyan. There is no turn op, so the hero keeps the facing from step_9
// during this line.
constexpr op step_10[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
// Aron speaks again, so cyan has to be set anew after the white of step_10.
constexpr op step_11[] = {turn{"player_spine_obj"},
                          show_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4},  {step_5}, {step_6},
                          {step_7}, {step_8}, {step_9}, {step_10}, {step_11}};

constexpr scene_script scene{28, steps};

}  // namespace

const scene_script& stage_028() {
  return scene;
}

}  // namespace story::chapters
