#pragma once

namespace engine {
class scene;
}

namespace app {

// The party's part of the play scene beyond the figures the hero's part makes: the heal and magic pets'
// skill buttons with their covers, countdowns and percentage labels, the heal sparkle over the hero, the
// summon's four rigs and the reached-combo line.
void build_party_objects(engine::scene& s);
// Binds those objects, the combo words and the companions' figures to the hero.
void bind_party_links(const engine::scene& s);

}  // namespace app
