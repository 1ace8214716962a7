// Stage 110: Kundu returns, falls under the curse and breaks free.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// White is set explicitly at the start because three speakers share the left side in this scene,
// and each changes its colour. Every player step here sets white again, so none relies on the step
// before it.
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
// The king's first line opens the right side. No colour is given for his steps, and the right side
// gets its first colour op only in step_12.
constexpr op step_2[] = {open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{1},
                         line{right},  typewriter{right},           wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// Kundu's entrance is cued before the box, so he is on his way in before his name and line are
// shown. He speaks from the left in steps 4, 6 and 10, then from the right for the rest of the
// scene.
constexpr op step_4[] = {actor{"npc_friend_5_obj_go_right_player_front"},
                         show_left{},
                         speaker{left, "kundu"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Kundu is centred here, unlike in step_4. Cyan must be repeated because step_5 turned the left
// side white for the player.
constexpr op step_6[] = {show_left{},  centre_left{}, speaker{left, "kundu"}, colour{left, text_colour::cyan},
                         talk{3},      line{left},    typewriter{left},       wait{line_wait},
                         next_button{}};
// First of three king lines in a row. They stay separate steps so that each has its own line wait
// and next_button.
constexpr op step_7[] = {show_right{},      speaker{right, "king_boss"},
                         talk{2},           line{right, 1, language_bit(13)},
                         typewriter{right}, wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
constexpr op step_9[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// The curse begins: the red effect starts before the box is shown, and red replaces Kundu's cyan.
// This step alone sets the name with name_set and name_copy in place of speaker, and name_set must
// come first so there is a name to copy. The two turn ops on friend_5_obj form a pair, one before
// the line and one behind next_button. The same pairing is used in steps 11, 18 and 19, so add or
// remove them two at a time.
constexpr op step_10[] = {effect{effect_op::friend_5_red_effect_start},
                          show_left{},
                          centre_left{},
                          name_set{"kundu"},
                          turn{"friend_5_obj"},
                          name_copy{left},
                          colour{left, text_colour::red},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          turn{"friend_5_obj"}};
// The opening turn follows directly on the closing turn of step_10. The king's exit cue is given
// before his line, and this is his last line, which frees the right side for Kundu.
constexpr op step_11[] = {turn{"friend_5_obj"},
                          actor{"npc_boss_king_obj_go_right_and_hide"},
                          show_right{},
                          speaker{right, "king_boss"},
                          talk{1},
                          line{right, 1, language_bit(13)},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          turn{"friend_5_obj"}};
// Kundu moves to the right side, so red has to be set there too; the red from step_10 applied to
// the left only. The actor cue comes first so that his position changes before he speaks.
constexpr op step_12[] = {actor{"npc_friend_5_show_left"},
                          show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::red},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// White is essential here, since the left side was last set to red in step_10.
constexpr op step_13[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_14[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Kundu's attack and the player's damage have no wait between them, so both start together, and
// the single 0.5 wait lets the blow show before the box returns. The boxes are hidden first and
// brought back with show_left afterwards. Each anim names the idle of its own skeleton: "orc_idle"
// for Kundu and "idle" for the player.
constexpr op step_15[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          anim{"player_spine_ani", "damage", false, "idle"},
                          wait{0.5},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The second blow repeats step_15 op for op, except that talk is 3 instead of 1. A change to the
// timing or effects of one should be made in both if the blows are to match.
constexpr op step_16[] = {hide_boxes{},
                          sound{sound_op::sword_play},
                          anim{"friend_5_skeleton_ani", "orc_attack_1", true, "orc_idle"},
                          sound{sound_op::kill_play_3},
                          effect{effect_op::player_damage_FX_show},
                          anim{"player_spine_ani", "damage", false, "idle"},
                          wait{0.5},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Still red, as the curse holds until step_18. The mask combines languages 4 and 5.
constexpr op step_17[] = {show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::red},
                          talk{1},
                          line{right, 1, language_bit(4) | language_bit(5)},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The curse ends: red_effect_stop answers the effect started in step_10, and the right side goes
// from red to white. Both are needed, because the effect and the text colour are separate ops. The
// stop comes first so that it takes hold before the line.
constexpr op step_18[] = {red_effect_stop{},
                          turn{"friend_5_obj"},
                          show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right, 1, language_bit(12)},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          turn{"friend_5_obj"}};
// Holds the last of the four turn pairs. The count of turn ops on friend_5_obj is eight in all,
// two in each of steps 10, 11, 18 and 19.
constexpr op step_19[] = {turn{"friend_5_obj"},
                          show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          turn{"friend_5_obj"}};
constexpr op step_20[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_21[] = {show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Sets the left side to cyan for robin, which is why step_23 has to restore white for the player.
constexpr op step_22[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_23[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The left side changes hands once more, from the player's white back to cyan. No later step uses
// this side, so nothing resets it.
constexpr op step_24[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_25[] = {show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// This step and step_27 hold exactly the same ops, yet they are two separate beats. line{right}
// carries no text of its own, so the repetition is not a duplicate to be merged.
constexpr op step_26[] = {show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_27[] = {show_right{},
                          speaker{right, "kundu"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};

// Steps cannot be moved freely. The red effect runs from step_10 to step_18, Kundu changes sides
// at step_12, and the king must finish in step_11 before Kundu takes the right side.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21},
                          {step_22}, {step_23}, {step_24}, {step_25}, {step_26}, {step_27}};

// The number 110 is written by hand here and again in the function name, so keep the two the same
// when copying a stage.
constexpr scene_script scene{110, steps};

}  // namespace

// Every array the scene is built from lives at namespace scope, so nothing it refers to can expire
// while a caller holds the reference.
const scene_script& stage_110() {
  return scene;
}

}  // namespace story::chapters
