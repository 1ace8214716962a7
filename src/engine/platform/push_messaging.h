#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/push_message.h"

namespace engine::platform {

// Push-messaging stand-in. Every answer and every message reaches the game on the main thread. The
// token is a device secret: it is handed to the game but never logged or recorded.
class push_messaging {
 public:
  explicit push_messaging(dispatcher& main_thread) : main_thread_(main_thread) {}

  // The messaging part's name as the game writes it into log lines.
  static constexpr std::string_view service_name = "Messaging";

  using token_handler = std::function<void(const std::string& token)>;
  using message_handler = std::function<void(const push_message&)>;

  void set_on_token(token_handler handler);
  void set_on_message(message_handler handler);
  void request_notification_permission(std::function<void(bool granted)> on_done);
  // An empty token means the fetch failed.
  void get_token(std::function<void(const std::string& token)> on_done);
  void subscribe(std::string_view topic, std::function<void(bool ok)> on_done);

  // Test hooks: what the service answers, and arrivals from outside.
  void script_permission(bool granted) { permission_granted_ = granted; }
  void script_token(std::string token) { token_ = std::move(token); }
  void script_subscribe(bool ok) { subscribe_ok_ = ok; }
  void inject_message(push_message message);
  void inject_token(std::string token);

  const call_record& record() const { return record_; }

 private:
  dispatcher& main_thread_;
  token_handler on_token_;
  message_handler on_message_;
  bool permission_granted_ = true;
  bool subscribe_ok_ = true;
  std::string token_ = "local-device-token";
  call_record record_{"push_messaging"};
};

}  // namespace engine::platform
