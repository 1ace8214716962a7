// Stage 51: Kundu strikes the hero down and Duncan fights him off.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Kundu is brought on at the right although the player speaks first, so he is listed as present
// before his box opens in step_2. Clearing player_go_right_bool and setting the hero idle come
// ahead of the first line.
constexpr op step_1[] = {actor{"npc_friend_5_show_right"},
                         centre_left{},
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
// Opens the right box for the first time, with pre_line_wait between the speaker and the talk.
// Later lines of Kundu's use show_right and drop that wait. None of his steps names a colour, as
// he is the only one to speak from the right.
constexpr op step_2[] = {open_right{}, speaker{right, "kundu"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},       wait{line_wait},     next_button{}};
constexpr op step_3[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Kundu continues from step_4 in a separate step, so each of the two lines has its own typewriter,
// wait and button. The mask with bit 4 applies to this line alone.
constexpr op step_5[] = {
    show_right{},      speaker{right, "kundu"}, talk{2},      line{right, 1, language_bit(4)},
    typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The boxes are hidden before the blow and show_left brings the left one back for the hero's line.
// The attack clip names orc_idle to follow it, while die names nothing, so the hero is not sent
// back to idle here; that comes with the revival clip in step_14. The z change is listed before
// die so that the object is moved before it falls. The wait of 1 leaves room for the fall before
// the box returns.
constexpr op step_7[] = {hide_boxes{},
                         centre_left{},
                         sound{sound_op::sword_play},
                         anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         set_z{"player_spine_obj", -6.5f},
                         anim{"player_spine_ani", "die", false},
                         wait{1},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {show_right{},      speaker{right, "kundu"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Brings friend_3 to the player's position while the hero is down. It is Duncan's object, as the
// duncan_ clips in step_10 are played on its skeleton. Step_14 holds the matching move back to the
// left, so change the two together.
constexpr op step_9[] = {actor{"npc_friend_3_obj_go_player_pos_x"},
                         show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Duncan attacks four times and Kundu twice, with waits setting the gap between a swing and its
// result. Counted from the start, the first duncan_attack is at 0, orc_dmg at 0.5, Kundu's swing
// at 1.2, duncan_dmg at 1.4 and Duncan's next attack at 2.1. The waits before the box returns add
// up to 5.6, so changing one shifts all that follows. Kundu's second swing has its sound and
// damage effect at once and no duncan_dmg clip. The boxes stay hidden until show_right, which must
// come before the closing line.
constexpr op step_10[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                          wait{0.7},
                          sound{sound_op::sword_play},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                          wait{0.2},
                          anim{"friend_3_skeleton_ani", "duncan_dmg", true, "duncan_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          wait{0.7},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          anim{"friend_5_skeleton_ani", "orc_dmg", true, "orc_idle"},
                          wait{0.5},
                          show_right{},
                          speaker{right, "kundu"},
                          talk{1},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Cyan is Duncan's colour in this scene and white the player's. Both use the left box, so the
// colour is named in each of Duncan's steps.
constexpr op step_11[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// Same ops as step_12, but not a stray copy to be merged: each step has its own line op and
// button, so removing one would take a line out of the scene.
constexpr op step_13[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// Duncan moves back to the left before the hero gets up, which clears the position he took in
// step_9. The revival clip names idle as its follow-up and so ends the state that die began in
// step_7. Both are listed before the box is shown, so the hero is revived before he speaks.
constexpr op step_14[] = {actor{"npc_friend_3_obj_go_left_pos_x"},
                          centre_left{},
                          anim{"player_spine_ani", "revival", false, "idle"},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_15[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},         next_button{}};
// The exit stands after next_button, so Kundu leaves behind his last line in the list. No later
// step uses the right box.
constexpr op step_16[] = {
    show_right{},      speaker{right, "kundu"}, talk{2},       line{right},
    typewriter{right}, wait{line_wait},         next_button{}, actor{"npc_friend_5_obj_go_right_and_hide"}};
// Duncan's only line after Kundu has gone; the left box must be set to cyan again because the last
// to use it was the player, in step_14.
constexpr op step_17[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Returns the left box to the player, so both centre_left and white are set again after Duncan's
// step.
constexpr op step_18[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// The fights in step_7 and step_10 rely on their place here: the hero falls in the first, Duncan
// arrives in step_9, and the revival in step_14 follows the second. Reordering the entries would
// break that chain even though each step would still compile.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}, {step_17}, {step_18}};

// Built at compile time, so every op in the steps has to be a constant expression; a value known
// only at run time cannot be used in them.
constexpr scene_script scene{51, steps};

}  // namespace

// Returns a reference and not a copy of the eighteen-step scene. It stays valid for the life of
// the program.
const scene_script& stage_051() {
  return scene;
}

}  // namespace story::chapters
