// Stage 190: Lilith visits, teases the party and takes one blow from Aron.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Lilith is on stage and the hero side idle before the first box opens. She speaks first, so the
// right side opens here and the left only in step_2.
constexpr op step_1[] = {actor{"npc_lilith_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "lilith"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left side's first line also gets a pre_line_wait; no later step in this scene uses that
// pause.
constexpr op step_2[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_3[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_4[] = {
    open_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The player lands two blows with the boxes hidden. Each runs sword_play, the attack, a wait of
// 0.2 so that the swing is under way, then Lilith's damage animation with FX_hit, and a wait of
// 0.5 for her to recover. That makes 2 x (0.2 + 0.5) = 1.4 of waiting before her line. Each
// animation names idle as its follow-up, so both figures are at rest again when the box opens.
constexpr op step_5[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         anim{"player_spine_ani", "attack_2", true, "idle"},
                         wait{0.2},
                         anim{"npc_lilith_skeleton_ani", "damage", true, "idle"},
                         effect{effect_op::FX_hit},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"player_spine_ani", "attack_4", true, "idle"},
                         wait{0.2},
                         anim{"npc_lilith_skeleton_ani", "damage", true, "idle"},
                         effect{effect_op::FX_hit},
                         wait{0.5},
                         open_right{},
                         speaker{right, "lilith"},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Lilith strikes back twice, and the two blows are timed differently. In the first, the hit sound
// and the player's damage effect run along with the attack, and only the damage animation waits
// 0.2. In the second, animation, sound and effect all wait 0.5 after the swing. With the 0.5 after
// each hit, the waits come to 0.2 + 0.5 + 0.5 + 0.5 = 1.7 before the player's line.
constexpr op step_6[] = {hide_boxes{},
                         anim{"npc_lilith_skeleton_ani", "attack_1", true, "idle"},
                         sound{sound_op::sword_play},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.2},
                         anim{"player_spine_ani", "damage", true, "idle"},
                         wait{0.5},
                         sound{sound_op::sword_play},
                         anim{"npc_lilith_skeleton_ani", "attack_2", true, "idle"},
                         wait{0.5},
                         anim{"player_spine_ani", "damage", true, "idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         wait{0.5},
                         open_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "lilith"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// Aron takes over the left side with cyan, so a later player line there has to name white again,
// as steps 14 and 16 do.
constexpr op step_8[] = {open_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Aron's single blow connects after 0.3, when the hit effects, the sound and Lilith's damage
// animation are fired with no waits between them. A further 0.5 passes before her box opens. His
// attack returns to aron_idle, the idle name used for friend_4, while Lilith goes back to plain
// idle.
constexpr op step_9[] = {hide_boxes{},
                         sound{sound_op::sword_play},
                         anim{"friend_4_skeleton_ani", "aron_attack", true, "aron_idle"},
                         wait{0.3},
                         effect{effect_op::FX_hit},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::kill_effect_show},
                         anim{"npc_lilith_skeleton_ani", "damage", true, "idle"},
                         wait{0.5},
                         open_right{},
                         speaker{right, "lilith"},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Lilith speaks three pages in a row, from step_9 to step_11. Each has its own step because
// next_button closes a step, and these are her last lines.
constexpr op step_10[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_11[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},          next_button{}};
// Lilith's exit is issued before the box opens, so Aron's line starts as she goes. From here on
// only the left side is used.
constexpr op step_12[] = {actor{"npc_lilith_obj_go_right_and_hide"},
                          open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_13[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The turn names player_spine_obj, while the fight animations name player_spine_ani; the two names
// are not interchangeable in these lists. Step_16 turns the player again, so he faces the other
// way only during this line and Aron's reply.
constexpr op step_14[] = {turn{"player_spine_obj"},
                          open_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_15[] = {open_left{},
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The second turn restores the facing changed in step_14, and it comes before the box so that the
// player has turned back before his closing line.
constexpr op step_16[] = {turn{"player_spine_obj"},
                          open_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// All 16 steps play in this order. Steps that animate Lilith or speak for her must stay ahead of
// her exit in step_12, and the turns in steps 14 and 16 belong together.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}};

constexpr scene_script scene{190, steps};

}  // namespace

// The only name this file exposes to the rest of the program; the step tables and scene stay
// private to it.
const scene_script& stage_190() {
  return scene;
}

}  // namespace story::chapters
