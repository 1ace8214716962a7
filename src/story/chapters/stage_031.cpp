// Stage 31: Robin comes back and joins the party.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The speaker is "?" although the actor is the same friend_1 that speaks as "robin" from step_3
// on; the name is held back until the player has reacted.
constexpr op step_1[] = {actor{"npc_friend_1_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "?"},
                         wait{pre_line_wait},
                         talk{2},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The swing is started before pre_line_wait, so it is under way before any text is typed, and
// "idle" is named as the animation to go back to. The line op also carries a language mask, here
// with a single bit; lines without a mask leave those arguments at their defaults.
constexpr op step_2[] = {open_left{},
                         speaker{left, "player"},
                         anim{"player_spine_ani", "swing", false, "idle"},
                         wait{pre_line_wait},
                         talk{3},
                         line{left, 1, language_bit(3)},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_4[] = {show_right{},      speaker{right, "robin"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
// The player is the sole left-hand speaker in this scene, so no step sets a colour and there is no
// cyan to undo.
constexpr op step_5[] = {show_left{},      speaker{left, "player"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "robin"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {show_left{},      speaker{left, "player"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_8[] = {show_right{},      speaker{right, "robin"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},         next_button{}};

// From step_4 on the speakers alternate, right then left, up to Robin's last line in step_8. No
// step sends Robin off.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}, {step_8}};

constexpr scene_script scene{31, steps};

}  // namespace

const scene_script& stage_031() {
  return scene;
}

}  // namespace story::chapters
