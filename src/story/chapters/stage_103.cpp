// Stage 103: the rival learns of Duncan's sacrifice.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The rival speaks first, so the right side is the one opened here. The mask passed to line names
// language 9 alone.
constexpr op step_1[] = {actor{"npc_friend_2_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "?"},
                         wait{pre_line_wait},
                         talk{2},
                         line{right, 1, language_bit(9)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left side opens one step after the right, so it has its own pre_line_wait.
constexpr op step_2[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{2},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "?"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
// robin shares the left side with the player, so name and colour change together. The cyan lasts
// through step_5 and is cleared in step_8.
constexpr op step_4[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left, 1, language_bit(13)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The actor op comes first, so the rival's dir_right cue is given before his box and line.
constexpr op step_6[] = {actor{"npc_friend_2_dir_right"},
                         show_right{},
                         speaker{right, "?"},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// language_bit(0) selects language 0; it is not the same as leaving the mask out, as step_6 does.
constexpr op step_7[] = {
    show_right{},      speaker{right, "?"}, talk{3},      line{right, 1, language_bit(0)},
    typewriter{right}, wait{line_wait},     next_button{}};
// The rival's go_right cue comes before the line here, so the player's words accompany his exit.
// White undoes the cyan that step_5 left on this side.
constexpr op step_8[] = {actor{"npc_friend_2_go_right"},
                         show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

// Steps 4 to 8 depend on this order for the left colour: cyan is set by robin's steps and removed
// by the last one.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}, {step_8}};

constexpr scene_script scene{103, steps};

}  // namespace

// Returns the same object on every call; nothing is built or copied.
const scene_script& stage_103() {
  return scene;
}

}  // namespace story::chapters
