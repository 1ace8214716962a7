#pragma once

namespace engine {
class scene;
}

namespace app {

// The home screen: the menu bar with its locks and marks, the state page, the battle view's openers, the
// town's far backdrop and the merchant; it fills the rebirth, end and shop pop-ups.
void build_home_objects(engine::scene& s);
void bind_home_links(const engine::scene& s);

}  // namespace app
