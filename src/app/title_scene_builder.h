#pragma once

namespace engine {
class scene;
}

namespace app {

// Builds the title scene "haldo_load".
class title_scene_builder {
 public:
  void build(engine::scene& s) const;
};

}  // namespace app
