#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/writing_system.h"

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

// The language of a device language name the platform reports ("Korean", "ChineseTraditional", ...); none
// for a name of no language of ours (Arabic devices among them).
std::optional<language_code> language_of_device(std::string_view device_name);

// The three-letter code the dark merchant's texts are chosen by.
std::string_view merchant_code(language_code code);

// Position in all_language_codes, for tables indexed by language.
constexpr std::size_t language_code_index(language_code code) {
  return static_cast<std::size_t>(code);
}

// The script the window draws the language's texts in.
engine::writing_system writing_system_of(language_code code);

}  // namespace localization
