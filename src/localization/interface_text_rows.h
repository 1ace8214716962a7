#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace localization {

// One interface text that a language switch writes: either the text of its key in the language's table,
// or a copy of a field written earlier in the same pass. A copy row that some languages write as a
// literal of their own has a key in those languages' tables, which wins over the copy.
struct interface_text_row {
  std::string_view field;
  std::string_view copy_of = {};
};

// Every row in the order the switch writes them.
std::span<const interface_text_row> interface_text_rows();
std::optional<std::size_t> interface_text_row_index(std::string_view field);
// The row a copy row takes its text from; nullopt for a row that is no copy or whose source is no row.
std::optional<std::size_t> interface_text_copy_source(std::size_t row);
// The table key of a field: its name in lower case.
std::string interface_text_key(std::string_view field);

}  // namespace localization
