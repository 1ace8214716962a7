#pragma once

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

struct game_state;

namespace app {

// The hero's part of the play scene: his figure and body, the camera, the background layers and the fade
// overlay, the companions and pets, the music sources, the battle screen's buttons and pop-ups, and the
// command bars with their line-up.
void build_hero_objects(engine::scene& s, game_state& state);
// Binds the hero, the combo input of the game manager and the managers the battle loop calls.
void bind_hero_links(const engine::scene& s, engine::platform::platform_services& platform);

}  // namespace app
