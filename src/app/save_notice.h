#pragma once

#include <string>

namespace engine {
class settings_store;
}

namespace app {

// The one-line notice shown while progress cannot be saved, or "" while saving works.
std::string save_notice(const engine::settings_store& store);

// Logs the notice when it appears or changes and once when saving works again, never every frame.
class save_notice_log {
 public:
  void watch(const engine::settings_store& store);

 private:
  std::string shown_;
};

}  // namespace app
