/*
 * Records SDK calls and posts the callbacks to the main-thread dispatcher, so none runs inside the
 * call that caused it.
 */
#include "engine/platform/social_sdk.h"

#include <utility>

namespace engine::platform {

void social_sdk::init(std::function<void()> on_init, std::function<void(bool shown)> on_visibility) {
  record_.add("init");
  on_visibility_ = std::move(on_visibility);
  main_thread_.post([this, on_init = std::move(on_init)] {
    initialized_ = true;
    record_.add("init_complete");
    if (on_init) {
      on_init();
    }
  });
}

void social_sdk::activate_app() {
  record_.add("activate_app");
}

void social_sdk::inject_visibility(bool shown) {
  record_.add("visibility", {shown ? "shown" : "hidden"});
  main_thread_.post([this, shown] {
    // Tested when the task runs, so a change injected before init can still reach a callback
    // stored meanwhile.
    if (on_visibility_) {
      on_visibility_(shown);
    }
  });
}

}  // namespace engine::platform
