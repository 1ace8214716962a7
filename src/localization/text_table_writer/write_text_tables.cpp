// Run by the build: reads the text tables (data/text/.../<CODE>.tsv) as the game would and writes a C++
// file holding each language's merged table, sorted, with its escapes resolved and the warnings of its
// parse, so that the game reads its texts without parsing them.
//   write_text_tables <out.cpp> <data dir> <file>...
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "localization/text_table.h"

namespace {

struct language {
  localization::text_table table;
  std::vector<std::string> warnings;
};

// A C++ string literal of the bytes: quotes, backslashes, question marks and control bytes as three-digit
// octal escapes, so that no escape runs into the next byte.
void write_literal(std::ostream& out, std::string_view bytes) {
  out << '"';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\' || c == '?') {
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out << octal;
    } else {
      out << c;
    }
  }
  out << '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_text_tables <out.cpp> <data dir> <file>...\n");
    return 2;
  }
  const std::filesystem::path out_path = argv[1];
  const std::filesystem::path root = argv[2];
  engine::logger::set_stderr_enabled(false);
  // By code name; each language's files merged in the order given (by path).
  std::map<std::string, language> languages;
  for (int i = 3; i < argc; ++i) {
    const std::filesystem::path file = argv[i];
    const std::string rel = file.lexically_relative(root).generic_string();
    const std::string code = file.stem().string();
    if (!localization::text_table::is_language_file(rel, code)) {
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
      std::fprintf(stderr, "write_text_tables: cannot read %s\n", file.c_str());
      return 1;
    }
    language& lang = languages[code];
    engine::logger::capture capture;
    lang.table.merge(localization::text_table::parse(bytes.str(), rel), rel);
    for (const engine::log_line& line : capture.lines()) {
      lang.warnings.push_back(line.text);
    }
  }

  std::ostringstream out;
  out << "// Written by write_text_tables from the files under data/text; edit those instead.\n"
         "#include \"localization/built_in_text_tables.h\"\n\n"
         "namespace localization {\nnamespace {\n";
  int index = 0;
  for (const auto& [code, lang] : languages) {
    std::string blob;
    std::vector<std::uint32_t> spans;
    for (const localization::text_table::entry& e : lang.table.entries()) {
      for (const std::string_view part : {e.key, e.text}) {
        spans.push_back(static_cast<std::uint32_t>(blob.size()));
        spans.push_back(static_cast<std::uint32_t>(part.size()));
        blob += part;
      }
    }
    out << "const char bytes_" << index << "[] =\n";
    constexpr std::size_t line_bytes = 100;
    if (blob.empty()) {
      out << "    \"\"";
    }
    for (std::size_t at = 0; at < blob.size(); at += line_bytes) {
      // Whole UTF-8 characters on each line.
      std::size_t end = std::min(blob.size(), at + line_bytes);
      while (end < blob.size() && (static_cast<unsigned char>(blob[end]) & 0xc0) == 0x80) {
        ++end;
      }
      out << "    ";
      write_literal(out, std::string_view(blob).substr(at, end - at));
      out << '\n';
      at = end - line_bytes;
    }
    out << ";\nconst std::uint32_t spans_" << index << "[] = {";
    for (std::size_t s = 0; s < spans.size(); ++s) {
      out << (s % 16 == 0 ? "\n    " : " ") << spans[s] << ',';
    }
    out << "0};\nconst char* const warnings_" << index << "[] = {";
    for (const std::string& w : lang.warnings) {
      out << "\n    ";
      write_literal(out, w);
      out << ',';
    }
    out << "nullptr};\nconst std::uint16_t slots_" << index << "[] = {";
    const std::vector<std::uint16_t> slots = localization::text_table::key_slots(lang.table.entries());
    for (std::size_t s = 0; s < slots.size(); ++s) {
      out << (s % 24 == 0 ? "\n    " : " ") << slots[s] << ',';
    }
    out << "0};\n";
    ++index;
  }
  out << "const built_in_text_table tables[] = {\n";
  index = 0;
  for (const auto& [code, lang] : languages) {
    out << "    {\"" << code << "\", bytes_" << index << ", spans_" << index << ", " << lang.table.size()
        << ", warnings_" << index << ", " << lang.warnings.size() << ", " << lang.table.bad_line_count()
        << ", " << lang.table.unsorted_line_count() << ", slots_" << index << ", "
        << localization::text_table::key_slots(lang.table.entries()).size() << "},\n";
    ++index;
  }
  out << "};\n}  // namespace\n\n"
         "std::span<const built_in_text_table> built_in_text_tables() {\n"
         "  return tables;\n}\n\n}  // namespace localization\n";

  const std::string text = out.str();
  std::ofstream file(out_path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) {
    std::fprintf(stderr, "write_text_tables: cannot write %s\n", out_path.c_str());
    return 1;
  }
  return 0;
}
