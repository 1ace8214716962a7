#pragma once

namespace engine {
class scene;
}

namespace app {

// The monster manager's and the battle bars' objects: the monster and boss holders with their skeletons,
// the portrait, the level caption, the big-attack panel, the dark overlay, and the bars with their texts.
void build_monsters_objects(engine::scene& s);
// Links the monster manager and the battle bars to the other managers and to the objects above.
void bind_monsters_links(const engine::scene& s);

}  // namespace app
