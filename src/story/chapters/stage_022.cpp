// Stage 22: the rival beats the hero in a short duel.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The duel scene starts like an ordinary talk. Its animations address the fighters by skeleton
// name, while the depth changes address player_spine_obj, so both names must fit the hero on
// stage.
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
constexpr op step_2[] = {open_right{}, speaker{right, "?"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},   wait{line_wait},     next_button{}};
// name_set and name_copy stand where other steps use speaker, with the swing animation between
// them. Keep name_set first, since name_copy{left} carries the name to the box.
constexpr op step_3[] = {show_left{},
                         name_set{"player"},
                         anim{"player_skeleton_ani", "swing", true, "idle"},
                         name_copy{left},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The duel runs on its waits. The player strikes twice, and both times the rival's damage
// animation follows 0.1 later. The rival's blow comes 0.1 + 0.5 + 0.1 + 1 = 1.7 after the first
// strike. From that blow to "die" there is no wait, so sound, damage effect, depth change and fall
// start together. Unlike the other animations, "die" names no follow-up, so the player is not sent
// back to idle; step_8 does that.
constexpr op step_4[] = {hide_boxes{},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_skeleton_ani", "attack_2", true, "idle"},
                         wait{0.1},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         wait{0.5},
                         effect{effect_op::FX_hit},
                         sound{sound_op::sword_play},
                         anim{"player_skeleton_ani", "attack_4", true, "idle"},
                         wait{0.1},
                         anim{"friend_2_skeleton_ani", "bad_dmg", true, "bad_idle"},
                         wait{1},
                         sound{sound_op::sword_play},
                         anim{"friend_2_skeleton_ani", "bad_attack_1", true, "bad_idle"},
                         sound{sound_op::kill_play_3},
                         effect{effect_op::player_damage_FX_show},
                         set_z{"player_spine_obj", -6.5f},
                         anim{"player_skeleton_ani", "die", false},
                         wait{line_wait},
                         next_button{}};
// Steps 5 to 7 contain no animation for the player, so the talk goes on while the hero is still
// down.
constexpr op step_5[] = {show_right{},      speaker{right, "?"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},     next_button{}};
constexpr op step_6[] = {show_left{},      speaker{left, "player"}, talk{3},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
// A wait of 1 on either side of the rival's exit replaces line_wait, giving him time to leave
// before step_8 revives the player.
constexpr op step_7[] = {show_right{},
                         speaker{right, "?"},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{1},
                         actor{"npc_friend_2_go_right"},
                         wait{1},
                         next_button{}};
// Undoes the end of step_4. The player goes from "revival" to "swing", and the queued "idle"
// follows as the resting state; queueing it before the first anim op would break that chain. The
// depth goes from -6.5 back to -7.
constexpr op step_8[] = {anim{"player_skeleton_ani", "revival", false, "swing"},
                         anim_queue{"player_skeleton_ani", "idle"},
                         set_z{"player_spine_obj", -7},
                         show_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The depth is already -7 from step_8; repeating it lets this step stand without that one.
constexpr op step_9[] = {anim{"player_skeleton_ani", "swing", true, "idle"},
                         set_z{"player_spine_obj", -7},
                         show_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The one colour op of the scene. The player's lines all come earlier, so a player line added
// after this step would need white set first.
constexpr op step_10[] = {show_left{},
                          speaker{left, "pudy"},
                          colour{left, text_colour::cyan},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}, {step_10}};

constexpr scene_script scene{22, steps};

}  // namespace

const scene_script& stage_022() {
  return scene;
}

}  // namespace story::chapters
