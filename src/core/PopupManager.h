#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class button;
}

// A list of pop-up texts, each written to the log by its index.
class PopupManager : public engine::behaviour {
 public:
  std::vector<std::string> popuptext;
  std::vector<engine::button*> button;

  // An index outside the list is logged and does nothing.
  void ShowPopup(int index);
};
