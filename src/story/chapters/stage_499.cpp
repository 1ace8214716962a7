// Stage 499: Hans turns out to carry the demon king.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The blacksmith is called in first because, in this scene, he also has the first line. The right
// side is therefore the first to be opened, and the left follows in step_2.
constexpr op step_1[] = {actor{"npc_blacksmith_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "blacksmith"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// The left side opens here, with its own pre_line_wait. After this step both sides are brought up
// with their show ops, and pre_line_wait is not used again.
constexpr op step_2[] = {open_left{}, centre_left{},    speaker{left, "player"}, wait{pre_line_wait}, talk{2},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_3[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// The order inside this step matters. The white background effect comes after the typewriter, so
// it goes with the end of Elisha's line and is followed by line_wait. The turn waits until just
// before next_button, so it belongs to the change into step_5 and not to this line. Its partner is
// at the head of step_9.
constexpr op step_4[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         effect{effect_op::bg_white_on_big},
                         wait{line_wait},
                         turn{"player_obj"},
                         next_button{}};
constexpr op step_5[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// Equal in content to step_5, as step_8 is to step_7. The line ops name a side and no text, so
// these are separate lines that can be told apart by position, not repeats to be merged.
constexpr op step_6[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {show_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The second of the scene's two turns. From step_5 to step_8 the player and Elisha speak among
// themselves on the left; the turn comes before show_right, so it is requested before the
// blacksmith takes over again.
constexpr op step_9[] = {
    turn{"player_obj"}, show_right{}, speaker{right, "blacksmith"}, talk{2}, line{right}, typewriter{right},
    wait{line_wait},    next_button{}};
constexpr op step_10[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// Elisha's steps leave out centre_left, which in this scene goes with the player's steps, and set
// cyan because the player's white was the last colour given to the left side.
constexpr op step_11[] = {show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_13[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{3}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
constexpr op step_14[] = {
    show_right{}, speaker{right, "blacksmith"}, talk{2}, line{right}, typewriter{right}, wait{line_wait},
    next_button{}};
// The boxes are hidden so that the king_boss_overlab call plays without dialogue for wait{1};
// after that show_right brings the box back for the line. With no show_right here, the line would
// follow hide_boxes directly.
constexpr op step_15[] = {hide_boxes{},
                          actor{"king_boss_overlab"},
                          wait{1},
                          show_right{},
                          speaker{right, "blacksmith"},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The king_boss_overlab call is made anew at the head of this step and the next two, four times in
// all counting step_15. Here the box isn't hidden and there is no extra wait, so the call goes
// straight on into the line.
constexpr op step_16[] = {actor{"king_boss_overlab"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_17[] = {actor{"king_boss_overlab"},
                          show_right{},
                          speaker{right, "blacksmith"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// Same ops as step_17, including the actor call. Removing it as a copy would drop both a line and
// one of the four king_boss_overlab calls.
constexpr op step_18[] = {actor{"king_boss_overlab"},
                          show_right{},
                          speaker{right, "blacksmith"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
// The two bomb effects are listed back to back with no wait between them, then the blacksmith has
// his last line. It is held for a fixed 2 in place of line_wait, and hide_boxes clears the screen
// before next_button, so the next speaker starts without his box in view.
constexpr op step_19[] = {effect{effect_op::bomb_effect_start},
                          effect{effect_op::bomb_effect_end},
                          show_right{},
                          speaker{right, "blacksmith"},
                          talk{2},
                          line{right},
                          typewriter{right},
                          wait{2},
                          hide_boxes{},
                          next_button{}};
// The speaker key on the right changes from "blacksmith" to "king_boss" and keeps that value in
// step_22 and step_24. It has to come after step_19, where the effects mark the change. show_right
// is needed again since step_19 ended by hiding the boxes.
constexpr op step_20[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
constexpr op step_21[] = {show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_22[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
constexpr op step_23[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{3},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_24[] = {show_right{}, speaker{right, "king_boss"}, talk{2},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
// The demon king's exit is the first op, before Elisha's line. His last line is in step_24, and
// the two steps from here on use the left side alone.
constexpr op step_25[] = {actor{"npc_boss_king_obj_go_right_and_hide"},
                          show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// Closes the scene on the player, with centre_left and white set again after Elisha's cyan.
constexpr op step_26[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{2},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};

// All 26 steps in playing order, step_n at index n - 1. The order carries the story state: the
// turns in steps[3] and steps[8], the overlab calls in steps[14] to steps[17], and the new speaker
// key from steps[19] on. Insert new entries with those runs in mind.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8},  {step_9},  {step_10}, {step_11}, {step_12}, {step_13}, {step_14},
                          {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21},
                          {step_22}, {step_23}, {step_24}, {step_25}, {step_26}};

constexpr scene_script scene{499, steps};

}  // namespace

// The returned reference is to a constant with static storage, so callers may keep it without
// copying the scene.
const scene_script& stage_499() {
  return scene;
}

}  // namespace story::chapters
