// Stage 5: the village's shop owner promises a discount and pays in gems.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The stage is set before anyone speaks: the go-right flag is cleared and the shop actor and hero
// are placed ahead of the left box. Nothing later in the scene sets the flag again.
constexpr op step_1[] = {set_flag{story_flag::player_go_right_bool, false},
                         actor{"npc_shop_show_right"},
                         hero{hero_op::all_idle},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right box opens for the first time here, so pre_line_wait stands before the text as it does
// for the left box in step_1. Later talking steps reopen a box without that pause.
constexpr op step_2[] = {open_right{}, speaker{right, "people"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
constexpr op step_3[] = {open_right{},      speaker{right, "people"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_4[] = {open_left{},      speaker{left, "player"}, talk{2},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_5[] = {open_right{},      speaker{right, "people"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// A reward step has no speaker or line, so the boxes are hidden first. The two waits add up:
// reward_wait plus 1 passes before next_button. step_7 has to open the right box again.
constexpr op step_6[] = {hide_boxes{}, loot{loot_op::gem_drop_event}, wait{reward_wait}, wait{1},
                         next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "people"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};

// Play order is the order of this table. An array left out of it is not part of the scene, even
// though it still compiles.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}};

constexpr scene_script scene{5, steps};

}  // namespace

const scene_script& stage_005() {
  return scene;
}

}  // namespace story::chapters
