#pragma once

#include <string>

namespace engine::platform {

enum class web_result_kind {
  success,           // text is the body
  connection_error,  // no answer, a timeout, or a body over the limit; text says why
  protocol_error,    // an HTTP error status; text names it
  not_sent,          // no address, or one that is not allowed; nothing went out
};

struct web_result {
  web_result_kind kind = web_result_kind::not_sent;
  std::string text;
  long http_status = 0;  // 0 when no answer came
  bool ok() const { return kind == web_result_kind::success; }
};

}  // namespace engine::platform
