#pragma once

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// Builds the title scene "haldo_load": a background, the title and note lines, two images that fade in,
// and the on-screen log line that survives into the play scene.
class title_scene_builder {
 public:
  explicit title_scene_builder(engine::platform::platform_services& platform) : platform_(platform) {}

  void build(engine::scene& s) const;

 private:
  engine::platform::platform_services& platform_;
};

}  // namespace app
