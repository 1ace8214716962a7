#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localization/language_code.h"

namespace localization {

struct built_in_text_table;

// The texts of one language, read from data/text/<CODE>.tsv: one "key<TAB>text" per line, the text with
// \n, \t and \\ escaped, lines sorted by key in byte order. Keys are lower snake case.
class text_table {
 public:
  // Views into the table's own bytes, or into the program's for a built-in table.
  struct entry {
    std::string_view key;
    std::string_view text;
  };

  text_table() = default;

  // Reads a whole file. A line that cannot be read is logged with source_name and its line number and
  // skipped; so is a second line for a key already read. A line out of order is logged and kept.
  static text_table parse(std::string_view bytes, std::string_view source_name);

  // The built-in table of a language, read on first use and kept for the life of the process: every
  // built-in file text/<CODE>.tsv and text/<group>/.../<CODE>.tsv of the language, merged. A key found in two
  // files is logged and the first file's text kept. The build parses the files and writes the result into
  // the program, so reading it costs no parse; the warnings of that parse are logged here.
  static const text_table& of_language(language_code code);
  // Whether of_language has read the language's table yet.
  static bool is_parsed(language_code code);
  static bool is_language_file(std::string_view path, std::string_view code_name);
  // Adds another file's texts; a key already here keeps its text, and the repeat is logged.
  void merge(text_table&& other, std::string_view source_name);

  std::optional<std::string_view> find(std::string_view key) const;
  std::string_view get(std::string_view key, std::string_view fallback) const;
  bool contains(std::string_view key) const { return find(key).has_value(); }

  // Sorted by key.
  std::span<const entry> entries() const;
  std::size_t size() const;
  // Lines skipped while parsing, and lines kept although they broke the order.
  int bad_line_count() const { return bad_line_count_; }
  int unsorted_line_count() const { return unsorted_line_count_; }

  // The file form of a text and back; unescape gives nullopt for a stray backslash.
  static std::string escape(std::string_view text);
  static std::optional<std::string> unescape(std::string_view escaped);
  static bool is_valid_key(std::string_view key);

  // The hash of a key that the built-in tables' slots are placed by.
  static constexpr std::uint64_t key_hash(std::string_view key) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : key) {
      h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return h;
  }
  // Slots over entries (index + 1, 0 empty) for a table of n entries, or none when n does not fit.
  static std::vector<std::uint16_t> key_slots(std::span<const entry> entries);

 private:
  // A built-in table's entry i, read from the program's spans.
  entry built_in_entry(std::size_t i) const;

  // A built-in table looks its texts up in the program's spans through slots_; its entries_ are only put
  // together when asked for (under a lock, as the table is shared by the process).
  const built_in_text_table* built_in_ = nullptr;
  mutable std::vector<entry> entries_;
  // A built-in table's hash slots over its entries; empty for a parsed or merged table.
  std::span<const std::uint16_t> slots_;
  // The bytes the entries of parsed files point into; shared, as they never change.
  std::vector<std::shared_ptr<const std::string>> storage_;
  int bad_line_count_ = 0;
  int unsorted_line_count_ = 0;
};

}  // namespace localization
