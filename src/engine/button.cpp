#include "engine/button.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

bool button::calls(std::string_view operation) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const listener& l) { return l.operation == operation; });
}

bool button::can_press() const {
  return interactable_ && active_and_enabled();
}

bool button::press() {
  if (!can_press()) {
    return false;
  }
  // A handler may rebind the button's listeners; run the ones bound when pressed.
  const std::vector<listener> bound = listeners_;
  for (const listener& l : bound) {
    if (l.call) {
      l.call();
    }
  }
  return true;
}

}  // namespace engine
