#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace localization {

// A language's text table as the build wrote it from its files under data/text: the entries sorted by
// key, each key and text a (start, length) pair into bytes, and the warnings its parse logged.
struct built_in_text_table {
  std::string_view code_name;
  const char* bytes;
  // Four numbers an entry: key start, key length, text start, text length.
  const std::uint32_t* spans;
  std::size_t size;
  const char* const* warnings;
  std::size_t warning_count;
  int bad_line_count;
  int unsorted_line_count;
  // Open addressing by text_table::key_hash: slot_count slots (a power of two, or 0 for none), each
  // holding an entry's index + 1, or 0 when empty.
  const std::uint16_t* slots;
  std::size_t slot_count;
};

// Every language with a file, sorted by code name; written by the build (write_text_tables).
std::span<const built_in_text_table> built_in_text_tables();

}  // namespace localization
