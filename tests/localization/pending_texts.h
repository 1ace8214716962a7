#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "localization/language_code.h"
#include "localization/text_table.h"
#include "source_data.h"

// The group folders of data/text whose texts are still being translated: those with an ENGLISH file that
// lack any other language's file. A folder with every language's file is translated and checked whole (a
// folder without ENGLISH, such as ui/, translates the root ENGLISH file).
inline std::set<std::string> groups_in_translation() {
  std::map<std::string, std::size_t> files;
  for (const source_data::data_file& f : source_data::data_files()) {
    if (!f.path.starts_with("text/") || !f.path.ends_with(".tsv")) {
      continue;
    }
    const std::string_view rest = f.path.substr(5);
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) {
      continue;
    }
    const std::string_view file = rest.substr(slash + 1);
    for (const localization::language_code code : localization::all_language_codes) {
      if (file == std::string(localization::language_code_name(code)) + ".tsv") {
        ++files[std::string(rest.substr(0, slash))];
      }
    }
  }
  std::set<std::string> pending;
  for (const auto& [group, count] : files) {
    if (count < localization::all_language_codes.size() &&
        source_data::find_data_file("text/" + group + "/ENGLISH.tsv")) {
      pending.insert(group);
    }
  }
  return pending;
}

// The keys of the groups still in translation: some languages lack them so far.
inline std::set<std::string> pending_text_keys() {
  std::set<std::string> pending;
  for (const std::string& group : groups_in_translation()) {
    if (const auto bytes = source_data::find_data_file("text/" + group + "/ENGLISH.tsv")) {
      const localization::text_table table = localization::text_table::parse(*bytes, group);
      for (const auto& entry : table.entries()) {
        pending.emplace(entry.key);
      }
    }
  }
  return pending;
}
