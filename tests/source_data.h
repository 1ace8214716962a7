#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/language_code.h"
#include "localization/text_table.h"

// The files of data/ in the source tree, as the tests read them: the game carries its texts only as the
// tables the build writes, so a test that checks the files themselves reads them here.
namespace source_data {

// path is relative to data/ ("text/ENGLISH.tsv").
struct data_file {
  std::string_view path;
  std::string_view bytes;
};

// Every .tsv file under data/, sorted by path; read once.
inline std::span<const data_file> data_files() {
  static const std::vector<std::pair<std::string, std::string>> contents = [] {
    std::vector<std::pair<std::string, std::string>> out;
    const std::filesystem::path root = HALDO_SOURCE_DATA;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".tsv") {
        std::ifstream in(entry.path(), std::ios::binary);
        out.emplace_back(entry.path().lexically_relative(root).generic_string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }();
  static const std::vector<data_file> files = [] {
    std::vector<data_file> out;
    for (const auto& [path, bytes] : contents) {
      out.push_back({path, bytes});
    }
    return out;
  }();
  return files;
}

inline std::optional<std::string_view> find_data_file(std::string_view path) {
  for (const data_file& f : data_files()) {
    if (f.path == path) {
      return f.bytes;
    }
  }
  return std::nullopt;
}

// A language's table parsed from the source files now, as the build does.
inline localization::text_table parse_language_files(localization::language_code code) {
  localization::text_table table;
  for (const data_file& f : data_files()) {
    if (localization::text_table::is_language_file(f.path, localization::language_code_name(code))) {
      table.merge(localization::text_table::parse(f.bytes, f.path), f.path);
    }
  }
  return table;
}

}  // namespace source_data
