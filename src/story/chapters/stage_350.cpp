// Stage 350: Elisha ends Lilith.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The party is set idle and player_go_right_bool is cleared before the left box opens, so both are
// settled ahead of the first line. The tail is the pattern later steps repeat: line, typewriter,
// line_wait, next_button. Every entry has its own type and converts to op at compile time, so a
// non-constant argument stops the build.
constexpr op step_1[] = {hero{hero_op::all_idle},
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
// Both monster ops stand ahead of open_right and pre_line_wait, so the groggy state and the new
// position are requested before Lilith's first line rather than during it.
constexpr op step_2[] = {monster{monster_op::devil_groggy},
                         monster{monster_op::lilith_pos_x_left},
                         open_right{},
                         speaker{right, "lilith"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_3[] = {open_right{}, speaker{right, "lilith"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
// The player and Elisha share the left side, so each of their steps names speaker and colour
// afresh: white for the player, cyan for Elisha. Without its colour op a step would have no colour
// of its own after the other speaker's.
constexpr op step_4[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_5[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The blow is staged before the reply. The boxes are hidden first, g_attack starts, and 0.5 later
// the hit effects follow; g_idle is queued, not started, so it is lined up behind the attack.
// Lilith's line then needs open_right because of the earlier hide_boxes. Her death and hiding come
// after the typewriter and wait{1}, so she is still there while she speaks. The literal waits add
// up to 0.5 + 1 = 1.5, on top of the two named ones.
constexpr op step_6[] = {hide_boxes{},
                         anim{"friend_2_skeleton_ani", "g_attack", false},
                         sound{sound_op::sword_play},
                         wait{0.5},
                         effect{effect_op::bomb_effect_end},
                         sound{sound_op::kill_play_boss_many_play},
                         effect{effect_op::kill_effect_show},
                         anim_queue{"friend_2_skeleton_ani", "g_idle", true, 0},
                         open_right{},
                         speaker{right, "lilith"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{1},
                         monster{monster_op::devil_die},
                         monster{monster_op::devil_hide},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_8[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_9[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_10[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_11[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// Playing order is the order of this table, not of the names: step_n sits at index n - 1, so
// step_6 is steps[5]. An op array that isn't listed here is not part of the scene.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4},  {step_5}, {step_6},
                          {step_7}, {step_8}, {step_9}, {step_10}, {step_11}};

constexpr scene_script scene{350, steps};

}  // namespace

const scene_script& stage_350() {
  // The scene has static storage, so the returned reference stays valid for the whole run.
  return scene;
}

}  // namespace story::chapters
