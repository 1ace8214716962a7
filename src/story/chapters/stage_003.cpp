// Stage 3: a rescued artifact collector pays the hero in gems.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The only step that brings on the collector's figure and sets the hero to idle; the later steps
// rely on both, so it must stay first. The actor op precedes open_right, so the figure is there
// before its side opens.
constexpr op step_1[] = {actor{"npc_people_treasure_show_right"},
                         hero{hero_op::all_idle},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_right{},
                         speaker{right, "people"},
                         wait{pre_line_wait},
                         talk{3},
                         line{right},
                         typewriter{right},
                         wait{line_wait},
                         next_button{}};
// step_2 and step_3 hold equal ops, but each is a line of its own with its own next_button.
constexpr op step_2[] = {open_left{}, speaker{left, "player"}, wait{pre_line_wait}, talk{2},
                         line{left},  typewriter{left},        wait{line_wait},     next_button{}};
constexpr op step_3[] = {open_left{}, speaker{left, "player"}, wait{pre_line_wait}, talk{2},
                         line{left},  typewriter{left},        wait{line_wait},     next_button{}};
constexpr op step_4[] = {open_right{},      speaker{right, "people"}, talk{1},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_5[] = {open_right{},      speaker{right, "people"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
constexpr op step_6[] = {open_left{},      speaker{left, "player"}, talk{2},      line{left},
                         typewriter{left}, wait{line_wait},         next_button{}};
constexpr op step_7[] = {open_right{},      speaker{right, "people"}, talk{2},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};
// No talk here: the boxes are hidden, the gems drop, and wait{1} leaves time for that before the
// button. With no box left open, step_9 has to open the right side again.
constexpr op step_8[] = {hide_boxes{}, loot{loot_op::gem_drop_event}, wait{1}, next_button{}};
constexpr op step_9[] = {open_right{},      speaker{right, "people"}, talk{3},      line{right},
                         typewriter{right}, wait{line_wait},          next_button{}};

// The order here is the order of the scene, and a step left out of this list is not part of it.
constexpr step steps[] = {{step_1}, {step_2}, {step_3}, {step_4}, {step_5},
                          {step_6}, {step_7}, {step_8}, {step_9}};

// The 3 matches the case in chapter_scene that returns this scene.
constexpr scene_script scene{3, steps};

}  // namespace

const scene_script& stage_003() {
  return scene;
}

}  // namespace story::chapters
