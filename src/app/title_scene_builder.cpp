#include "app/title_scene_builder.h"

#include "core/title_script.h"
#include "engine/scene.h"

namespace app {

void title_scene_builder::build(engine::scene& s) const {
  engine::game_object& title = s.create_object("title");
  title.add_component<title_script>();
}

}  // namespace app
