#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/vec.h"
#include "engine/writing_system.h"

namespace engine {

enum class text_alignment {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right,
};

// A UI label. The string keeps its markup as written; the window applies the tags when it draws. The
// box it fills is the object's rect_size.
class ui_text final : public component {
 public:
  ui_text() = default;
  ~ui_text() override {
    if (watched_) {
      ++watched_changes_;
    }
  }

  const std::string& text() const { return text_; }
  // Many labels are rewritten every frame with the same string, so an unchanged one costs a compare. A
  // changed text is taken to be in the game's writing system; the second form names its script.
  void set_text(std::string_view text);
  void set_text(std::string_view text, writing_system script);

  engine::color color() const { return color_; }
  void set_color(engine::color c);

  int font_size() const { return font_size_; }
  void set_font_size(int size);

  // Best fit shrinks the text until it fits its box, from the maximum size down to the minimum.
  bool best_fit() const { return best_fit_; }
  void set_best_fit(bool on);
  int best_fit_max_size() const { return best_fit_max_size_; }
  void set_best_fit_max_size(int size);
  int best_fit_min_size() const { return best_fit_min_size_; }
  void set_best_fit_min_size(int size);

  text_alignment alignment() const { return alignment_; }
  void set_alignment(text_alignment a);

  // Whether tags are applied (on) or drawn as written.
  bool supports_rich_text() const { return rich_text_; }
  void set_supports_rich_text(bool on);

  // Each line's height in the text's units, so the rows of a column line up with another column's in
  // any script; 0 lets each line be as tall as its face.
  int row_height() const { return row_height_; }
  void set_row_height(int height);

  // What the text is written in; the window picks the face and direction from it.
  writing_system script() const { return script_; }
  void set_script(writing_system script);

  // Grows on every change that alters the drawing, so a renderer can keep what it drew.
  std::uint64_t version() const { return version_; }

  // The labels that panels keep relabelled are watched: a change to any watched text counts in
  // watched_changes, so a panel tells in one compare that none of its labels was touched since it wrote.
  void watch() { watched_ = true; }
  static std::uint64_t watched_changes() { return watched_changes_; }
  // A panel's link to a watched text was pointed elsewhere.
  static void count_watched_change() { ++watched_changes_; }

 private:
  void changed() {
    ++version_;
    if (watched_) {
      ++watched_changes_;
    }
  }

  static inline std::uint64_t watched_changes_ = 0;

  std::string text_;
  engine::color color_{1, 1, 1, 1};
  int font_size_ = 14;
  bool best_fit_ = false;
  int best_fit_max_size_ = 40;
  int best_fit_min_size_ = 1;
  text_alignment alignment_ = text_alignment::upper_left;
  bool rich_text_ = true;
  int row_height_ = 0;
  writing_system script_ = writing_system::alphabetic;
  std::uint64_t version_ = 0;
  bool watched_ = false;
};

}  // namespace engine
