#pragma once

namespace engine {
class scene;
}

namespace app {

// The actor manager's figures in the play scene: the townspeople, the tradespeople of the story, the
// villains and the bosses, each with its skeleton, size and start state.
void build_actors_objects(engine::scene& s);
// Binds the actor manager to those figures and, through the figure registry, to the hero, the companions,
// the pets and the battle's second king-boss body.
void bind_actors_links(const engine::scene& s);

}  // namespace app
