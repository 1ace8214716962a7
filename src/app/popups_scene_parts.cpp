#include "app/popups_scene_parts.h"

#include <string_view>

#include "engine/canvas.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"

namespace app {

void build_popup_objects(engine::scene& s) {
  engine::game_object& canvas = s.create_object("popup_canvas");
  canvas.add_component<engine::canvas>();

  // The backdrop dims the screen behind a pop-up and takes the clicks meant for what it covers. It stands
  // where the hero is in view, a few hundred units off the middle at most, and reaches past both edges.
  engine::game_object& backdrop = s.create_object("bg_black_bg_state_pop", &canvas);
  backdrop.transform().set_local_position({0, 0, -4});
  backdrop.add_component<engine::rect_size>(engine::vec2{720 + 2 * 1000, 1280});
  engine::ui_image& dim = backdrop.add_component<engine::ui_image>();
  dim.set_color({0, 0, 0, 0.6f});
  dim.set_blocks_pointer(true);
  backdrop.set_active(false);

  constexpr std::string_view names[] = {
      "weapon_pop_obj",  "blacksmith_pop_obj", "cloth_pop_obj",   "artifact_pop_obj",
      "revival_pop_obj", "shop_pop_obj",       "archive_pop_obj", "end_pop_obj",
      "summon_pop_obj",  "dark_pop_obj",       "dark_no_pop_obj",
  };
  for (const std::string_view name : names) {
    engine::game_object& pop = s.create_object(name, &canvas);
    pop.transform().set_local_position({0, 0, -5});
    pop.add_component<engine::rect_size>(engine::vec2{680, 1100});
    engine::ui_image& panel = pop.add_component<engine::ui_image>();
    panel.set_color({0.15f, 0.17f, 0.22f, 0.97f});
    panel.set_blocks_pointer(true);
    pop.set_active(false);
  }
}

}  // namespace app
