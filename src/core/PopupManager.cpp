/*
 * Checks an index, then logs the text it selects.
 */
#include "core/PopupManager.h"

#include "engine/logger.h"

void PopupManager::ShowPopup(int index) {
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (index < 0 || static_cast<std::size_t>(index) >= popuptext.size()) {
    engine::logger::warning("PopupManager: no popup " + std::to_string(index) + " of " +
                            std::to_string(popuptext.size()));
    return;
  }
  engine::logger::info("Popup: " + popuptext[static_cast<std::size_t>(index)]);
}
