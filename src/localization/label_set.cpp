/*
 * Resolves the keys once per language, on first request, and afterwards returns a view of the
 * cached list.
 */
#include "localization/label_set.h"

namespace localization {

std::span<const label_set::label> label_set::labels_for(std::string_view code_name) const {
  const language_code code = parse_language_code(code_name).value_or(language_code::english);
  std::vector<label>& labels = resolved_[language_code_index(code)];
  // Differing sizes mean this language is still unresolved; an empty key list never resolves.
  if (labels.size() != keys_.size()) {
    labels.clear();
    labels.reserve(keys_.size());
    for (const std::string_view key : keys_) {
      labels.push_back(row_in(language_code_name(code), key));
    }
  }
  return labels;
}

}  // namespace localization
