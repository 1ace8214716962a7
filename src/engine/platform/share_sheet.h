#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/call_record.h"

namespace engine::platform {

// Share sheet stand-in for a plain-text send. The window backend may hand the text on (to the
// clipboard); headless runs only record it.
class share_sheet {
 public:
  using text_handler = std::function<void(const std::string& text)>;

  void share_text(std::string_view subject, std::string_view text, std::string_view chooser_title);
  void set_clipboard_handler(text_handler handler) { clipboard_ = std::move(handler); }

  const call_record& record() const { return record_; }

 private:
  text_handler clipboard_;
  call_record record_{"share_sheet"};
};

}  // namespace engine::platform
