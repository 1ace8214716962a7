// Stage 160: Aron's wolf.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Both the friend and the wolf are brought on before any box opens, because the later steps
// animate the wolf and turn friend_4_obj without showing them again. The player's line names no
// colour, as nothing has coloured the left side yet.
constexpr op step_1[] = {actor{"npc_friend_4_show_right"},
                         actor{"npc_wolf_show_right_2"},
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
// The right side opens for the first time, with a pre_line_wait before Aron talks. That pause
// returns only in steps 8 and 9, around the wolf's attacks.
constexpr op step_2[] = {open_right{}, speaker{right, "aron"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},      wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The turn comes before the box, so Aron has already turned when his line starts. It has a partner
// in step_10, and he stays turned through everything between, the wolf's attacks included.
constexpr op step_4[] = {turn{"friend_4_obj"}, show_right{},      speaker{right, "aron"}, talk{2},
                         line{right},          typewriter{right}, wait{line_wait},        next_button{}};
// White has to be named from here on, since robin's line in step_3 left the left side cyan.
constexpr op step_5[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "aron"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// The wolf attacks twice with the boxes hidden. Each attack is followed at once by FX_hit and
// kill_play_3, then by a wait of 0.5, so the player's line comes after 1.0 of waiting. No damage
// animation is played on anyone, so the attacks have no visible target among the figures.
constexpr op step_7[] = {hide_boxes{},
                         anim{"wolf_skeleton_ani", "attack_1", true, "idle"},
                         effect{effect_op::FX_hit},
                         sound{sound_op::kill_play_3},
                         wait{0.5},
                         anim{"wolf_skeleton_ani", "attack_2", true, "idle"},
                         effect{effect_op::FX_hit},
                         sound{sound_op::kill_play_3},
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
// Right is opened again with open_right, not show_right, and with the longer lead-in, as in
// step_2.
constexpr op step_8[] = {open_right{}, speaker{right, "aron"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},      wait{line_wait},     next_button{}};
// A single attack this time, with the same effect, sound and 0.5 wait as in step_7. The boxes must
// be hidden again first because step_8 left Aron's line up.
constexpr op step_9[] = {hide_boxes{},
                         anim{"wolf_skeleton_ani", "attack_2", true, "idle"},
                         effect{effect_op::FX_hit},
                         sound{sound_op::kill_play_3},
                         wait{0.5},
                         open_right{},
                         speaker{right, "aron"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Second turn of friend_4_obj, the partner of the one in step_4. An odd number of turns would
// leave him facing the other way for his remaining lines.
constexpr op step_10[] = {turn{"friend_4_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The player turns here and again in step_14, and the pudy and nero lines are spoken in between.
// Moving a step across either turn changes which way the player faces during it.
constexpr op step_11[] = {turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Companion lines on the left take cyan and leave out centre_left, which in this scene goes with
// the player's lines only.
constexpr op step_12[] = {show_left{},
                          speaker{left, "pudy"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_13[] = {show_left{},
                          speaker{left, "nero"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Turns the player back before his line and restores white after the two cyan steps.
constexpr op step_14[] = {turn{"player_obj"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_15[] = {show_right{},      speaker{right, "aron"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_16[] = {show_right{},      speaker{right, "aron"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_17[] = {show_left{},
                          speaker{left, "robin"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Both exits stand after next_button, so Aron's line is laid out before he and the wolf are sent
// off. The two actor ops have no wait between them, so they leave together. No step after this one
// uses the right side or either figure.
constexpr op step_18[] = {show_right{},
                          speaker{right, "aron"},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{},
                          actor{"npc_friend_4_obj_go_right_and_hide"},
                          actor{"npc_wolf_obj_go_right_and_hide"}};
// Closing line, with white named again because robin's cyan in step_17 was the last colour set on
// the left.
constexpr op step_19[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// The 19 steps play in this order. Before moving one, check the turn pairs (4 with 10, 11 with 14)
// and keep steps that use the wolf or Aron ahead of the exits in step_18.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}};

constexpr scene_script scene{160, steps};

}  // namespace

// The scene lives for the whole run, so callers may keep the reference.
const scene_script& stage_160() {
  return scene;
}

}  // namespace story::chapters
