#pragma once

struct game_state;

namespace engine {
class scene;
}

namespace app {

// The hero's hurt, death and revival parts with the continue pop-up and the light column, autoplay with
// its pop-ups and bar texts, and the dungeon runs: the dungeon pop-up and the adventure's course.
void build_death_objects(engine::scene& s, game_state& state);
void bind_death_links(const engine::scene& s);

}  // namespace app
