#include "localization/label_set.h"

#include <optional>

#include "localization/text_table.h"

namespace localization {

std::span<const label_set::label> label_set::labels_for(std::string_view code_name) const {
  const language_code code = parse_language_code(code_name).value_or(language_code::english);
  std::vector<label>& labels = resolved_[language_code_index(code)];
  if (labels.size() != keys_.size()) {
    const text_table& table = text_table::of_language(code);
    const text_table& english = text_table::of_language(language_code::english);
    labels.clear();
    labels.reserve(keys_.size());
    for (const std::string_view key : keys_) {
      if (const std::optional<std::string_view> text = table.find(key)) {
        labels.push_back({*text, code});
      } else {
        labels.push_back({english.get(key, ""), language_code::english});
      }
    }
  }
  return labels;
}

}  // namespace localization
