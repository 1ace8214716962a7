/*
 * Activates the app at once when the SDK is already initialized, otherwise from the init callback.
 */
#include "services/SocialSdkInit.h"

#include "engine/logger.h"

void SocialSdkInit::awake() {
  if (sdk == nullptr) {
    return;
  }
  if (sdk->is_initialized()) {
    sdk->activate_app();
    return;
  }
  // The game is not paused while the SDK hides it.
  sdk->init(
      [this, alive = std::weak_ptr<int>(alive_)] {
        // A callback that outlives the component finds alive expired and leaves this untouched.
        if (!alive.expired()) {
          OnInitComplete();
        }
      },
      [](bool shown) {
        engine::logger::info(std::string("Uygulama durumu değişti: ") + (shown ? "Görünüyor" : "Görünmüyor"));
      });
}

void SocialSdkInit::OnInitComplete() {
  if (sdk != nullptr) {
    sdk->activate_app();
  }
}
