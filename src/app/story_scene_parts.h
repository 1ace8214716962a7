#pragma once

namespace engine {
class scene;
}

namespace app {

// The story's objects: the dialogue pop-up inside event_pop_obj, the unlock info panel, the home
// screen's new marks, the tutorial arrow, the closing text and the Life mark; then the story engine's
// links, bound once every object exists.
void build_story_objects(engine::scene& s);
void bind_story_links(const engine::scene& s);

}  // namespace app
