/*
 * Switches pop-up objects on request, skipping null ones, and tracks the controller that holds
 * Instance.
 */
#include "core/DisablePopUpController.h"

#include "engine/game_object.h"

void DisablePopUpController::awake() {
  if (Instance == nullptr) {
    Instance = this;
  }
}

void DisablePopUpController::on_destroy() {
  // A later copy never took Instance, so its going must not clear the first one's claim.
  if (Instance == this) {
    Instance = nullptr;
  }
  behaviour::on_destroy();
}

void DisablePopUpController::show_unless(engine::game_object* pop_up, bool unlocked) {
  if (pop_up != nullptr && !unlocked) {
    pop_up->set_active(true);
  }
}

void DisablePopUpController::hide(engine::game_object* pop_up) {
  if (pop_up != nullptr) {
    pop_up->set_active(false);
  }
}
