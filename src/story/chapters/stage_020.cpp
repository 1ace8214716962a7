// Stage 20: Robin comes back with a gift of armor.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Robin and the player each keep one box for the whole scene, right and left, so no step needs a
// colour op.
constexpr op step_1[] = {actor{"npc_friend_1_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "robin"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {open_left{}, speaker{left, "player"}, wait{pre_line_wait}, talk{1},
                         line{left},  typewriter{left},        wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "robin"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Same sequence as the gift in stage 7, except that hide_boxes comes before the hero op and the
// gift number is 2. That number appears in icon and in armor_gift_text and has to match. The wait
// of 2.5 keeps the target at 60 while the gift is presented; 450 is set just before the button.
constexpr op step_4[] = {hide_boxes{},
                         hero{hero_op::new_battle_home_show},
                         info_target{60},
                         icon{info_icon::armor, 2},
                         sound{sound_op::item_get_play},
                         effect{effect_op::FX_item_get_play},
                         armor_gift_text{2},
                         wait{2.5},
                         info_target{450},
                         next_button{}};
// Robin's exit starts 1 after the typewriter op, and line_wait follows it, so the button comes
// after both pauses. In stage 7 the same exit has no wait before it.
constexpr op step_5[] = {show_right{},
                         speaker{right, "robin"},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{1},
                         actor{"npc_friend_1_obj_go_right_and_hide"},
                         wait{line_wait},
                         next_button{}};
// The boxes were hidden in step_4 and step_5 brought back the right one, so the left box has to be
// shown here.
constexpr op step_6[] = {show_left{},      speaker{left, "player"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}};

constexpr scene_script scene{20, steps};

}  // namespace

const scene_script& stage_020() {
  return scene;
}

}  // namespace story::chapters
