/*
 * Turns the configured hex digest into Base64 at start and logs it, or logs only an error when a
 * digit is bad. GenerateKeyHash first unpacks the hex pairs into bytes and then encodes them; it
 * keeps no state and needs no instance.
 */
#include "services/SocialKeyHashGenerator.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/logger.h"

namespace {

std::string base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Each started group of three bytes gives four characters: 20 bytes make 22 / 3 * 4 = 28.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    const std::uint32_t chunk = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                                (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
    out += alphabet[(chunk >> 18) & 63];
    out += alphabet[(chunk >> 12) & 63];
    // Padding stands for the bytes a short last group lacks: the single byte 0xFF gives "/w==".
    out += left > 1 ? alphabet[(chunk >> 6) & 63] : '=';
    out += left > 2 ? alphabet[chunk & 63] : '=';
  }
  return out;
}

}  // namespace

std::optional<std::string> SocialKeyHashGenerator::GenerateKeyHash(std::string_view sha1Hash) {
  std::vector<std::uint8_t> bytes(sha1Hash.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = sha1Hash.data() + 2 * i;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(pair, pair + 2, value, 16);
    // from_chars succeeds after one valid digit, as in "3g", so the end position is checked too.
    if (ec != std::errc() || end != pair + 2) {
      return std::nullopt;
    }
    bytes[i] = static_cast<std::uint8_t>(value);
  }
  return base64(bytes);
}

void SocialKeyHashGenerator::start() {
  const std::optional<std::string> hash = GenerateKeyHash(key_hash_setting);
  if (!hash) {
    engine::logger::error("Key hash setting holds a character that is not a hex digit: " +
                          std::string(key_hash_setting));
    return;
  }
  engine::logger::info("Key Hash: " + *hash);
}
