/*
 * Translates languages to stored codes and back through one table, and holds the writing language
 * shared by the whole program.
 */
#include "engine/text_language.h"

#include <array>

namespace engine {

namespace {

// The order must match the enum's, because a language's value is its index here: RUSIA is 3 in
// both.
constexpr std::array<std::string_view, text_language_count> codes = {
    "KOREA",  "ENGLISH", "JAPAN",    "RUSIA",     "TAIWAN", "CHINA",  "POLAND", "ITALY",
    "FRANCE", "GERMANY", "PORTUGAL", "INDONESIA", "SPAIN",  "TURKEY", "EGYPT",
};

text_language writing = text_language::ENGLISH;

}  // namespace

text_language writing_language() {
  return writing;
}

void set_writing_language(text_language language) {
  writing = language;
}

std::string_view language_code(text_language language) {
  const auto index = static_cast<std::size_t>(language);
  // The cast turns a negative value into a huge index, so it also gives the empty view.
  return index < codes.size() ? codes[index] : std::string_view{};
}

std::optional<text_language> language_from_code(std::string_view code) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == code) {
      return static_cast<text_language>(i);
    }
  }
  return std::nullopt;
}

bool right_to_left(text_language language) {
  return language == text_language::EGYPT;
}

}  // namespace engine
