#pragma once

struct game_state;

namespace engine {
class scene_manager;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// Registers the title scene "haldo_load" and the play scene "play". The state and the platform services
// (with their clock) must outlive the scene manager.
void register_game_scenes(engine::scene_manager& scenes, game_state& state,
                          engine::platform::platform_services& platform);

}  // namespace app
