// Stage 425: Aron and his wolf come back in a dream.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The figure's alpha is set to 1 before the actor call that shows him, and dream_call with 1 comes
// before the first line; its counterpart with 2 opens step_10. The wolf's actor call stands after
// next_button, as the last op, so the wolf is asked for after the player's line and ahead of
// step_2.
constexpr op step_1[] = {hero{hero_op::sad_music_on},
                         figure_alpha{"friend_4_skeleton_ani", 1},
                         actor{"npc_friend_4_show_right"},
                         dream_call{dream_kind::kundu, 1},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         centre_left{},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{},
                         actor{"npc_wolf_show_right_2"}};
// The right side is opened once, here, together with pre_line_wait. Later right-hand steps use
// show_right and have no such wait.
constexpr op step_2[] = {open_right{}, speaker{right, "aron"}, wait{pre_line_wait}, talk{3},
                         line{right},  typewriter{right},      wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "aron"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_4[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "aron"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
constexpr op step_6[] = {show_right{},      speaker{right, "aron"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},        next_button{}};
// Needs the wolf that the last op of step_1 brings in. The anim takes a fourth argument, "idle",
// in place of a separate anim_queue op. The line also has two extra arguments; language_bit(1)
// must be usable in a constant expression, since the array is constexpr.
constexpr op step_7[] = {anim{"wolf_skeleton_ani", "attack_2", true, "idle"},
                         show_right{},
                         speaker{right, "wolf"},
                         colour{right, text_colour::cyan},
                         talk{1},
                         line{right, 1, language_bit(1)},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// Aron and the wolf share the right side, so white is set again after the wolf's cyan. Aron's
// earlier steps name no colour because nothing before them had changed it in this scene.
constexpr op step_8[] = {show_right{},
                         speaker{right, "aron"},
                         colour{right, text_colour::white},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The two exits are split around the line: Aron's is the first op, while the wolf's comes after
// next_button. The wolf must not leave earlier than step_7, which animates it.
constexpr op step_9[] = {actor{"npc_friend_4_obj_go_right_and_hide"},
                         show_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{},
                         actor{"npc_wolf_obj_go_right_and_hide"}};
constexpr op step_10[] = {dream_call{dream_kind::kundu, 2},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// Ten steps in playing order, from step_1 at index 0 to step_10 at index 9. The wolf's entry,
// animation and exit rely on this order, in steps[0], steps[6] and steps[8].
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}, {step_10}};

constexpr scene_script scene{425, steps};

}  // namespace

const scene_script& stage_425() {
  return scene;
}

}  // namespace story::chapters
