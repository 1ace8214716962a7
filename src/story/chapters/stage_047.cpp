// Stage 47: Kundu loses the demon king's trail.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The player speaks first, so only the left box is opened here and the right one is left for
// Kundu's first line in step_2. The actor op, the idle and the cleared flag are listed ahead of
// the box, which puts the staging before the first words. Both opening steps have pre_line_wait
// before the line; the later steps use show_left or show_right and leave that wait out.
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
// The extra arguments of line belong to this one line of text. Step_4 is also Kundu's but passes
// bit 2 instead of 13, and step_7 passes none, so a mask cannot be copied from a neighbouring
// step.
constexpr op step_2[] = {open_right{},
                         speaker{right, "kundu"},
                         wait{pre_line_wait},
                         talk{2},
                         line{right, 1, language_bit(13)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// In this scene centre_left goes with the player's lines and with no one else's.
constexpr op step_3[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_4[] = {
    show_right{},      speaker{right, "kundu"}, talk{2},      line{right, 1, language_bit(2)},
    typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_5[] = {show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_6[] = {
    show_right{},      speaker{right, "kundu"}, talk{2},      line{right, 1, language_bit(13)},
    typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {show_right{},      speaker{right, "kundu"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// Kundu's exit heads this step, so it is listed after his last line and button in step_7. Duncan
// then takes over the left box, which is why the colour changes to cyan.
constexpr op step_8[] = {actor{"npc_friend_5_obj_go_right_and_hide"},
                         turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "duncan"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The player shares the left box with Duncan, so white must be named again here or the line would
// follow step_8's cyan. The turn is the second one for player_spine_obj; keep the two as a pair.
constexpr op step_9[] = {centre_left{},
                         turn{"player_spine_obj"},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

// Position in this list sets the order of the scene, not the number in an array's name. A new step
// needs both its own array and an entry here.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

// The 47 is a plain literal, so it has to be kept in line with the function name by hand.
constexpr scene_script scene{47, steps};

}  // namespace

// Hands out a reference to one constant that lives as long as the program, so callers have nothing
// to free.
const scene_script& stage_047() {
  return scene;
}

}  // namespace story::chapters
