/*
 * Turns a locale text such as "de_DE.UTF-8" into the language name the object reports. Unless a
 * name is passed in, the constructor takes the first non-empty locale variable; the locale is then
 * cut into language and territory, brought to one letter case and looked up in a table. The
 * territory matters for Chinese alone.
 */
#include "engine/platform/app_info.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine::platform {
namespace {

// Changes ASCII letters alone, so the result does not depend on the C locale as std::tolower
// would.
std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

// The size must match the rows: a larger one leaves empty pairs at the end, which an empty
// language code would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> language_names{{
    {"ko", "Korean"},
    {"ru", "Russian"},
    {"en", "English"},
    {"ja", "Japanese"},
    {"de", "German"},
    {"it", "Italian"},
    {"fr", "French"},
    {"tr", "Turkish"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},  // the old code some systems still use
    {"pt", "Portuguese"},
    {"es", "Spanish"},
    {"pl", "Polish"},
    {"ar", "Arabic"},
    {"zh", "Chinese"},
}};

}  // namespace

app_info::app_info(std::string_view language_option)
    : language_(language_option.empty() ? language_from_environment() : std::string(language_option)) {}

std::string app_info::language_from_locale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The codeset is already cut off here, so "C.UTF-8" also counts as "C".
  if (locale.empty() || locale == "C" || locale == "POSIX") {
    return "English";
  }
  const std::size_t split = locale.find_first_of("_-");
  const std::string language = lower_ascii(locale.substr(0, split));
  const std::string territory = split == std::string_view::npos ? "" : upper_ascii(locale.substr(split + 1));
  if (language == "zh") {
    if (territory == "CN" || territory == "SG") {
      return "ChineseSimplified";
    }
    if (territory == "TW" || territory == "HK") {
      return "ChineseTraditional";
    }
  }
  // Chinese with another territory or none, such as "zh_MO", gets here and ends as "Chinese".
  for (const auto& [code, name] : language_names) {
    if (language == code) {
      return std::string(name);
    }
  }
  return "Unknown";
}

std::string app_info::language_from_environment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return language_from_locale(value);
    }
  }
  return language_from_locale("");
}

}  // namespace engine::platform
