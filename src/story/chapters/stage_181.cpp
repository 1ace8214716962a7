// Stage 181: the wolf warrior's armor.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// This scene opens on the right, with the visitor speaking first, so the setup ops are followed by
// open_right and the left side waits until step_2.
constexpr op step_1[] = {actor{"npc_extra_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "people"},
                         wait{pre_line_wait},
                         talk{1},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// White is set on the left here, and the player's next line in step_5 relies on it: no step
// between them speaks on the left, so step_5 names no colour.
constexpr op step_2[] = {open_left{},
                         centre_left{},
                         speaker{left, "player"},
                         colour{left, text_colour::white},
                         wait{pre_line_wait},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_3[] = {show_right{},      speaker{right, "people"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// The gift is shown without any spoken line. The boxes are hidden to clear the view, then
// info_target goes to 60, and the icon, sound, effect and text follow with no waits between them,
// so they appear together. After wait{3}, info_target moves to 400, which means the value 60 holds
// for that whole pause. The icon and armor_gift_text both take 6 and must be changed together, or
// picture and text would disagree.
constexpr op step_4[] = {hide_boxes{},
                         hero{hero_op::new_battle_home_show},
                         info_target{60},
                         icon{info_icon::armor, 6},
                         sound{sound_op::item_get_play},
                         effect{effect_op::FX_item_get_play},
                         armor_gift_text{6},
                         wait{3},
                         info_target{400},
                         next_button{}};
constexpr op step_5[] = {show_left{}, centre_left{},    speaker{left, "player"}, talk{3},
                         line{left},  typewriter{left}, wait{line_wait},         next_button{}};
// The player turns before Aron's lines and turns again in step_8 before the visitor speaks. A
// second pair, in steps 10 and 13, does the same later, so the four turns cancel out by the end of
// the scene.
constexpr op step_6[] = {turn{"player_obj"},
                         show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_7[] = {show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{1},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
constexpr op step_8[] = {turn{"player_obj"}, show_right{},      speaker{right, "people"}, talk{2},
                         line{right},        typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_9[] = {show_left{},
                         speaker{left, "aron"},
                         colour{left, text_colour::cyan},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// Opens the second turn pair. The player stays turned through the exchange with Aron that runs to
// step_12, and white is named because Aron's line has just set cyan.
constexpr op step_10[] = {turn{"player_obj"},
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
                          speaker{left, "aron"},
                          colour{left, text_colour::cyan},
                          talk{2},
                          line{left},
                          typewriter{left},
                          wait{line_wait},
                          next_button{}};
constexpr op step_12[] = {
    show_left{},  centre_left{}, speaker{left, "player"}, colour{left, text_colour::white},
    talk{1},      line{left},    typewriter{left},        wait{line_wait},
    next_button{}};
// The last turn comes before the visitor's closing line, so the player has turned back by the time
// it starts.
constexpr op step_13[] = {turn{"player_obj"}, show_right{},      speaker{right, "people"}, talk{3},
                          line{right},        typewriter{right}, wait{line_wait},          next_button{}};

// Play order is the order in this list. The gift in step_4 has to stay after step_2, whose white
// step_5 depends on, and the turns have to stay in their pairs.
constexpr step steps[] = {{step_1}, {step_2}, {step_3},  {step_4},  {step_5},  {step_6}, {step_7},
                          {step_8}, {step_9}, {step_10}, {step_11}, {step_12}, {step_13}};

constexpr scene_script scene{181, steps};

}  // namespace

// Returns the same constant object on every call, and the caller must not free it.
const scene_script& stage_181() {
  return scene;
}

}  // namespace story::chapters
