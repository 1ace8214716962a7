// Stage 349: Lilith comes to mock the party before the fight.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The right box opens first here, since the visitor has the first line. The actor cue precedes it,
// so the figure is called on before her text.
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
// Opens the left box for the first time, with the pre_line_wait pause. Later steps also use
// open_left and open_right, not the show ops, but without that pause.
constexpr op step_2[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{1},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_3[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_4[] = {open_left{}, centre_left{},    speaker{left, "player"}, talk{2},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_5[] = {open_right{},      speaker{right, "lilith"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// First colour op of the scene; the steps before it leave the text colour of both boxes as they
// found it.
constexpr op step_6[] = {open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The exit cue follows next_button, so the actor leaves after her last line and before the turn
// that opens step_8.
constexpr op step_7[] = {
    open_right{},      speaker{right, "lilith"}, talk{2},       line{right},
    typewriter{right}, wait{line_wait},          next_button{}, actor{"npc_lilith_obj_go_right_and_hide"}};
constexpr op step_8[] = {turn{"player_obj"},      open_left{},     centre_left{},
                         speaker{left, "player"}, talk{3},         line{left},
                         typewriter{left},        wait{line_wait}, next_button{}};
// Second turn of player_obj, right after the one in step_8. Here both stand at the start of their
// steps, so each comes before its line; keep them as a pair.
constexpr op step_9[] = {turn{"player_obj"},
                         open_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

// The order matters most at the end: step_7 sends the visitor away, and steps 8 and 9 are the
// party's lines after that.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

constexpr scene_script scene{349, steps};

}  // namespace

const scene_script& stage_349() {
  return scene;
}

}  // namespace story::chapters
