#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

// A file of data/ built into the binary; path is relative to data/ ("text/ENGLISH.tsv").
struct embedded_file {
  std::string_view path;
  std::string_view bytes;
};

// Defined by the generated data library.
std::span<const embedded_file> embedded_files();

inline std::optional<std::string_view> find_embedded_file(std::string_view path) {
  for (const embedded_file& f : embedded_files()) {
    if (f.path == path) {
      return f.bytes;
    }
  }
  return std::nullopt;
}

}  // namespace engine
