#pragma once

#include <string_view>

#include "localization/language_code.h"

namespace engine {
class ui_text;
}

namespace localization {

// A text and the language it is written in, so the window lays it out and picks its face by that language.
struct written_text {
  std::string_view text;
  language_code language = language_code::english;
};

// The row of key in a language given by its stored code ("KOREA", ...), or English's where that language
// lacks it or the code is none of the 15; the key itself where English lacks it too.
written_text row_in(std::string_view code_name, std::string_view key);
// The same in the game's language (text_script::language_string).
written_text current_row(std::string_view key);

// Writes a text into a label together with its language.
void write_text(engine::ui_text& label, written_text text);
// Writes the row of key in the game's language.
void write_row(engine::ui_text& label, std::string_view key);

}  // namespace localization
