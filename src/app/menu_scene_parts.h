#pragma once

struct game_state;

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// The options menu with its cloud pop-ups and version lines, the cloud save, the new-stage pop-up's
// menu entries, the closed menus' unlock pop-ups, the tutorial button lock with its flash effect, and
// the autoplay time text.
void build_menu_objects(engine::scene& s, game_state& state, engine::platform::platform_services& platform);
// Binds them to the other managers' objects; a missing one is logged as an error.
void bind_menu_links(const engine::scene& s);

}  // namespace app
