#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/call_record.h"

namespace engine::platform {

// Opening a web page in the platform's browser: recorded; the window backend may really open it.
class browser {
 public:
  using url_handler = std::function<void(const std::string& url)>;

  void open_url(std::string_view url);
  void set_open_handler(url_handler handler) { open_ = std::move(handler); }

  const call_record& record() const { return record_; }

 private:
  url_handler open_;
  call_record record_{"browser"};
};

}  // namespace engine::platform
