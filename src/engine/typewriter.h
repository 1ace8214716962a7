#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

// Reveals one text letter by letter at a constant speed. The text itself always holds the full string; the
// typewriter only says how much of it shows. Letters are UTF-8 code points.
class ui_text;

class typewriter : public component {
 public:
  // Reads the text's current string; bound to the text the typewriter belongs to.
  using text_source = std::function<std::string()>;

  typewriter(text_source source, double letters_per_second);
  // Follows the label's string; with rich text on, its tags are not letters.
  typewriter(const ui_text& text, double letters_per_second);

  // Starts revealing the text's current string from its first letter.
  void restart();
  // Runs the reveal by the frame's game seconds.
  void advance(double game_dt);
  bool ticks_each_frame() const override { return true; }
  void frame_tick(double game_dt) override {
    if (active_and_enabled()) {
      advance(game_dt);
    }
  }

  // Letters shown: all of them until the first restart, and once the reveal has caught up.
  std::size_t revealed_count() const;
  // The revealed letters (a rich label's without its tags).
  std::string visible_text() const;
  bool complete() const;

  double letters_per_second() const { return letters_per_second_; }
  // A speed of 0 or less shows every letter at once.
  void set_letters_per_second(double speed) { letters_per_second_ = speed; }

  static std::size_t letter_count(std::string_view utf8);
  // The first `letters` code points of the text.
  static std::string_view letter_prefix(std::string_view utf8, std::size_t letters);

 private:
  std::string text() const { return source_ ? source_() : std::string(); }
  std::size_t revealed_of(std::size_t total) const;

  text_source source_;
  double letters_per_second_;
  double elapsed_ = 0;
  bool revealing_ = false;
};

}  // namespace engine
