#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::platform {

// The visible part of a push message.
struct push_notification {
  std::string title;
  std::string body;
};

// A received push message: data pairs in the order they came, and an optional notification.
struct push_message {
  std::vector<std::pair<std::string, std::string>> data;
  std::optional<push_notification> notification;
};

}  // namespace engine::platform
