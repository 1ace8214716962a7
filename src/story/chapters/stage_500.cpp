// Stage 500: The demon king falls, Hans takes his leave, and the story ends.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The hero and flag ops come before the box opens, and no later step repeats them. None of the
// king_boss steps up to step_5 sets a colour: event_chk() has already turned both texts white
// before this step starts.
constexpr op step_1[] = {hero{hero_op::all_idle}, set_flag{story_flag::player_go_right_bool, false}, open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_2[] = {anim{"king_boss_skeleton_ani", "idle", true}, show_right{}, speaker{right, "king_boss"}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// The first step on the left box. The player's lines move that box to the centre, and each press
// puts it back at left_rest_x (-130), so every player step has to ask for centre_left again.
constexpr op step_3[] = {open_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, wait{pre_line_wait}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_4[] = {show_right{}, speaker{right, "king_boss"}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// A second line in a row from the same speaker still needs a step of its own. The ops carry no
// text; the line is found through the routine name made from the step's number.
constexpr op step_5[] = {show_right{}, speaker{right, "king_boss"}, talk{1}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// The flash, the one-second wait and the blacksmith's entrance all stand before next_button. The
// press that began this step hid the button, so the player cannot tap on until the blacksmith has
// been called in, ready for step_7.
constexpr op step_6[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, effect{effect_op::bg_white_on_big}, wait{1}, actor{"npc_blacksmith_overlab_show"}, next_button{}};
// next_button does not close the list here: one more actor op follows it. A press starts the next
// step as a routine of its own, so nothing in this list stands for the tap itself.
constexpr op step_7[] = {hide_boxes{}, wait{0.5}, show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
// king_boss and the blacksmith share the right box, so a change of speaker has to set the colour
// again: white in step_7, red here, white in step_9. The blacksmith's figure is hidden while the
// boxes are down and the half-second wait runs, before the king's line appears.
constexpr op step_8[] = {hide_boxes{}, actor{"npc_blacksmith_overlab_hide"}, wait{0.5}, show_right{}, speaker{right, "king_boss"}, colour{right, text_colour::red}, talk{1}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// Undoes the hide of step_8 before the blacksmith speaks again. These show and hide ops work in
// pairs across steps (shown in 6, 9 and 12, hidden in 8, 11 and 18), so moving or dropping one
// step leaves the figure in the wrong state for the next.
constexpr op step_9[] = {hero{hero_op::sad_music_on}, hide_boxes{}, actor{"npc_blacksmith_overlab_show"}, wait{0.5}, show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
// Unlike its neighbours, this step calls king_boss_overlab twice, before the line as well as after
// the button.
constexpr op step_10[] = {actor{"king_boss_overlab"}, show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_11[] = {hide_boxes{}, actor{"npc_blacksmith_overlab_hide"}, wait{0.5}, show_right{}, speaker{right, "king_boss"}, colour{right, text_colour::red}, talk{1}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_12[] = {hide_boxes{}, actor{"npc_blacksmith_overlab_show"}, wait{0.5}, show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_13[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_14[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_15[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_16[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
// Same ops as step_16, yet not a repeat: the step number differs, so the line does too.
// centre_left is needed even though the player spoke last, because the press in between moved the
// box back.
constexpr op step_17[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}, actor{"king_boss_overlab"}};
constexpr op step_18[] = {hide_boxes{}, actor{"npc_blacksmith_overlab_hide"}, wait{0.5}, show_right{}, speaker{right, "king_boss"}, colour{right, text_colour::red}, talk{1}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// The blow plays with the boxes hidden. Time drops to a scale of 0.2 around the white flash and
// goes back to 1 before the bomb effect; without that second op the slow motion would run on into
// the dialogue. npc_boss_king_die comes before the king's last line, so the box still names
// king_boss after that op has run.
constexpr op step_19[] = {hide_boxes{}, anim{"player_skeleton_ani", "attack_4", true, "idle"}, sound{sound_op::kill_play_boss_many_play}, wait{0.2}, time_scale{0.2f}, effect{effect_op::bg_white_on_void_2}, wait{0.1}, time_scale{1}, effect{effect_op::bomb_effect_start}, effect{effect_op::bomb_effect_end}, actor{"npc_boss_king_die"}, wait{0.5}, show_right{}, speaker{right, "king_boss"}, colour{right, text_colour::red}, talk{1}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// Starts the blacksmith's ghost, after step_18 hid the figure. From here to step_34 the
// blacksmith's lines need no show or hide op.
constexpr op step_20[] = {actor{"npc_blacksmith_ghost"}, show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_21[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_22[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{1}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_23[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_24[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_25[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_26[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{1}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_27[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_28[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_29[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_30[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_31[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_32[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_33[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_34[] = {show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{2}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
// ghost_end comes first, so the blacksmith's last line is spoken after the ghost has been told to
// end. No later step gives him the box.
constexpr op step_35[] = {ghost_end{}, show_right{}, speaker{right, "blacksmith"}, colour{right, text_colour::white}, talk{3}, line{right}, typewriter{right}, wait{line_wait}, next_button{}};
constexpr op step_36[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_37[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_38[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{3}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_39[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
// The same list as step_39, kept as a separate entry because its place in steps gives it its own
// number and so its own line.
constexpr op step_40[] = {show_left{}, speaker{left, "elisha"}, colour{left, text_colour::cyan}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_41[] = {show_left{}, speaker{left, "robin"}, colour{left, text_colour::cyan}, talk{2}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
constexpr op step_42[] = {show_left{}, centre_left{}, speaker{left, "player"}, colour{left, text_colour::white}, talk{1}, line{left}, typewriter{left}, wait{line_wait}, next_button{}};
// The closing step has no line and no next_button; it ends with press_next instead of waiting for
// a tap. With talk_total at 43, a press here takes talk_step to 44, which is past the total and
// starts event_end().
constexpr op step_43[] = {hide_boxes{}, slide_y{"end_text_set", -5, -50, 0.016}, sound{sound_op::item_get_play}, effect{effect_op::FX_item_get_play}, wait{3}, slide_y{"end_text_set", 5, 400, 0.016}, press_next{}};

// The order here is the order of play: start_stage_step(k) takes entry k - 1, so the press that
// leaves step 5 runs entry 5, which is step_6. Adding or removing an entry renumbers all the later
// ones, which changes the names their lines are found by, and the step count in the stage's
// scene_row has to change with it.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5}, {step_6}, {step_7}, {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}, {step_15}, {step_16}, {step_17}, {step_18}, {step_19}, {step_20}, {step_21}, {step_22}, {step_23}, {step_24}, {step_25}, {step_26}, {step_27}, {step_28}, {step_29}, {step_30}, {step_31}, {step_32}, {step_33}, {step_34}, {step_35}, {step_36}, {step_37}, {step_38}, {step_39}, {step_40}, {step_41}, {step_42}, {step_43}};

// The names in this file have internal linkage, so other chapter files can use step_1, steps and
// scene again without a clash.
constexpr scene_script scene{500, steps};

}  // namespace

// Returns a reference to a constant with static storage, so callers may keep it for the whole run
// and nobody frees it.
const scene_script& stage_500() {
  return scene;
}

}  // namespace story::chapters
