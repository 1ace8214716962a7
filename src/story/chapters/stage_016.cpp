// Stage 16: Aron parts from the hero and Duncan.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Aron has the right box to himself in this scene, so his steps need no colour. The left box goes
// from Duncan to the player.
constexpr op step_1[] = {hero{hero_op::all_idle},
                         actor{"npc_friend_4_show_left"},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "aron"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {show_right{},      speaker{right, "aron"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// First use of the left box, hence open_left with pre_line_wait. The cyan set here also covers
// step_4, which has no colour op.
constexpr op step_3[] = {open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {show_left{},      speaker{left, "duncan"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
// Here the exit stands after next_button, not before it as in most steps. Putting it earlier would
// start Aron's departure while his line is still being closed off.
constexpr op step_5[] = {
    show_right{},      speaker{right, "aron"}, talk{2},       line{right},
    typewriter{right}, wait{line_wait},        next_button{}, actor{"npc_friend_4_obj_go_right_and_hide"}};
// The player's one line in the scene, so the box must be turned from Duncan's cyan back to white
// first.
constexpr op step_6[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}};

constexpr scene_script scene{16, steps};

}  // namespace

// The script behind this reference is built at compile time, so it can be used even while other
// static objects are being initialised.
const scene_script& stage_016() {
  return scene;
}

}  // namespace story::chapters
