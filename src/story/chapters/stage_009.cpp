// Stage 9: a strong stranger, the rival, sizes the hero up.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// No colour is set for the left box here. The player and Pudy share that box in this scene, which
// matters from step_4 on.
constexpr op step_1[] = {actor{"npc_friend_2_show_right"},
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
// The rival speaks under the name key "?" here and in step_5, and no step in this scene gives
// another name.
constexpr op step_2[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_left{},      speaker{left, "player"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
// Pudy takes over the left box that the player used in step_3, so the text turns cyan to tell the
// two apart. The colour belongs to the box, not the speaker, and stays until another colour op
// changes it.
constexpr op step_4[] = {show_left{},
                         speaker{left, "pudy"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "?"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
// The rival's exit is started before the line, so it overlaps the player's closing words. White
// has to be set again because step_4 left this box cyan; step_5 touched just the right box.
constexpr op step_6[] = {actor{"npc_friend_2_go_right"},
                         show_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}};

constexpr scene_script scene{9, steps};

}  // namespace

const scene_script& stage_009() {
  return scene;
}

}  // namespace story::chapters
