// The dark merchant's notices and item texts, chosen by the three-letter code a language switch passes.
#include <optional>
#include <string>

#include "engine/ui_text.h"
#include "home/dark_shop_script.h"
#include "localization/language_code.h"
#include "localization/text_table.h"

namespace {

// Walks the known languages in order and returns the first whose merchant code equals the argument
// exactly; an unknown code gives an empty optional.
std::optional<localization::language_code> merchant_language(std::string_view code) {
  for (const localization::language_code language : localization::all_language_codes) {
    if (localization::merchant_code(language) == code) {
      return language;
    }
  }
  return std::nullopt;
}

void write(engine::ui_text* target, const localization::text_table& table, const std::string& key,
           localization::language_code code) {
  if (target == nullptr) {
    return;
  }
  // A key the table lacks leaves the target's old text and script together, so the script still
  // fits the text on show.
  if (const std::optional<std::string_view> text = table.find(key)) {
    target->set_text(*text);
    target->set_script(localization::writing_system_of(code));
  }
}

}  // namespace

void dark_shop_script::dark_item_name_set(std::string_view code) {
  // An unknown code skips the table texts only; the buy labels below are still copied.
  if (const std::optional<localization::language_code> language = merchant_language(code)) {
    const localization::text_table& table = localization::text_table::of_language(*language);
    write(dark_no_500_text, table, "dark_shop_no_500_text", *language);
    write(dark_text_2, table, "dark_shop_text_2", *language);
    for (std::size_t i = 0; i < dark_item_count; ++i) {
      // Rows are counted from 0 but keys from 1: i = 0 gives dark_shop_item_1, then
      // dark_shop_item_1_name and dark_shop_item_1_info.
      const std::string row = "dark_shop_item_" + std::to_string(i + 1);
      write(boxes[i].name, table, row + "_name", *language);
      write(boxes[i].info, table, row + "_info", *language);
    }
  }
  // The first row's buy label, which the language switch has just written, goes on every row.
  const engine::ui_text* first = boxes[0].btn_text;
  if (first == nullptr) {
    return;
  }
  // Starts at 1 because row 0 is the source. The script is copied with the text so that the two
  // stay matched.
  for (std::size_t i = 1; i < dark_item_count; ++i) {
    if (boxes[i].btn_text != nullptr) {
      boxes[i].btn_text->set_text(first->text());
      boxes[i].btn_text->set_script(first->script());
    }
  }
}
