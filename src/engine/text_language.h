#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The game's language codes, spelled as the game stores them. Texts carry one so the window picks a
// face that draws the script with its local forms.
enum class text_language {
  KOREA,
  ENGLISH,
  JAPAN,
  RUSIA,
  TAIWAN,
  CHINA,
  POLAND,
  ITALY,
  FRANCE,
  GERMANY,
  PORTUGAL,
  INDONESIA,
  SPAIN,
  TURKEY,
  EGYPT,
};

inline constexpr int text_language_count = 15;

std::string_view language_code(text_language language);
// The language of a stored code ("KOREA" ...); none for anything else.
std::optional<text_language> language_from_code(std::string_view code);
// Written right to left.
bool right_to_left(text_language language);

// The language the game writes its texts in now (English until it has chosen one): a label whose text
// changes takes it, unless the writer names the text's language.
text_language writing_language();
void set_writing_language(text_language language);

}  // namespace engine
