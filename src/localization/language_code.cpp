#include "localization/language_code.h"

namespace localization {
namespace {

constexpr std::array<std::string_view, language_code_count> names = {
    "KOREA",  "ENGLISH", "JAPAN",    "RUSIA",     "TAIWAN", "CHINA",  "POLAND", "ITALY",
    "FRANCE", "GERMANY", "PORTUGAL", "INDONESIA", "SPAIN",  "TURKEY", "EGYPT",
};

// In the order of all_language_codes.
constexpr std::array<std::string_view, language_code_count> merchant_codes = {
    "KOR", "ENG", "JPN", "RUS", "TWA", "CHN", "POL", "ITA", "FRA", "GER", "POR", "IND", "SPA", "TUR", "EGY",
};

}  // namespace

std::string_view merchant_code(language_code code) {
  return merchant_codes[language_code_index(code)];
}

std::string_view language_code_name(language_code code) {
  const std::size_t index = language_code_index(code);
  return index < names.size() ? names[index] : std::string_view{};
}

std::optional<language_code> parse_language_code(std::string_view name) {
  for (const language_code code : all_language_codes) {
    if (names[language_code_index(code)] == name) {
      return code;
    }
  }
  return std::nullopt;
}

}  // namespace localization
