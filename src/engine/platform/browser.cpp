/*
 * Records each requested address, then passes it to the handler if set.
 */
#include "engine/platform/browser.h"

namespace engine::platform {

void browser::open_url(std::string_view url) {
  record_.add("open_url", {std::string(url)});
  if (open_) {
    open_(std::string(url));
  }
}

}  // namespace engine::platform
