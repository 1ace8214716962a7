#pragma once

struct game_state;

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// Builds the play scene "play": one object per manager, the game manager's screen objects, and the
// links between them. Start order, fixed because real dependencies exist:
//   1. the key-owning managers (text, armor, summons, treasures, archive, shop, dark shop, blacksmith,
//      hearts), which load their own stored keys;
//   2. the game manager, whose load ends in the refresh chain that reads what they loaded;
//   3. everything else (hero, bars, monsters, loot, story, effects, services).
class play_scene_builder {
 public:
  play_scene_builder(game_state& state, engine::platform::platform_services& platform)
      : state_(state), platform_(platform) {}

  void build(engine::scene& s) const;

 private:
  game_state& state_;
  engine::platform::platform_services& platform_;
};

}  // namespace app
