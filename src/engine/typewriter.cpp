/*
 * Works out how much of a text shows from elapsed game time and speed instead of storing a letter
 * position. restart zeroes the clock and advance adds to it; each query reads the source afresh,
 * so a text that changes midway is measured by its new length.
 */
#include "engine/typewriter.h"

#include <cmath>

#include "engine/rich_text.h"
#include "engine/ui_text.h"

namespace engine {
namespace {

bool continuation_byte(char c) {
  // UTF-8 continuation bytes have the form 10xxxxxx; any other byte counts as the start of a
  // letter.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

typewriter::typewriter(text_source source, double letters_per_second)
    : source_(std::move(source)), letters_per_second_(letters_per_second) {
  rest_while_off();
}

// The source keeps a reference to the label, so the label must still exist whenever the text is
// queried.
typewriter::typewriter(const ui_text& text, double letters_per_second)
    : typewriter([&text] { return text.supports_rich_text() ? rich_text::strip(text.text()) : text.text(); },
                 letters_per_second) {}

void typewriter::restart() {
  elapsed_ = 0;
  revealing_ = true;
}

void typewriter::advance(double game_dt) {
  if (revealing_ && game_dt > 0) {
    elapsed_ += game_dt;
  }
}

std::size_t typewriter::revealed_of(std::size_t total) const {
  if (!revealing_ || !(letters_per_second_ > 0)) {
    return total;
  }
  // A millionth of a letter keeps frame times summed in double from losing a letter at a boundary.
  const double letters = std::floor(elapsed_ * letters_per_second_ + 1e-6);
  // Compared as doubles before the cast, which is undefined for values too large for size_t. The
  // negated form also catches NaN, as from an infinite speed at time 0.
  if (!(letters < static_cast<double>(total))) {
    return total;
  }
  // At 10 letters per second, 0.25 s gives 2.5, floored to 2 letters.
  return letters > 0 ? static_cast<std::size_t>(letters) : 0;
}

std::size_t typewriter::revealed_count() const {
  return revealed_of(letter_count(text()));
}

std::string typewriter::visible_text() const {
  const std::string full = text();
  return std::string(letter_prefix(full, revealed_of(letter_count(full))));
}

bool typewriter::complete() const {
  const std::string full = text();
  const std::size_t total = letter_count(full);
  return revealed_of(total) == total;
}

std::size_t typewriter::letter_count(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) {
    if (!continuation_byte(c)) {
      ++count;
    }
  }
  return count;
}

std::string_view typewriter::letter_prefix(std::string_view utf8, std::size_t letters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!continuation_byte(utf8[i])) {
      // Cuts where the next letter starts, so a multi-byte letter stays whole: one letter of "éa"
      // is two bytes.
      if (seen == letters) {
        return utf8.substr(0, i);
      }
      ++seen;
    }
  }
  return utf8;
}

}  // namespace engine
