// Stage 70: the demon king sends his warrior.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The boss king is brought on at the right, but Duncan speaks first, so the left box opens here.
// His cyan is named from the start because the player takes over the same box in step_6.
constexpr op step_1[] = {actor{"npc_boss_king_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// First line on the right, so this step opens that box and adds pre_line_wait; step_3 goes on with
// the same speaker through show_right and without the wait.
constexpr op step_2[] = {open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Swaps the figures on the right with no line spoken: the boss king leaves and friend_2 enters.
// The boxes are hidden first, so step_5 has to show the right one again. line_wait and the button
// are kept, which makes the change a step of its own.
constexpr op step_4[] = {hide_boxes{}, actor{"npc_boss_king_obj_go_right_and_hide"},
                         actor{"npc_friend_2_show_right"}, wait{line_wait}, next_button{}};
// The newcomer's speaker id is the literal "?", and it stays so in all his lines. He is the object
// friend_2, whose skeleton plays the bad_ clips in the fights.
constexpr op step_5[] = {show_right{},      speaker{right, "?"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_6[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {
    show_right{},      speaker{right, "?"}, talk{1},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},     next_button{}};
// The hero strikes twice before he falls. Counted from the start, attack_2 is at 0 and its bad_dmg
// at 0.3, attack_4 at 0.8 and its bad_dmg at 1.0, and bad_attack_1 at 1.5. The gap from swing to
// hit is set per clip, 0.3 and then 0.2, so a new clip needs its own wait. The counterblow has no
// such gap: damage effect, z change and die follow it directly. die names no follow-up clip, so
// the hero stays down until step_18. The step has no line and ends with the boxes hidden.
constexpr op step_8[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         effect{effect_op::FX_hit},
                         anim{"player_spine_ani", "attack_2", true, "idle"},
                         wait{0.3},
                         effect{effect_op::FX_hit},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"player_spine_ani", "attack_4", true, "idle"},
                         wait{0.2},
                         effect{effect_op::FX_hit},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         set_z{"player_spine_obj", -6.5f},
                         anim{"player_spine_ani", "die", false},
                         wait{0.5},
                         wait{line_wait},
                         next_button{}};
// The hero speaks while down: no clip has been set on him since die. show_left is needed because
// step_8 hid the boxes and never brought them back.
constexpr op step_9[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Duncan's object takes the player's position before his line, ready for the fight in step_11.
// Step_18 sends it back to the left. The line's mask joins bits 12 and 13, so both are covered by
// the one op.
constexpr op step_10[] = {actor{"npc_friend_3_obj_go_player_pos_x"},
                          show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left, 1, language_bit(12) | language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Duncan attacks three times and is hit once. All eight waits before the box returns are 0.5,
// which puts the events on an even beat: his attack at 0, bad_dmg at 0.5, the counter at 1.0,
// duncan_dmg at 1.5, then attacks at 2.0 and 3.0 with their hits at 2.5 and 3.5, and the box at
// 4.0. Each hit, on either side, is listed after the wait that follows its swing. The fight clips
// name an idle clip to follow, so neither figure is left in its last pose.
constexpr op step_11[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::FX_hit},
                          effect{effect_op::kill_effect_show},
                          anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                          wait{0.5},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          anim{"friend_3_skeleton_ani", "duncan_dmg", true, "duncan_idle"},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"friend_3_skeleton_ani", "duncan_attack", true, "duncan_idle"},
                          wait{0.5},
                          effect{effect_op::FX_hit},
                          anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          wait{0.5},
                          show_right{},
                          speaker{right, "?"},
                          talk{1},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Duncan has two lines in a row, here and in step_13. Only this one carries a mask, so the two
// steps are not interchangeable.
constexpr op step_12[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_13[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Last line on the right side. The exit that belongs to it is the first op of step_15, not an op
// of this step.
constexpr op step_14[] = {show_right{},      speaker{right, "?"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},     next_button{}};
// friend_2 leaves at the head of this step, ahead of Duncan's line, so Duncan's words are listed
// after the departure has been started.
constexpr op step_15[] = {actor{"npc_friend_2_go_right"},
                          show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The only turn in this scene. It stands ahead of the box, so Duncan's object is turned before he
// speaks and not in the middle of the line.
constexpr op step_16[] = {turn{"friend_3_obj"},
                          show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The hero is still down here, as the revival comes only in the next step. Moving this line behind
// step_18 would change the pose he speaks it in.
constexpr op step_17[] = {show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Duncan is sent back to the left before the revival clip, which frees the position he took in
// step_10. Here revival is followed by swing and not by idle as in stage 51, so idle needs an
// anim_queue op of its own. That op must stay behind the anim op, as it adds to what that op has
// set up. The mask names index 0, which is not the same as passing no mask, as the bare line{left}
// in step_19 does.
constexpr op step_18[] = {centre_left{},
                          actor{"npc_friend_3_obj_go_left_pos_x"},
                          anim{"player_spine_ani", "revival", false, "swing", true},
                          anim_queue{"player_spine_ani", "idle", true, 0},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(0)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Duncan speaks between two of the player's lines, so the left box goes to cyan here and back to
// white in step_20.
constexpr op step_19[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Sets centre_left and white again after Duncan's line. No clip is named, so the hero keeps what
// step_18 set up for him.
constexpr op step_20[] = {centre_left{},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left, 1, language_bit(13)},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// Several steps depend on their neighbours: step_4 brings on the figure that step_8 and step_11
// fight, step_10 places Duncan for step_11, and step_18 undoes both the fall in step_8 and the
// move in step_10. Keep that order when adding entries.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}};

// The number and the list are the only two things given to the scene; a step array left out of the
// list would not be part of it.
constexpr scene_script scene{70, steps};

}  // namespace

// Returns the same constant object on each call, so a caller may keep the reference.
const scene_script& stage_070() {
  return scene;
}

}  // namespace story::chapters
