// Stage 26: the orc warrior Kundu challenges the hero.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Stage setup comes before any box opens: the actor enters, the hero goes idle and
// player_go_right_bool is cleared. The right box is opened here, with pre_line_wait after it;
// later right-hand steps use show_right without that wait. The speaker stays "?" in this step and
// step_3, and "kundu" appears from step_4 on.
constexpr op step_1[] = {actor{"npc_friend_5_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "?"},
                         wait{pre_line_wait},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// First use of the left box, hence open_left and the extra pre_line_wait. No colour op is needed,
// since nothing in this scene has recoloured the left side yet.
constexpr op step_2[] = {centre_left{},       open_left{},     speaker{left, "player"},
                         wait{pre_line_wait}, talk{3},         line{left},
                         typewriter{left},    wait{line_wait}, next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "?"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "kundu"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Aron shares the left box with the player, and cyan tells the two apart. Nothing here undoes the
// colour, so the next left-hand step, step_8, has to set white.
constexpr op step_5[] = {show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "kundu"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// The fight is one step with five exchanges: orc hits player, player hits orc, orc hits player,
// Aron hits orc, player hits orc. In each, the swing and its sound come first, then a short wait,
// then the victim's hurt animation, impact sound and effect, so that the blow seems to land. That
// wait is 0.2, but 0.5 for aron_attack. The waits before the closing line add up to 4 x 0.2 + 6 x
// 0.5 = 3.8. The boxes are hidden first, so show_right must come before Kundu's line.
constexpr op step_7[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                         wait{0.2},
                         anim{"player_skeleton_ani", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_skeleton_ani", "attack_2", true, "idle"},
                         wait{0.2},
                         anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                         wait{0.2},
                         anim{"player_skeleton_ani", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"friend_4_skeleton_ani", "aron_attack", true, "aron_idle"},
                         wait{0.5},
                         anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_skeleton_ani", "attack_4", true, "idle"},
                         wait{0.2},
                         anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         show_right{},
                         speaker{right, "kundu"},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// White undoes the cyan from step_5, and show_left brings back the left box after hide_boxes in
// step_7.
constexpr op step_8[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_9[] = {show_right{},      speaker{right, "kundu"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_10[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// The ops match step_10 exactly, yet these are two lines in a row, each with its own typewriter
// run, wait and next button. Merging them would drop a line.
constexpr op step_11[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_12[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_13[] = {show_right{},      speaker{right, "kundu"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_14[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// The actor op comes first, so Kundu is sent off before the player's last line is typed, not after
// it.
constexpr op step_15[] = {actor{"npc_friend_5_obj_go_right_and_hide"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The order of the scene is the order of this array, not the number in a step's name. A new step
// needs its own op array and an entry here; one left out of the list is not part of the scene.
constexpr step steps[] = {{step_1}, {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7}, {step_8},
                          {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}, {step_15}};

constexpr scene_script scene{26, steps};

}  // namespace

// The scene is a constexpr object with static storage, so the returned reference stays valid for
// the whole run. The unnamed namespace lets each stage file reuse names such as step_1 and scene
// without a clash.
const scene_script& stage_026() {
  return scene;
}

}  // namespace story::chapters
