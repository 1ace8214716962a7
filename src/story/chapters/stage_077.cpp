// Stage 77: a townsperson's gift of armor 4.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The actor, hero and flag ops stand ahead of open_right so the scene is set up before the first
// box appears. A box brought in with open_ gets wait{pre_line_wait} before its line, while show_
// steps go straight on to talk.
constexpr op step_1[] = {actor{"npc_extra_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "people"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right, 1, language_bit(13)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_2[] = {
    show_right{},      speaker{right, "people"}, talk{2},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},          next_button{}};
// This beat has no speaker or line. The armor value 4 is written twice, in the icon and in
// armor_gift_text, and both must change together. info_target goes to 60 before the icon is set
// and to 450 only after wait{3}, so the gift is presented between the two.
constexpr op step_3[] = {hide_boxes{},
                         hero{hero_op::new_battle_home_show},
                         info_target{60},
                         icon{info_icon::armor, 4},
                         sound{sound_op::item_get_play},
                         effect{effect_op::FX_item_get_play},
                         armor_gift_text{4},
                         wait{3},
                         info_target{450},
                         next_button{}};
// First use of the left side, hence open_left with its extra wait. The two language bits are
// joined with |, so one mask covers languages 4 and 13.
constexpr op step_4[] = {open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{2},
                         line{left, 1, language_bit(4) | language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {show_left{},      speaker{left, "player"}, talk{2},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "people"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_7[] = {show_right{},      speaker{right, "people"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_8[] = {show_left{},      speaker{left, "player"}, talk{2},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_9[] = {show_right{},      speaker{right, "people"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};

// Order in this table, not the numbers in the array names, decides the sequence handed to the
// scene.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

constexpr scene_script scene{77, steps};

}  // namespace

// Gives other files their way to the scene, which the unnamed namespace hides. It is a constexpr
// object with static storage, so the reference stays valid for the whole run.
const scene_script& stage_077() {
  return scene;
}

}  // namespace story::chapters
