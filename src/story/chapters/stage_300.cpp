// Stage 300: the demon king strikes and Ares departs.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The actor cue, the idle reset and the flag come before the box opens, so the figures are set up
// before the first text. centre_left follows open_left because it adjusts the box that was just
// opened.
constexpr op step_1[] = {actor{"npc_boss_king_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right box is opened for the first time, so this step has the pre_line_wait pause that the
// later show_right steps leave out. It sets no colour, and neither does any right-hand step before
// step_26.
constexpr op step_2[] = {open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},           wait{line_wait},     next_button{}};
// The left box was last set to white in step_1, so the colour op is what makes this speaker's text
// cyan. Steps 16 and 21 repeat this op list exactly, but each stands for its own line.
constexpr op step_3[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_4[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Identical to step_4: one speaker, two consecutive lines. Each line needs its own typewriter,
// wait and next_button, so the two cannot be folded into one step.
constexpr op step_5[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// A timed exchange of blows in which the waits are the lead time from swing to hit. The first king
// attack starts at 0, and its hit sound, effect and damage animation follow at 0.3; the player's
// attack_4 starts at 0.8 and lands at 0.9. The waits add up to 4.7 at the last hit, where "die"
// plays. Changing one wait shifts all later blows. "die" names no follow-up animation, unlike the
// others, so the player does not return to idle here; step_28 does that. The z of -6.5 is also
// replaced there.
constexpr op step_6[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         anim{"npc_boss_king_skeleton_ani", "attack_2", true, "idle"},
                         wait{0.3},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         anim{"player_spine_ani", "damage", false, "idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"player_spine_ani", "attack_4", true, "idle"},
                         wait{0.1},
                         sound{sound_op::kill_play},
                         effect{effect_op::kill_effect_show},
                         anim{"npc_boss_king_skeleton_ani", "damage", true, "idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_1_skeleton_ani", "m_attack", true, "m_idle"},
                         wait{0.3},
                         anim{"friend_2_skeleton_ani", "g_attack", true, "g_idle"},
                         wait{0.2},
                         sound{sound_op::kill_play},
                         effect{effect_op::kill_effect_show},
                         wait{0.3},
                         sound{sound_op::kill_play},
                         effect{effect_op::kill_effect_show},
                         anim{"npc_boss_king_skeleton_ani", "damage", true, "idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"npc_boss_king_skeleton_ani", "attack_1", true, "idle"},
                         wait{0.2},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         anim{"player_spine_ani", "damage", false, "idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"player_spine_ani", "attack_4", true, "idle"},
                         wait{0.1},
                         sound{sound_op::kill_play},
                         effect{effect_op::kill_effect_show},
                         anim{"npc_boss_king_skeleton_ani", "damage", true, "idle"},
                         wait{0.3},
                         sound{sound_op::sword_play},
                         anim{"npc_boss_king_skeleton_ani", "attack_1", true, "idle"},
                         wait{0.2},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         anim{"player_spine_ani", "damage", false, "idle"},
                         wait{0.3},
                         sound{sound_op::sword_play},
                         anim{"npc_boss_king_skeleton_ani", "attack_2", true, "idle"},
                         wait{0.4},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         set_z{"player_spine_obj", -6.5f},
                         anim{"player_spine_ani", "die", false},
                         show_left{},
                         speaker{left, "player"},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The boxes were hidden at the start of step_6 and only the left one was shown again, so
// show_right is needed to bring this one back.
constexpr op step_7[] = {show_right{}, speaker{right, "king_boss"}, talk{1},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// The name and line come first and the actor cue last, after next_button, so the speaker is heard
// before the figure is brought on. left_up moves the left box, and that position is not undone
// until left_down in step_15.
constexpr op step_8[] = {show_left{},
                         left_up{},
                         speaker{left, "ares"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{},
                         actor{"npc_ares_obj_show_left_and_player_pos"}};
constexpr op step_9[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Sets the name in two parts where step_8 used speaker: name_set takes the name without a side,
// then name_copy puts it on the left. name_set must therefore stay ahead of name_copy. Steps 15,
// 24 and 25 keep the same order.
constexpr op step_10[] = {
    show_left{}, name_set{"ares"}, left_up{},        name_copy{left}, colour{left, text_colour::white},
    talk{3},     line{left},       typewriter{left}, wait{line_wait}, next_button{}};
// line_fixed carries its text in the op itself, whereas line names only a side. Edit the wording
// of this step here; the trailing spaces belong to the string.
constexpr op step_11[] = {show_right{},      speaker{right, "king_boss"},
                          talk{1},           line_fixed{right, "!!??.........  "},
                          typewriter{right}, wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
// Same ops as step_12 for a second line by the same speaker. It is also the last line for
// king_boss, whose exit cue opens the next step.
constexpr op step_13[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
// The boxes are hidden while two actors move, and wait{1} gives the movement time before the box
// returns. The right side changes hands here: it belonged to king_boss up to step_13 and is used
// by ares until step_22. Without hide_boxes the old speaker's box would stay up during the move.
constexpr op step_14[] = {hide_boxes{},
                          actor{"npc_boss_king_obj_go_right_and_hide"},
                          actor{"npc_ares_obj_go_right_and_pos_right"},
                          wait{1},
                          show_right{},
                          speaker{right, "ares"},
                          talk{1},
                          line_fixed{right, "............  "},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// left_down answers the left_up of steps 8 and 10. Left out, this line would follow a left_up with
// nothing to reverse it. The cyan is needed too, as step_10 left the box white.
constexpr op step_15[] = {
    show_left{}, name_set{"robin"}, left_down{},      name_copy{left}, colour{left, text_colour::cyan},
    talk{1},     line{left},        typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_16[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_17[] = {show_right{},      speaker{right, "ares"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
// Fixed text again, so only the literal decides what appears. The typewriter and the waits are the
// same as for a line taken with line.
constexpr op step_18[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line_fixed{left, "!!??....  "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_19[] = {show_right{},      speaker{right, "ares"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
// Repeats the ops of step_19 for another line by the same speaker; both entries are needed in the
// table.
constexpr op step_20[] = {show_right{},      speaker{right, "ares"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_21[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_22[] = {show_right{},      speaker{right, "ares"}, talk{1},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
// Same pattern as step_14, with a shorter pause: the boxes go, the actor leaves, and after 0.5 the
// left box returns with fixed text. The cue must come before the wait, or the pause would pass
// with nothing moving.
constexpr op step_23[] = {hide_boxes{},
                          actor{"npc_ares_obj_go_right_and_hide"},
                          wait{0.5},
                          show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line_fixed{left, "........  "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The left box gets a new speaker, so position, name and colour are all set again: centre_left,
// then left_up, then name_copy and red. The actor cue comes before the name, so the figure is
// called on before her text starts.
constexpr op step_24[] = {show_left{},
                          centre_left{},
                          actor{"npc_lilith_obj_show_left"},
                          name_set{"lilith"},
                          left_up{},
                          name_copy{left},
                          colour{left, text_colour::red},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Takes back what step_24 did to the left box: left_down after its left_up, and cyan after its
// red. If step_24 is moved, this step has to follow it as the next left-hand line.
constexpr op step_25[] = {
    show_left{}, name_set{"robin"}, left_down{},      name_copy{left}, colour{left, text_colour::cyan},
    talk{3},     line{left},        typewriter{left}, wait{line_wait}, next_button{}};
// From here to step_28 the same speaker uses the right box, having used the left one in step_24.
// The red must be set again for this side, because colour applies to the side it names.
constexpr op step_26[] = {show_right{},
                          speaker{right, "lilith"},
                          colour{right, text_colour::red},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_27[] = {show_right{},
                          speaker{right, "lilith"},
                          colour{right, text_colour::red},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The last three ops stand after next_button, so they come after the line and not under it.
// "revival" ends the "die" pose from step_6 and goes on to "idle", and z goes from -6.5 to -7.0.
// Both belong together with step_6: a change to the pose or depth there needs a matching one here.
// The exit cue comes last, once the player has been restored.
constexpr op step_28[] = {show_right{},
                          speaker{right, "lilith"},
                          colour{right, text_colour::red},
                          talk{1},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          anim{"player_spine_ani", "revival", false, "idle"},
                          set_z{"player_spine_obj", -7.0f},
                          actor{"npc_lilith_obj_go_right_and_hide"}};
// First line for the player after the revival, with fixed text. White and centre_left are set
// again because the left box was last used with cyan in step_25.
constexpr op step_29[] = {show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line_fixed{left, "......... "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Back to cyan after the white of step_29. The scene ends on this next_button, with no closing
// actor cue or box change.
constexpr op step_30[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// Thirty entries, six to a row. Some steps rely on earlier ones: 15 on the left_up of 8 and 10, 25
// on the changes of 24, and 28 on the pose and z of 6. Check such pairs before moving an entry.
// The array size follows from the list, so adding a step needs no count to be updated.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}, {step_17}, {step_18},
                          {step_19}, {step_20}, {step_21}, {step_22}, {step_23}, {step_24},
                          {step_25}, {step_26}, {step_27}, {step_28}, {step_29}, {step_30}};

// The number given here matches the one in the function name below; keep the two equal when
// copying this layout for another scene.
constexpr scene_script scene{300, steps};

}  // namespace

const scene_script& stage_300() {
  return scene;
}

}  // namespace story::chapters
