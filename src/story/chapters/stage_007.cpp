// Stage 7: Robin hands over a gift of armor and leaves.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// This opening clears two flags, friend_1_get_bool as well as the go-right flag, before the right
// box opens. Both are cleared ahead of the first wait, so they already hold false while Robin
// speaks.
constexpr op step_1[] = {set_flag{story_flag::friend_1_get_bool, false},
                         actor{"npc_friend_1_show_left"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "robin"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// The gift runs in a fixed order: boxes hidden, info target set to 60, icon, sound, effect and
// text, then a wait of 2.5 before the target becomes 450. Without that wait the second target
// would follow the first at once. The 1 in icon and the 1 in armor_gift_text belong to the same
// gift and must change together.
constexpr op step_3[] = {hero{hero_op::new_battle_home_show},
                         hide_boxes{},
                         info_target{60},
                         icon{info_icon::armor, 1},
                         sound{sound_op::item_get_play},
                         effect{effect_op::FX_item_get_play},
                         armor_gift_text{1},
                         wait{2.5},
                         info_target{450},
                         next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// The actor op comes after the typewriter and before line_wait, so Robin's exit shares the closing
// pause of the last line instead of adding a wait of its own.
constexpr op step_5[] = {show_right{},      speaker{right, "robin"},
                         talk{1},           line{right},
                         typewriter{right}, actor{"npc_friend_1_obj_go_right_and_hide"},
                         wait{line_wait},   next_button{}};
constexpr op step_6[] = {open_left{}, speaker{left, "player"}, wait{pre_line_wait}, talk{1},
                         line{left},  typewriter{left},        wait{line_wait},     next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}};

// The stage number is typed by hand here and again in the accessor's name, so a copied chapter
// needs both changed.
constexpr scene_script scene{7, steps};

}  // namespace

const scene_script& stage_007() {
  return scene;
}

}  // namespace story::chapters
