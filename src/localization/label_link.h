#pragma once

#include "engine/ui_text.h"

namespace localization {

// A relabelling panel's link to one of its labels: a plain pointer, except that pointing it elsewhere
// counts as a change to the watched labels, so the panel looks at all of them again.
class label_link {
 public:
  label_link() = default;
  // Implicit, as for the pointer it stands for.
  label_link(engine::ui_text* text) : text_(text) {}
  label_link(const label_link&) = default;
  label_link& operator=(const label_link& other) { return *this = other.text_; }
  label_link& operator=(engine::ui_text* text) {
    text_ = text;
    engine::ui_text::count_watched_change();
    return *this;
  }
  ~label_link() = default;

  operator engine::ui_text*() const { return text_; }
  engine::ui_text* operator->() const { return text_; }

 private:
  engine::ui_text* text_ = nullptr;
};

}  // namespace localization
