/*
 * Changes a label's properties through setters that return early when the value is the same and
 * otherwise store it and call changed(). That raises the label's version and, for a watched label,
 * the count shared by all labels, so rewriting equal values leaves both counters still.
 */
#include "engine/ui_text.h"

namespace engine {

void ui_text::set_text(std::string_view text) {
  // Only the string is compared: an equal text keeps its old script even if the game's writing
  // system has changed since.
  if (text_ == text) {
    return;
  }
  text_.assign(text);
  script_ = game_writing_system();
  changed();
}

void ui_text::set_text(std::string_view text, writing_system script) {
  // Here a new script alone is a change, since the same characters may need another face or
  // direction.
  if (text_ == text && script_ == script) {
    return;
  }
  text_.assign(text);
  script_ = script;
  changed();
}

void ui_text::set_color(engine::color c) {
  if (color_ == c) {
    return;
  }
  color_ = c;
  changed();
}

void ui_text::set_font_size(int size) {
  if (font_size_ == size) {
    return;
  }
  font_size_ = size;
  changed();
}

void ui_text::set_best_fit(bool on) {
  if (best_fit_ == on) {
    return;
  }
  best_fit_ = on;
  changed();
}

void ui_text::set_best_fit_max_size(int size) {
  if (best_fit_max_size_ == size) {
    return;
  }
  best_fit_max_size_ = size;
  changed();
}

void ui_text::set_best_fit_min_size(int size) {
  if (best_fit_min_size_ == size) {
    return;
  }
  best_fit_min_size_ = size;
  changed();
}

void ui_text::set_row_height(int height) {
  if (row_height_ == height) {
    return;
  }
  row_height_ = height;
  changed();
}

void ui_text::set_alignment(text_alignment a) {
  if (alignment_ == a) {
    return;
  }
  alignment_ = a;
  changed();
}

void ui_text::set_supports_rich_text(bool on) {
  if (rich_text_ == on) {
    return;
  }
  rich_text_ = on;
  changed();
}

void ui_text::set_script(writing_system script) {
  if (script_ == script) {
    return;
  }
  script_ = script;
  changed();
}

}  // namespace engine
