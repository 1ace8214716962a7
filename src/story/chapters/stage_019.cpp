// Stage 19: the forest guardian becomes the first summon.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The left box is opened and then centred here and in step_3. Later player steps centre first and
// then use show_left.
constexpr op step_1[] = {actor{"npc_ent_show_right"},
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
// This is the one colour op for the right box in the scene. The many Ent steps after it set none
// and rely on this white.
constexpr op step_2[] = {open_right{},
                         speaker{right, "ent"},
                         colour{right, text_colour::white},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// No colour op yet: the left box first turns cyan in step_4, so a player line placed after that
// step needs white set explicitly, as step_7 does.
constexpr op step_3[] = {open_left{}, centre_left{},    speaker{left, "player"}, talk{1},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
// Pudy borrows the player's box for one line. The cyan then outlasts steps 5 and 6, which use the
// right box, until step_7 clears it.
constexpr op step_4[] = {open_left{},
                         speaker{left, "pudy"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {open_right{},      speaker{right, "ent"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_6[] = {open_right{},      speaker{right, "ent"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_7[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_8[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_9[] = {open_right{},      speaker{right, "ent"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_10[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_11[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_12[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_13[] = {centre_left{},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line_fixed{left, "?\?\?!!!  "},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_14[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_15[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},       next_button{}};
constexpr op step_16[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_17[] = {open_right{},      speaker{right, "ent"}, talk{2},      line{right},
                          typewriter{right}, wait{line_wait},       next_button{}};
// The summon is handed over with the boxes hidden. It waits a plain 4 where the gem and key
// rewards use reward_wait plus 1. step_19 opens the right box again for Ent.
constexpr op step_18[] = {hide_boxes{}, loot{loot_op::summon_ent_first_get}, wait{4}, next_button{}};
// Ent's farewell is timed by hand and has no line_wait. After the typewriter op come 1, then the
// exit, 0.5, the white background effect, and 0.5 more: 2 in all before next_button. The exit must
// stay ahead of the effect, so that Ent is already leaving when the white comes in. The right box
// is not used after this step.
constexpr op step_19[] = {open_right{},
                          speaker{right, "ent"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{1},
                          actor{"npc_ent_go_left_and_hide"},
                          wait{0.5},
                          effect{effect_op::bg_white_on_void_2},
                          wait{0.5},
                          next_button{}};
// White is already the colour of the left box since step_16, and setting it again costs nothing.
// The steps from here to the end all use the left box.
constexpr op step_20[] = {
    centre_left{}, show_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},       line{left},  typewriter{left},        wait{line_wait},
    next_button{}};
// The turn comes before Pudy's line, and step_23 has a second one as its last op. Neither gives a
// direction, so treat them as a pair when steps are changed.
constexpr op step_21[] = {turn{"player_spine_obj"},
                          show_left{},
                          speaker{left, "pudy"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Pudy speaks twice in a row. The colour is repeated although step_21 set it, so this step does
// not depend on the one before.
constexpr op step_22[] = {show_left{},
                          speaker{left, "pudy"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The turn stands after next_button, so the player keeps the facing from step_21 during this line
// and changes it as the very last action of the scene.
constexpr op step_23[] = {centre_left{},
                          show_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          turn{"player_spine_obj"}};

// With 23 entries, check a new step against its neighbours: several steps take their colour from
// an earlier one, and step_18 leaves the boxes hidden.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}, {step_17}, {step_18},
                          {step_19}, {step_20}, {step_21}, {step_22}, {step_23}};

constexpr scene_script scene{19, steps};

}  // namespace

const scene_script& stage_019() {
  return scene;
}

}  // namespace story::chapters
