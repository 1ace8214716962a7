#pragma once

struct game_state;
class game_manager;

namespace engine {
class scene;
namespace platform {
class clock;
}
}  // namespace engine

namespace app {

// The loot manager's objects: the four pickup pools, the counters of the top bar and their targets in
// the world, the treasure chest and its ground, the reward boxes, the autoplay gold boost button and the
// login bonus with its pop-up.
void build_loot_objects(engine::scene& s, game_state& state);
// Binds the loot manager and the login bonus to their objects and to the other managers.
void bind_loot_links(const engine::scene& s, game_manager& gm, const engine::platform::clock* clock);

}  // namespace app
