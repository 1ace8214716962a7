#pragma once

struct game_state;

namespace engine {
class scene_manager;
namespace platform {
class clock;
}
}  // namespace engine

namespace app {

// Registers the title scene "haldo_load" and the play scene "play". The state and the clock must outlive
// the scene manager; with no clock the device's own is used.
void register_game_scenes(engine::scene_manager& scenes, game_state& state,
                          const engine::platform::clock* clock = nullptr);

}  // namespace app
