/*
 * Answers questions about the interface languages from one constant table whose rows stand in the
 * order of the enum. Lookups by language index the table directly, while the two lookups by text
 * scan it and return nullopt when no row matches.
 */
#include "localization/language_code.h"

namespace localization {
namespace {

// A new language needs its row at the same position as its enum value, because the value itself is
// the index.
struct language_row {
  std::string_view name;
  // The three-letter code the dark merchant's texts are chosen by.
  std::string_view merchant_code;
  engine::writing_system script;
  // The name the platform reports for the device language; Arabic devices are not recognised.
  std::string_view device_name;
};

using engine::writing_system;

// In the order of all_language_codes.
constexpr std::array<language_row, language_code_count> languages{{
    {"KOREA", "KOR", writing_system::korean, "Korean"},
    {"ENGLISH", "ENG", writing_system::alphabetic, "English"},
    {"JAPAN", "JPN", writing_system::japanese, "Japanese"},
    {"RUSIA", "RUS", writing_system::alphabetic, "Russian"},
    {"TAIWAN", "TWA", writing_system::traditional_chinese, "ChineseTraditional"},
    {"CHINA", "CHN", writing_system::simplified_chinese, "ChineseSimplified"},
    {"POLAND", "POL", writing_system::alphabetic, "Polish"},
    {"ITALY", "ITA", writing_system::alphabetic, "Italian"},
    {"FRANCE", "FRA", writing_system::alphabetic, "French"},
    {"GERMANY", "GER", writing_system::alphabetic, "German"},
    {"PORTUGAL", "POR", writing_system::alphabetic, "Portuguese"},
    {"INDONESIA", "IND", writing_system::alphabetic, "Indonesian"},
    {"SPAIN", "SPA", writing_system::alphabetic, "Spanish"},
    {"TURKEY", "TUR", writing_system::alphabetic, "Turkish"},
    {"EGYPT", "EGY", writing_system::arabic, ""},
}};

}  // namespace

std::string_view merchant_code(language_code code) {
  // Indexes without a range check, so the code must be one of the enum's values.
  return languages[language_code_index(code)].merchant_code;
}

std::string_view language_code_name(language_code code) {
  const std::size_t index = language_code_index(code);
  // A value cast from outside the enum gives an empty name instead of a read past the table.
  return index < languages.size() ? languages[index].name : std::string_view{};
}

std::optional<language_code> parse_language_code(std::string_view name) {
  for (const language_code code : all_language_codes) {
    // Whole names are compared: "RUSIA" gives rusia, while "RUSSIA" gives nullopt.
    if (languages[language_code_index(code)].name == name) {
      return code;
    }
  }
  return std::nullopt;
}

std::optional<language_code> language_of_device(std::string_view device_name) {
  for (const language_code code : all_language_codes) {
    const std::string_view name = languages[language_code_index(code)].device_name;
    // A row without a device name is skipped, so an empty platform report cannot match it.
    if (!name.empty() && name == device_name) {
      return code;
    }
  }
  return std::nullopt;
}

engine::writing_system writing_system_of(language_code code) {
  return languages[language_code_index(code)].script;
}

}  // namespace localization
