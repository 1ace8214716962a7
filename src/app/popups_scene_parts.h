#pragma once

namespace engine {
class scene;
}

namespace app {

// The menus' pop-ups, each an empty hidden panel on a canvas of their own; the screen that owns a pop-up
// fills it and the home screen opens it by name. The backdrop behind the state page is among them.
void build_popup_objects(engine::scene& s);

// Dims the screen behind each pop-up that draws no backdrop of its own. After every pop-up is built.
void shade_pop_ups(engine::scene& s);

}  // namespace app
