/*
 * Records each text send and, if a clipboard handler is set, passes it the text without subject or
 * title.
 */
#include "engine/platform/share_sheet.h"

namespace engine::platform {

void share_sheet::share_text(std::string_view subject, std::string_view text,
                             std::string_view chooser_title) {
  record_.add("share_text", {std::string(subject), std::string(text), std::string(chooser_title)});
  if (clipboard_) {
    clipboard_(std::string(text));
  }
}

}  // namespace engine::platform
