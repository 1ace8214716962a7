#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

// Writes the app's key hash for the social SDK to the log, in Base64.
class SocialKeyHashGenerator : public engine::behaviour {
 public:
  // The SHA-1 key hash of our app for the social SDK: a setting, not a secret.
  static constexpr std::string_view key_hash_setting = "3b7e9c1a5d2f48e6a0c4b8d2f6e1a9c3b5d7f0e2";

  void start() override;

  // The Base64 text of the bytes that pairs of hex digits spell (half the length, rounded down); none
  // when a digit is not hexadecimal.
  static std::optional<std::string> GenerateKeyHash(std::string_view sha1Hash);
};
