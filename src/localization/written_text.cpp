#include "localization/written_text.h"

#include <optional>

#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace localization {

written_text row_in(std::string_view code_name, std::string_view key) {
  const language_code code = parse_language_code(code_name).value_or(language_code::english);
  if (const std::optional<std::string_view> text = text_table::of_language(code).find(key)) {
    return {*text, code};
  }
  // When English lacks the row too, the text is key's own characters, so they must outlive the
  // result.
  return {text_table::of_language(language_code::english).get(key, key), language_code::english};
}

written_text current_row(std::string_view key) {
  return row_in(text_script::language_string, key);
}

void write_text(engine::ui_text& label, written_text text) {
  label.set_text(text.text, writing_system_of(text.language));
}

void write_row(engine::ui_text& label, std::string_view key) {
  write_text(label, current_row(key));
}

}  // namespace localization
