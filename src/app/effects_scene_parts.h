#pragma once

namespace engine {
class scene;
}

namespace app {

// The objects of the effect, damage-number and sound managers: the floating numbers with their bodies,
// the hit and command flashes, the particle emitters, flashes, banners, sprite animations and swing
// slots, and the sound manager's audio source. The managers' own objects must already exist.
void build_effects_objects(engine::scene& s);
// Binds the three managers to their objects and to the hero, camera, bars and other managers.
void bind_effects_links(const engine::scene& s);

}  // namespace app
