#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class ui_text;
}

// An on-screen log line that survives scene loads. The first copy to wake keeps its object; a later copy
// (the title scene built again) removes its own.
class Log : public engine::behaviour {
 public:
  static inline Log* instance = nullptr;

  engine::ui_text* logText = nullptr;

  void awake() override;
  void on_destroy() override;
  void DisplayLog(std::string_view text);
};
