// Stage 248: Aron fights his wolf, which takes every blow.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The wolf has the first line, so the right box opens before the left one. The walk flag is
// cleared and the hero set idle before any text, as the opening of the scene.
constexpr op step_1[] = {actor{"npc_wolf_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "wolf"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left box opens for the first time and gets its own pre_line_wait. After this step no other
// line in the scene has that pause, although the boxes are still brought up with open_left and
// open_right.
constexpr op step_2[] = {open_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Aron shares the left box with the player, so name and colour are set together each time the
// speaker changes: cyan for him, white for the player.
constexpr op step_3[] = {open_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// No colour op is given for the wolf here or elsewhere in the scene; the right box has no other
// speaker, so nothing needs undoing between its lines.
constexpr op step_4[] = {open_right{},      speaker{right, "wolf"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_5[] = {open_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// White has to be set again because step_5 used the box in cyan.
constexpr op step_6[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "wolf"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_8[] = {open_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Same ops as step_8: Aron has two lines in succession, each with its own next_button. Name and
// colour are repeated so that the step does not depend on the one before it.
constexpr op step_9[] = {open_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Three attackers strike in turn: friend_4, the player, then friend_1. Each attack is followed by
// a wait and then the same four ops for the wolf (dmg clip, sound, two effects), so the hit lands
// after the swing starts. The waits are 0.5 + 0.5, 0.2 + 0.2 and 0.5 + 0.5, 2.4 in all before the
// wolf's box opens. Change a clip and its wait together. Each anim also names an idle clip that
// belongs to its own skeleton, such as aron_idle or m_idle.
constexpr op step_10[] = {z_from{"friend_4_obj", "player_spine_obj", 0},
                          hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_4_skeleton_ani", "aron_s_attack", true, "aron_idle"},
                          wait{0.5},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"player_spine_ani", "attack_4", true, "idle"},
                          wait{0.2},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.2},
                          anim{"friend_1_skeleton_ani", "m_attack", true, "m_idle"},
                          wait{0.5},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          open_right{},
                          speaker{right, "wolf"},
                          talk{1},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// hide_boxes in step_10 cleared the screen for the fight and only the right box was reopened
// there, so this step has to open the left one itself.
constexpr op step_11[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// line_fixed carries its text in the op, while line takes only a side. Edit the string here to
// change what is typed; the two trailing spaces are part of it.
constexpr op step_12[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line_fixed{left, ".......???  "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// One blow cut down from step_10: only Aron strikes, and the two 0.5 waits put 1.0 between the
// swing and the wolf's box. Hiding the boxes first keeps the dialogue off the screen during the
// hit. The wolf's reply is again literal text through line_fixed.
constexpr op step_13[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_4_skeleton_ani", "aron_s_attack", true, "aron_idle"},
                          wait{0.5},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          open_right{},
                          speaker{right, "wolf"},
                          talk{1},
                          line_fixed{right, "............  "},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// No blow is struck in this step, so the boxes are not hidden and Aron's line simply follows the
// wolf's.
constexpr op step_14[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The same single blow as step_13, but Aron speaks after it instead of the wolf, so the left box
// is the one reopened. The attack ops are written out in full in each such step; a change of
// timing has to be made in step_13, here and in step_17 to keep the blows alike.
constexpr op step_15[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_4_skeleton_ani", "aron_s_attack", true, "aron_idle"},
                          wait{0.5},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The player's line separates two blows. Without a step between them, step_15 and step_17 would
// run as consecutive attacks.
constexpr op step_16[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Last of Aron's four attacks, after those in step_10, step_13 and step_15. Counting the player's
// and friend_1's hits in step_10, the wolf plays its dmg clip six times in the scene.
constexpr op step_17[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_4_skeleton_ani", "aron_s_attack", true, "aron_idle"},
                          wait{0.5},
                          anim{"wolf_skeleton_ani", "dmg", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The wolf's exit is listed after next_button, unlike the staging in other steps, which precedes
// the text. That order keeps the wolf in place while its last line is typed and the line_wait
// passes.
constexpr op step_18[] = {
    open_right{},      speaker{right, "wolf"}, talk{1},       line{right},
    typewriter{right}, wait{line_wait},        next_button{}, actor{"npc_wolf_obj_go_right_and_hide"}};
// The wolf has been sent off, so the remaining steps use the left box only, passing it between
// Aron and the player.
constexpr op step_19[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_20[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Closing line of the scene. Cyan is needed once more because step_20 turned the box white.
constexpr op step_21[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The 21 rows are played as a sequence, so the order matters: step_10 must stay ahead of the
// single blows, and step_18, which removes the wolf, must come after every step that animates it
// or lets it speak.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21}};

// The number ties this table to stage 248. It is written by hand and is not derived from the
// function or file name, so a copied scene needs it changed.
constexpr scene_script scene{248, steps};

}  // namespace

// The scene is built at compile time, so this can be called at any point, even during start-up of
// other statics, and does no work beyond returning the reference.
const scene_script& stage_248() {
  return scene;
}

}  // namespace story::chapters
