#pragma once

struct game_state;

namespace engine {
class scene;
}

namespace app {

// The text manager's objects in the play scene: every interface text the language switch writes, the
// language flags and their pop-up, the stage banner, and the three panels that relabel themselves.
void build_texts_objects(engine::scene& s);

// Binds the text manager and the panels to those objects and to the managers they call. Any link left
// unset is logged as an error here, when the scene is built, rather than when a language is switched.
void bind_texts_links(const engine::scene& s, game_state& state);

}  // namespace app
