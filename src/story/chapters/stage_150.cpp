// Stage 150: the hero dreams of Duncan.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The alpha of friend_3 is set before the actor op shows the figure, so it is already in place
// when the figure appears. The dream_call passes 1 here and 2 in step_11, which makes the steps
// between them the dream. The player's lines need no colour until step_13, since nothing before
// kundu's lines colours the left side.
constexpr op step_1[] = {hero{hero_op::sad_music_on},
                         figure_alpha{"friend_3_skeleton_ani", 1},
                         actor{"npc_friend_3_show_right"},
                         dream_call{dream_kind::duncan, 1},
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
// Each side is first brought up with an open op and a pre_line_wait; from step_3 on, the show ops
// are used without that pause.
constexpr op step_2[] = {open_right{}, speaker{right, "duncan"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "duncan"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_6[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_8[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_9[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// Duncan is sent off before the player speaks, and no later step uses the right side.
constexpr op step_10[] = {actor{"npc_friend_3_obj_go_right_and_hide"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The second dream_call runs before the box is shown, so it takes effect ahead of kundu's line.
constexpr op step_11[] = {dream_call{dream_kind::duncan, 2},
                          show_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The turn op names no direction, and step_13 turns the player once more, so keep or remove the
// two together. The attack stands after next_button to follow the line, and it returns to
// orc_idle, the idle name used for friend_5.
constexpr op step_12[] = {turn{"player_obj"},
                          show_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"}};
// White is named here because the two kundu steps set the left side to cyan. The closing turn is
// the partner of the one in step_12.
constexpr op step_13[] = {
    show_left{},   centre_left{},     speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},       line{left},        typewriter{left},        wait{line_wait},
    next_button{}, turn{"player_obj"}};

// Steps play in the order listed here, so reordering can separate the paired dream_call and turn
// ops.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6}, {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}};

constexpr scene_script scene{150, steps};

}  // namespace

// Hands out the one constant scene by reference; nothing is built or copied per call.
const scene_script& stage_150() {
  return scene;
}

}  // namespace story::chapters
