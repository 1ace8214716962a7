// The built-in tables of the languages, as the build wrote them.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/logger.h"
#include "localization/built_in_text_tables.h"
#include "localization/text_table.h"

namespace localization {
namespace {

// The array is made on the first call, so a table can be asked for at any point of start-up. A
// null slot means that language has not been asked for yet.
std::array<std::unique_ptr<text_table>, language_code_count>& parsed_tables() {
  static std::array<std::unique_ptr<text_table>, language_code_count> tables;
  return tables;
}

}  // namespace

bool text_table::is_parsed(language_code code) {
  return parsed_tables()[language_code_index(code)] != nullptr;
}

const text_table& text_table::of_language(language_code code) {
  std::unique_ptr<text_table>& slot = parsed_tables()[language_code_index(code)];
  if (!slot) {
    const std::string_view code_name = language_code_name(code);
    // The slot is filled before the lookup, so a language without a built-in table keeps an empty
    // one and its error is logged once, not at each call.
    slot = std::make_unique<text_table>();
    const std::span<const built_in_text_table> tables = built_in_text_tables();
    // The binary search needs the tables in ascending code_name order, which the writer gets by
    // walking a std::map.
    const auto at = std::lower_bound(
        tables.begin(), tables.end(), code_name,
        [](const built_in_text_table& t, std::string_view name) { return t.code_name < name; });
    // lower_bound stops at the first name not less than code_name, which can be another
    // language's, hence the second test.
    if (at == tables.end() || at->code_name != code_name) {
      engine::logger::error("text table text/" + std::string(code_name) +
                            ".tsv is not built in; its texts are missing");
    } else {
      for (std::size_t w = 0; w < at->warning_count; ++w) {
        engine::logger::warning(at->warnings[w]);
      }
      slot->bad_line_count_ = at->bad_line_count;
      slot->unsorted_line_count_ = at->unsorted_line_count;
      slot->built_in_ = &*at;
      if (at->slot_count != 0) {
        slot->slots_ = std::span<const std::uint16_t>(at->slots, at->slot_count);
      } else {
        // No slots to look up by: the entries are searched in order, so they are needed now.
        (void)slot->entries();
      }
    }
  }
  return *slot;
}

}  // namespace localization
