/*
 * Answers push requests and delivers injected messages and tokens through the dispatcher, so
 * callbacks run in run_pending and not inside the call that caused them. Requests copy their
 * result when called, whereas the message and token handlers are looked up when the queue runs.
 */
#include "engine/platform/push_messaging.h"

#include <utility>

namespace engine::platform {

void push_messaging::set_on_token(token_handler handler) {
  record_.add("set_on_token");
  on_token_ = std::move(handler);
}

void push_messaging::set_on_message(message_handler handler) {
  record_.add("set_on_message");
  on_message_ = std::move(handler);
}

void push_messaging::request_notification_permission(std::function<void(bool granted)> on_done) {
  record_.add("request_notification_permission", {permission_granted_ ? "granted" : "refused"});
  main_thread_.post([granted = permission_granted_, on_done = std::move(on_done)] {
    if (on_done) {
      on_done(granted);
    }
  });
}

void push_messaging::get_token(std::function<void(const std::string& token)> on_done) {
  // Only whether a token arrives is written down, never the token.
  record_.add("get_token", {token_.empty() ? "none" : "token arrived"});
  // Without a token the callback still runs, with an empty string.
  main_thread_.post([token = token_, on_done = std::move(on_done)] {
    if (on_done) {
      on_done(token);
    }
  });
}

void push_messaging::subscribe(std::string_view topic, std::function<void(bool ok)> on_done) {
  record_.add("subscribe", {std::string(topic), subscribe_ok_ ? "ok" : "failed"});
  main_thread_.post([ok = subscribe_ok_, on_done = std::move(on_done)] {
    if (on_done) {
      on_done(ok);
    }
  });
}

void push_messaging::inject_message(push_message message) {
  // Recorded before the move below empties message; title, body and data stay out of the log.
  record_.add("message_arrived", {std::to_string(message.data.size()) + " data pairs",
                                  message.notification ? "notification" : "no notification"});
  main_thread_.post([this, message = std::move(message)] {
    // A handler set after the injection but before the run still gets the message; with none set
    // it is dropped.
    if (on_message_) {
      on_message_(message);
    }
  });
}

// Leaves token_ alone: get_token goes on answering from there.
void push_messaging::inject_token(std::string token) {
  record_.add("token_arrived");
  main_thread_.post([this, token = std::move(token)] {
    if (on_token_) {
      on_token_(token);
    }
  });
}

}  // namespace engine::platform
