#pragma once

struct game_state;

namespace engine {
class scene;
}

namespace app {

// The archive, the treasures, the summons and the dark merchant's pop-ups, filled into their empty roots,
// and the dungeon run's top bar with its progress icon and info text.
void build_collections_objects(engine::scene& s);
// Binds the four managers and the run overlay to those objects; a missing one is logged as an error.
void bind_collections_links(const engine::scene& s);

}  // namespace app
