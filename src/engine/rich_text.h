#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/vec.h"

namespace engine {

// A stretch of text drawn in one colour and size. Tags are gone; "\n", blanks and combining marks stay.
struct text_run {
  std::string text;
  engine::color color;
  int size = 0;
  friend bool operator==(const text_run&, const text_run&) = default;
};

// Splits markup into runs: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <size=N> ... </size>.
// Never fails. A closing tag with nothing open is dropped, an unclosed tag lasts to the end, and anything
// that is not a well-formed tag of those two kinds is drawn as written.
class rich_text {
 public:
  rich_text(std::string_view raw, engine::color base_color, int base_size);

  const std::vector<text_run>& runs() const { return runs_; }
  // The text with every recognised tag removed.
  std::string plain() const;

  // As plain(), without building the runs' colours.
  static std::string strip(std::string_view raw);
  // "#RRGGBB" or "#RRGGBBAA" (either case); false leaves out untouched.
  static bool parse_hex_color(std::string_view text, engine::color& out);

 private:
  std::vector<text_run> runs_;
};

}  // namespace engine
