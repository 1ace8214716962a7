// Stage 250: Mammon's blast, and Aron's sacrifice.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// No actor is called on here, unlike the openings that bring a character in first. Only the hero's
// pose and the walk flag are settled before the player speaks.
constexpr op step_1[] = {hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Mammon's lines in steps 2, 4, 5 and 7 all use open_right with a pre_line_wait, so he gets a
// pause before each line, while the replies from the left do without one.
constexpr op step_2[] = {open_right{}, speaker{right, "mammon"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
// Aron starts the scene in the left box in cyan. He moves to the right box, in white, from step_11
// on, so check the side before copying one of his steps.
constexpr op step_3[] = {show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The groggy state is requested before the box opens, so it is already asked for when this line is
// typed. The steps that follow do not repeat it.
constexpr op step_4[] = {monster{monster_op::devil_groggy},
                         open_right{},
                         speaker{right, "mammon"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Mammon keeps the floor for a second line, so the box is opened again with the same settings and
// its own button.
constexpr op step_5[] = {open_right{}, speaker{right, "mammon"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
constexpr op step_6[] = {show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {open_right{}, speaker{right, "mammon"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
constexpr op step_8[] = {hide_boxes{},
                         centre_left{},
                         actor{"boss_king_2_hide"},
                         effect{effect_op::bomb_effect_start},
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
// The first colour set on the right side in this scene. From now on each right-hand step names its
// colour, because the box passes from the demon's red to Aron's white.
constexpr op step_9[] = {show_right{},
                         speaker{right, "demon"},
                         colour{right, text_colour::red},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_10[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Aron is moved to the front and changes to the right box. White has to be set here, since step_9
// left that side red.
constexpr op step_11[] = {actor{"npc_friend_4_obj_go_right_player_front_2"},
                          show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Aron continues without the actor op: the move was requested in step_11 and is not asked for
// twice.
constexpr op step_12[] = {show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_13[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The music changes before Aron's line, so his farewell starts with it. turn takes only an object
// and no direction; steps 14, 17, 21 and 24 each hold one turn of friend_4_obj, so look at all
// four when adding or removing one.
constexpr op step_14[] = {hero{hero_op::sad_music_on},
                          turn{"friend_4_obj"},
                          show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// No turn here: Aron goes on speaking after the one in step_14.
constexpr op step_15[] = {show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_16[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Robin's line in step_16 and the player's in step_18 surround this reply; the turn comes before
// the box so that it is requested ahead of Aron's words.
constexpr op step_17[] = {turn{"friend_4_obj"},
                          show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_18[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The wolf now speaks from the left in cyan, not from the right as in stage 248. Its entrance is
// requested first, then the boxes are hidden and wait{1} leaves time for it to appear before the
// left box opens again.
constexpr op step_19[] = {actor{"npc_wolf_obj_show_left_and_player_pos"},
                          hide_boxes{},
                          wait{1},
                          open_left{},
                          centre_left{},
                          speaker{left, "wolf"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Robin uses the box straight after the wolf. The colour is the same cyan, but the name must be
// replaced or the line would carry the wolf's.
constexpr op step_20[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_21[] = {turn{"friend_4_obj"},
                          show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The wolf answers Aron from the left while he holds the right box, so the two can alternate
// without either side changing its name.
constexpr op step_22[] = {open_left{},  centre_left{}, speaker{left, "wolf"}, colour{left, text_colour::cyan},
                          talk{2},      line{left},    typewriter{left},      wait{line_wait},
                          next_button{}};
constexpr op step_23[] = {show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Both walk clips are started with no wait between them, so Aron and the wolf set off together and
// the single 1.5 wait covers both. Neither anim names a following clip, unlike the attack anims in
// stage 248, and no later step in this scene issues another anim.
constexpr op step_24[] = {turn{"friend_4_obj"},
                          hide_boxes{},
                          anim{"wolf_skeleton_ani", "walk", true},
                          anim{"friend_4_skeleton_ani", "aron_b_walk", true},
                          wait{1.5},
                          show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Aron's last line. It hides nothing and starts no movement, so it follows directly on the walk
// begun in step_24.
constexpr op step_25[] = {show_right{},
                          speaker{right, "aron"},
                          colour{right, text_colour::white},
                          talk{1},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Closes the blast begun in step_8. The effect is given 1.5 before the wolf object is hidden, then
// another 0.5 passes before the player's box, 2.0 in total. Hiding the wolf earlier would take it
// away closer to the start of the effect.
constexpr op step_26[] = {hide_boxes{},
                          centre_left{},
                          effect{effect_op::bomb_effect_end},
                          wait{1.5},
                          actor{"wolf_obj_hide"},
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
// The right box is not used again after step_25; the rest of the scene passes the left box between
// robin and the player.
constexpr op step_27[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Each change of speaker from here to step_30 flips the colour as well, cyan for robin and white
// for the player, so both ops are needed every time.
constexpr op step_28[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_29[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_30[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The second of three player lines in a row, steps 30 to 32. Name and colour are unchanged but
// repeated, so any of them can be moved without inheriting robin's settings.
constexpr op step_31[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_32[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// The array length comes from the rows listed, 32 here, so no count has to be updated. Inserting a
// step means adding both its op array and a row at the right place.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21},
                          {step_22}, {step_23}, {step_24}, {step_25}, {step_26}, {step_27}, {step_28},
                          {step_29}, {step_30}, {step_31}, {step_32}};

// The scene, the table and the op arrays all have static storage, so nothing they refer to goes
// out of scope.
constexpr scene_script scene{250, steps};

}  // namespace

// Returns the same object on every call; no copy is made and the caller does not own it.
const scene_script& stage_250() {
  return scene;
}

}  // namespace story::chapters
