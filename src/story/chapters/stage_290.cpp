// Stage 290: Elisha dreams of Duncan.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The setup ops stand ahead of open_left: music, actor cue and dream_call with 1 are listed first,
// so the scene changes before a text box opens. The cyan set here also serves steps 4, 6 and 9,
// which write to the left box without a colour op of their own. No later step in this table
// touches player_go_right_bool or the music.
constexpr op step_1[] = {hero{hero_op::sad_music_on},
                         actor{"npc_friend_3_show_right"},
                         dream_call{dream_kind::duncan_elisha, 1},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "elisha"},
                         colour{left, text_colour::cyan},
                         wait{pre_line_wait},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// First use of the right box, hence open_right and a pre_line_wait pause before the text. From
// step_3 on the boxes are brought back with show_left or show_right and that pause is dropped.
constexpr op step_2[] = {open_right{}, speaker{right, "duncan"}, wait{pre_line_wait}, talk{2},
                         line{right},  typewriter{right},        wait{line_wait},     next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_4[] = {show_left{},      speaker{left, "elisha"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_5[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_6[] = {show_left{},      speaker{left, "elisha"}, talk{1},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// Holds the same ops as step_7 because the same speaker has two lines in a row. The line op names
// a side and no text, so equal lists are not duplicates: dropping one removes a line from the
// scene.
constexpr op step_8[] = {show_right{},      speaker{right, "duncan"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// The exit cue comes before the text, so the actor is sent off ahead of this line and not after
// it.
constexpr op step_9[] = {actor{"npc_friend_3_obj_go_right_and_hide"},
                         show_left{},
                         speaker{left, "elisha"},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Second dream_call of the pair begun in step_1, now with 2. The white is needed because the left
// box still has the cyan from step_1. From here on the left box changes speaker at each step, so
// each one sets its own colour.
constexpr op step_10[] = {turn{"player_spine_obj"},
                          dream_call{dream_kind::duncan_elisha, 2},
                          show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_11[] = {show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
constexpr op step_13[] = {show_left{},
                          speaker{left, "elisha"},
                          colour{left, text_colour::cyan},
                          talk{3},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
// The turn after next_button is the second one on player_spine_obj; the first opens step_10. Keep
// the two together, since removing one leaves the object turned an odd number of times.
constexpr op step_14[] = {show_left{},
                          centre_left{},
                          speaker{left, "player"},
                          colour{left, text_colour::white},
                          talk{1},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{},
                          turn{"player_spine_obj"}};

// Position in this table, not the number in a name, decides the order. An op list that is not
// entered here still compiles but is no part of the scene.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6},  {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}, {step_14}};

constexpr scene_script scene{290, steps};

}  // namespace

// The scene is a constant with static storage, so the returned reference stays valid for the whole
// run and can be used even during start-up of other globals.
const scene_script& stage_290() {
  return scene;
}

}  // namespace story::chapters
