#pragma once

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/vec.h"

namespace app {

// A sized object of the scene being built, placed in its parent's frame.
inline engine::game_object& node(engine::scene& s, std::string name, engine::game_object* parent,
                                 engine::vec3 at, engine::vec2 size, bool shown = true) {
  engine::game_object& object = s.create_object(std::move(name), parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  object.set_active(shown);
  return object;
}

}  // namespace app
