// Stage 95: the masked rival's duel.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Only the left box is opened here; the right one waits for step_2, when the rival first speaks.
// No colour op is given, so the player's lines up to step_8 use whatever colour the left side
// already has.
constexpr op step_1[] = {actor{"npc_friend_2_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right box opens for the first time, so this step carries the pre_line_wait that later
// show_right steps leave out. The rival's name is given as "?" throughout the scene.
constexpr op step_2[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
// The swing is listed after typewriter and before the line wait, so it belongs to this line and
// starts while the box is still up; the boxes are hidden only at the start of step_4.
constexpr op step_3[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         anim{"player_obj", "swing", true, "idle"},
                         wait{line_wait},
                         next_button{}};
// Four blows are traded with the boxes hidden: player, rival, player, rival. The wait after each
// attack sets when the other side's damage animation starts: 0.3, 0.5, 0.1 and 0.3 in turn. All
// waits before show_right add up to 3.2, so changing one shifts everything after it. FX_hit
// precedes the player's attacks only. Each anim ends with the idle of its own skeleton, "idle" for
// the player and "bad_idle" for the rival, and the two must not be swapped. The closing line is
// literal text in line_fixed, so it takes no language mask.
constexpr op step_4[] = {hide_boxes{},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_obj", "attack_1", true, "idle"},
                         wait{0.3},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                         wait{0.5},
                         anim{"player_obj", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_obj", "attack_4", true, "idle"},
                         wait{0.1},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                         wait{0.3},
                         anim{"player_obj", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         show_right{},
                         speaker{right, "?"},
                         talk{1},
                         line_fixed{right, "......!!  "},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left box comes back with show_left after step_4 hid both boxes, so no opening wait is
// needed. centre_left goes with the player's lines in this scene and is left out for duncan.
constexpr op step_5[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{2},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
// A shorter exchange of three blows: player, rival, player. The rival is hurt last, which leads
// into his line on the right. Each attack is followed by a 0.3 wait before the damage animation
// and each hit by 0.5, so the fight takes 3 x 0.8 = 2.4 in waits. Keep show_right behind the last
// wait, or the box covers the final hit.
constexpr op step_7[] = {hide_boxes{},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_obj", "attack_4", true, "idle"},
                         wait{0.3},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                         wait{0.3},
                         sound{sound_op::sword_play},
                         anim{"player_obj", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_obj", "attack_4", true, "idle"},
                         wait{0.3},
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
constexpr op step_8[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
// A second speaker takes over the left side, so the name and the colour are both set. Cyan marks
// duncan apart from the player, and it has to be undone before the player speaks there again,
// which step_13 does.
constexpr op step_9[] = {show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The right side is brought in with open_right again rather than show_right, so the opening wait
// returns as well. The text is fixed in the script, trailing spaces included.
constexpr op step_10[] = {
    open_right{},      speaker{right, "?"}, wait{pre_line_wait}, talk{1}, line_fixed{right, ".........!!  "},
    typewriter{right}, wait{line_wait},     next_button{}};
// Cyan is set again although step_10 touched only the right side. Each duncan step names its own
// colour, so it does not depend on its neighbours.
constexpr op step_11[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The rival's exit is the last op, behind next_button, so it follows the whole line instead of
// running under it. After this the scene uses the left side only.
constexpr op step_12[] = {open_right{},
                          speaker{right, "?"},
                          wait{pre_line_wait},
                          talk{1},
                          line_fixed{right, ".............  "},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          actor{"npc_friend_2_go_right"}};
// White is needed here because step_11 left this side cyan; without it the player's line would
// keep duncan's colour.
constexpr op step_13[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Back to duncan, so cyan replaces the white of step_13. As in his other steps, centre_left is
// absent.
constexpr op step_14[] = {show_left{},
                          speaker{left, "duncan"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// The arrays differ in length, from 8 ops to more than 30, and each is wrapped as one step. A new
// array has no effect until it is listed here.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}};

constexpr scene_script scene{95, steps};

}  // namespace

// The scene is built at compile time, so calling this during another file's static initialisation
// still gives a complete object.
const scene_script& stage_095() {
  return scene;
}

}  // namespace story::chapters
