// Stage 30: a rescued soldier gives the hero a suit of armor.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The soldier is brought in before the player's first line but answers only in step_2, where the
// right box is opened. This scene has an entry op for the soldier and no exit op.
constexpr op step_1[] = {centre_left{},
                         actor{"npc_soldier_1_show_right"},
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
constexpr op step_2[] = {open_right{}, speaker{right, "soldier"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},         wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "soldier"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},           next_button{}};
// The gift is shown without a spoken line. With the boxes hidden, info_target is set to 60, the
// icon, sound, effect and gift text follow, and wait{3} keeps them up before info_target changes
// to 450. Moving the second info_target ahead of the wait would cut the display short. The 3 in
// icon and the 3 in armor_gift_text go with the same gift, so change them together; the 3 in wait
// is a duration.
constexpr op step_4[] = {hide_boxes{},
                         hero{hero_op::new_battle_home_show},
                         info_target{60},
                         icon{info_icon::armor, 3},
                         sound{sound_op::item_get_play},
                         effect{effect_op::FX_item_get_play},
                         armor_gift_text{3},
                         wait{3},
                         info_target{450},
                         next_button{}};
// show_left is needed because step_4 hid the boxes. The right box stays hidden until show_right in
// step_7.
constexpr op step_5[] = {centre_left{}, show_left{},      speaker{left, "player"}, talk{1},
                         line{left},    typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {centre_left{}, show_left{},      speaker{left, "player"}, talk{2},
                         line{left},    typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {show_right{},      speaker{right, "soldier"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},           next_button{}};
// Aron takes over the left box in cyan, and the hero is turned before the line starts.
constexpr op step_8[] = {turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The second turn op of the scene pairs with the one in step_8, and white replaces Aron's cyan, so
// the last line is back in the player's colour.
constexpr op step_9[] = {centre_left{},
                         turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

constexpr scene_script scene{30, steps};

}  // namespace

const scene_script& stage_030() {
  return scene;
}

}  // namespace story::chapters
