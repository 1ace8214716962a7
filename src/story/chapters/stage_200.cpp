// Stage 200: the demon king returns and his daughter stands in his way.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// Staging comes before dialogue: the king is brought on, the hero idles and player_go_right_bool
// is cleared before the left box opens. Inside the box, name and colour are set ahead of line and
// typewriter, so the text is not issued under another speaker's settings.
constexpr op step_1[] = {actor{"npc_boss_king_show_right"},
                         hero{hero_op::all_idle},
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
// The right side is used for the first time, so it gets open_right and a pre_line_wait, as step_1
// did for the left. Later steps in this scene use show_left or show_right and skip that pause.
constexpr op step_2[] = {open_right{}, speaker{right, "king_boss"}, wait{pre_line_wait}, talk{1},
                         line{right},  typewriter{right},           wait{line_wait},     next_button{}};
// The name is given as "?" on purpose: step_6 is where the friend_2 actor is paired with the name
// elisha. Keep the real name out of any step placed before that one.
constexpr op step_3[] = {actor{"npc_friend_2_obj_go_right_player_front_2"},
                         show_left{},
                         speaker{left, "?"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Speakers share the left box, so the player's white must be set again here; the last colour given
// to that side was step_3's cyan.
constexpr op step_4[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_5[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                         line{right},  typewriter{right},           wait{line_wait},
                         next_button{}};
// The "?" of step_3 now gets a name, with the same cyan, so the player can tell it is the same
// voice.
constexpr op step_6[] = {actor{"npc_friend_2_face"},
                         show_left{},
                         centre_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "robin"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The bounce is requested per step, not once for the speech: step_9 lists it again and step_10,
// with the same speaker, leaves it out.
constexpr op step_8[] = {actor{"npc_king_boss_bounce"},
                         show_right{},
                         speaker{right, "king_boss"},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_9[] = {actor{"npc_king_boss_bounce"},
                         show_right{},
                         speaker{right, "king_boss"},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
constexpr op step_10[] = {show_right{}, speaker{right, "king_boss"}, talk{3},
                          line{right},  typewriter{right},           wait{line_wait},
                          next_button{}};
// The boxes are hidden before the king leaves and elisha changes sides, and wait{1} gives that
// movement time before the right box returns. From here on the right box speaks as elisha, so the
// king's name must be replaced in this step.
constexpr op step_11[] = {hide_boxes{},
                          actor{"npc_boss_king_obj_go_right_and_hide"},
                          actor{"npc_friend_2_show_left"},
                          wait{1},
                          show_right{},
                          speaker{right, "elisha"},
                          talk{3},
                          line{right},
                          typewriter{right},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// This step and the next two hold identical ops. They stay separate because each ends in its own
// next_button, giving three lines in a row from one speaker.
constexpr op step_13[] = {show_right{},      speaker{right, "elisha"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_14[] = {show_right{},      speaker{right, "elisha"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_15[] = {show_right{},      speaker{right, "elisha"}, talk{3},      line{right},
                          typewriter{right}, wait{line_wait},          next_button{}};
// The friend's move is listed before the box is shown, so it is requested ahead of the player's
// closing line.
constexpr op step_16[] = {actor{"npc_friend_2_go_right"},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};

// Position in this table sets the scene order, not the number in an array's name. A step array
// left out of the table is not part of the scene. Rows may differ in length: step_1 has 13 ops and
// step_2 has 8.
constexpr step steps[] = {{step_1},  {step_2},  {step_3},  {step_4},  {step_5},  {step_6},
                          {step_7},  {step_8},  {step_9},  {step_10}, {step_11}, {step_12},
                          {step_13}, {step_14}, {step_15}, {step_16}};

constexpr scene_script scene{200, steps};

}  // namespace

// Hands out a reference to a constant with static storage, so it stays valid for the whole run and
// callers cannot change it.
const scene_script& stage_200() {
  return scene;
}

}  // namespace story::chapters
