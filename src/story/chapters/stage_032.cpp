// Stage 32: Aron leaves to look for his comrades.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Aron stands on the right in this scene, not in the left box shared with the player, so no cyan
// is set for these lines.
constexpr op step_1[] = {hero{hero_op::all_idle},
                         actor{"npc_friend_4_show_left"},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "aron"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {show_right{},      speaker{right, "aron"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// The player is silent for the first two steps, so the left box opens only here, with its
// pre_line_wait.
constexpr op step_3[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{1},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_4[] = {
    show_right{},      speaker{right, "aron"}, talk{2},      line{right, 1, language_bit(1)},
    typewriter{right}, wait{line_wait},        next_button{}};
// The exit op stands after next_button, unlike the other steps, which end with the button. Aron is
// therefore sent off once the player's line is over; moving it up would start the exit during the
// line.
constexpr op step_5[] = {centre_left{},   show_left{},   speaker{left, "player"},
                         talk{3},         line{left},    typewriter{left},
                         wait{line_wait}, next_button{}, actor{"npc_friend_4_obj_go_right_and_hide"}};
// name_set and name_copy do the work of a speaker op in two parts: the name is set first and then
// copied to the left box. The copy must come second, or it would pick up an earlier name.
constexpr op step_6[] = {show_left{},
                         name_set{"robin"},
                         turn{"player_spine_obj"},
                         name_copy{left},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// White replaces Robin's cyan. The second turn op waits until the line is done, so the hero keeps
// the facing from step_6 while speaking.
constexpr op step_7[] = {centre_left{},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         turn{"player_spine_obj"},
                         next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}};

constexpr scene_script scene{32, steps};

}  // namespace

const scene_script& stage_032() {
  return scene;
}

}  // namespace story::chapters
