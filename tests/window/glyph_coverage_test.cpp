// Every character of every text table is drawn with a face that has it: none shows as a missing-glyph box.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "app/window/font_library.h"
#include "app/window/text_layout.h"
#include "localization/language_code.h"
#include "localization/text_table.h"
#include "window/loaded_fonts.h"

namespace {

TEST(glyph_coverage, every_character_of_every_language_has_a_face) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  for (const localization::language_code code : localization::all_language_codes) {
    // Starts empty for each language, so a character lacking in two languages is reported for
    // both, but once in each, at the first entry holding it.
    std::set<char32_t> reported;
    app::text_spec spec;
    spec.script = localization::writing_system_of(code);
    spec.font_size = 24;
    spec.box_w = 4000;
    spec.box_h = 4000;
    spec.pixels_per_unit = 1;
    // Only the text changes from entry to entry; script, size and box stay as set above.
    for (const auto& entry : localization::text_table::of_language(code).entries()) {
      spec.text = entry.text;
      for (const char32_t c : app::missing_glyphs(fonts, app::lay_out_text(fonts, spec))) {
        if (reported.insert(c).second) {
          // "U+", at most eight hex digits and the terminator take 11 bytes; 0x41 prints as
          // U+0041.
          char hex[16];
          std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
          // A non-fatal failure, so the loops go on and one run lists the other lacking characters
          // too.
          ADD_FAILURE() << localization::language_code_name(code) << " " << entry.key << ": its face lacks "
                        << hex << " in: " << entry.text;
        }
      }
    }
  }
}

}  // namespace
