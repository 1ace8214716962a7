// Stage 130: Ares confronted.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Setup runs before the first box opens: Ares is brought on, the hero side is put to idle and
// player_go_right_bool is cleared. From open_left on, the list has the shape that spoken steps
// here share: open a side, name the speaker, set a colour if needed, then talk, line, typewriter,
// wait and next_button. The line op precedes typewriter because typewriter carries only a side and
// no text.
constexpr op step_1[] = {actor{"npc_ares_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The first line on the right side gets the same pre_line_wait as step_1; later steps go without
// it. No colour is named for Ares, and no step sets one on the right until step_18.
constexpr op step_2[] = {open_right{}, speaker{right, "ares"}, wait{pre_line_wait}, talk{1},
                         line{right},  typewriter{right},      wait{line_wait},     next_button{}};
// Cyan is named again although step_1 already set it. Each robin and kundu line does this, so it
// does not depend on who spoke last on the left.
constexpr op step_3[] = {open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {open_right{},      speaker{right, "ares"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_5[] = {open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// A second robin page in a row needs its own step, because the next_button comes at the end of a
// step. Compare step_8, which runs two lines before one button.
constexpr op step_6[] = {open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "ares"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// One blow and two lines. The boxes are hidden first, then friend_5 attacks, and the damage
// animation, sound and effect on Ares follow a wait of 0.4 so that they land with the swing, not
// at its start. Another 0.5 passes before the box opens. Ares's outcry uses line_fixed, which
// carries its own text, and ends in wait{1} with no next_button, so kundu's line follows on by
// itself.
constexpr op step_8[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         anim{"friend_5_skeleton_ani", "orc_attack_2", true, "orc_idle"},
                         wait{0.4},
                         anim{"npc_ares_skeleton_ani", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         open_right{},
                         speaker{right, "ares"},
                         talk{1},
                         line_fixed{right, "!!!...  "},
                         typewriter{right},
                         wait{1},
                         open_left{},
                         colour{left, text_colour::cyan},
                         speaker{left, "kundu"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_9[] = {open_right{},      speaker{right, "ares"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_10[] = {hide_boxes{},
                          anim{"npc_ares_skeleton_ani", "attack_1", true, "idle"},
                          wait{0.2},
                          anim{"player_obj", "damage", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          wait{0.4},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                          wait{0.5},
                          anim{"npc_ares_skeleton_ani", "damage", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          effect{effect_op::FX_hit},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"player_obj", "attack_2", true, "idle"},
                          wait{0.2},
                          anim{"npc_ares_skeleton_ani", "damage", true, "idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::kill_effect_show},
                          wait{0.5},
                          sound{sound_op::sword_play},
                          anim{"npc_ares_skeleton_ani", "attack_2", true, "idle"},
                          wait{0.5},
                          set_z{"player_obj", -6.5f},
                          anim{"player_obj", "die", false},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          wait{0.5},
                          centre_left{},
                          open_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_11[] = {open_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {open_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_13[] = {open_right{},      speaker{right, "ares"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
// Lilith speaks from the left because Ares keeps the right side until step_18. Her red replaces
// the companions' cyan, and the left_up set here and in step_15 is answered by left_down in
// step_20.
constexpr op step_14[] = {actor{"npc_lilith_obj_show_left_and_player_pos"},
                          open_left{},
                          centre_left{},
                          left_up{},
                          speaker{left, "lilith"},
                          colour{left, text_colour::red},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_15[] = {
    open_left{}, centre_left{}, left_up{},        speaker{left, "lilith"}, colour{left, text_colour::red},
    talk{2},     line{left},    typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_16[] = {open_right{},      speaker{right, "ares"}, talk{1},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_17[] = {open_right{},      speaker{right, "ares"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
// The right side changes hands here. The boxes are hidden, both actors are sent moving, and
// wait{1} gives them time before Lilith's name appears on the right. Red has to be set again
// because colour is given per side and her earlier red went to the left. No later step speaks on
// the right, so nothing needs to set it back.
constexpr op step_18[] = {hide_boxes{},
                          actor{"npc_lilith_obj_go_right_and_right_pos"},
                          actor{"npc_ares_obj_go_right_and_hide"},
                          wait{1},
                          open_right{},
                          speaker{right, "lilith"},
                          colour{right, text_colour::red},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Lilith's exit stands after next_button, so kundu's line is laid out before she is sent off.
constexpr op step_19[] = {open_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          actor{"npc_lilith_obj_go_right_and_hide"}};
// Ends the fall from step_10: swing returns to idle, where die named nothing to return to, and the
// depth goes to -7.0 in place of the -6.5 set for the fall. Change these two steps together. White
// is needed for the player because kundu's line has just set the left side to cyan.
constexpr op step_20[] = {hide_boxes{},
                          centre_left{},
                          anim{"player_obj", "swing", true, "idle"},
                          set_z{"player_obj", -7.0f},
                          wait{0.5},
                          open_left{},
                          left_down{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_21[] = {open_left{},
                          speaker{left, "kundu"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The order of play comes from this array, not from the numbers in the names, so a new step must
// be listed here as well as defined above. The op lists differ in length, 8 ops in step_2 against
// 22 in step_8, and step gives them one common element type.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21}};

constexpr scene_script scene{130, steps};

}  // namespace

// The returned reference is to a constant with static storage, so it stays valid for the whole run
// and the caller does not own it. The tables themselves are in the unnamed namespace, which lets
// every stage file reuse names such as step_1 and scene.
const scene_script& stage_130() {
  return scene;
}

}  // namespace story::chapters
