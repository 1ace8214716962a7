#pragma once

struct game_state;
class game_manager;

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// The hearts row with its countdown and button, the hero's stored battle health, the scrolling
// background with its tiles and picture holders, and the new-stage pop-up.
void build_hearts_objects(engine::scene& s, game_state& state);
void bind_hearts_links(const engine::scene& s, game_manager& gm,
                       engine::platform::platform_services& platform);

}  // namespace app
