#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "localization/language_code.h"
#include "localization/written_text.h"

namespace localization {

// A fixed list of text keys resolved in each language, for the panels that relabel themselves every
// frame: the lookups are made once per language and kept, so a frame costs only the writes.
class label_set {
 public:
  using label = written_text;

  explicit label_set(std::span<const std::string_view> keys) : keys_(keys) {}

  // The labels in key order for a language code as stored ("KOREA", ...). Any text that is not one of the
  // codes gets English, and so does a key the language has no text for yet.
  std::span<const label> labels_for(std::string_view code_name) const;

  std::size_t size() const { return keys_.size(); }

 private:
  std::span<const std::string_view> keys_;
  mutable std::array<std::vector<label>, language_code_count> resolved_;
};

}  // namespace localization
