#pragma once

struct game_state;
namespace engine {
class scene;
}

namespace app {

// The weapon list and its upgrade pop-up, the blacksmith and the armor list, filled into their pop-ups,
// with the home icons of the equipped weapon and armor and the sprite holders the managers pick from.
void build_equipment_objects(engine::scene& s, game_state& state);
void bind_equipment_links(const engine::scene& s);

}  // namespace app
