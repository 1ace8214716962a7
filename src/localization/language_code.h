#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/text_language.h"

namespace localization {

// The 15 interface languages. The stored and compared form is the upper-case name ("KOREA", "RUSIA", ...),
// spelt as the game has always stored it; the enum keeps that text out of file paths and comparisons.
enum class language_code {
  korea,
  english,
  japan,
  rusia,
  taiwan,
  china,
  poland,
  italy,
  france,
  germany,
  portugal,
  indonesia,
  spain,
  turkey,
  egypt,
};

inline constexpr std::size_t language_code_count = 15;

inline constexpr std::array<language_code, language_code_count> all_language_codes = {
    language_code::korea,  language_code::english, language_code::japan,    language_code::rusia,
    language_code::taiwan, language_code::china,   language_code::poland,   language_code::italy,
    language_code::france, language_code::germany, language_code::portugal, language_code::indonesia,
    language_code::spain,  language_code::turkey,  language_code::egypt,
};

// "KOREA", "ENGLISH", ...: the text stored under LANGUAGE_STRING.
std::string_view language_code_name(language_code code);

// Exact, case-sensitive: "ENGLISH" parses, "english" and "" do not.
std::optional<language_code> parse_language_code(std::string_view name);

// The three-letter code the dark merchant's texts are chosen by.
std::string_view merchant_code(language_code code);

// Position in all_language_codes, for tables indexed by language.
constexpr std::size_t language_code_index(language_code code) {
  return static_cast<std::size_t>(code);
}

// The engine's tag for a label's language (it picks the face); both lists keep the same order.
static_assert(engine::text_language_count == static_cast<int>(language_code_count));
constexpr engine::text_language to_text_language(language_code code) {
  return static_cast<engine::text_language>(code);
}

}  // namespace localization
