/*
 * Keeps one log object across scene loads and writes text to its label if it has one.
 */
#include "core/Log.h"

#include "engine/runtime.h"
#include "engine/ui_text.h"

void Log::awake() {
  if (instance != nullptr && instance != this) {
    // This copy never became instance, so its on_destroy leaves the kept one registered.
    object().owner_scene().destroy(object());
    return;
  }
  instance = this;
  runtime().scenes().dont_destroy_on_load(object());
}

void Log::on_destroy() {
  if (instance == this) {
    instance = nullptr;
  }
  behaviour::on_destroy();
}

void Log::DisplayLog(std::string_view text) {
  if (logText != nullptr) {
    logText->set_text(text);
  }
}
