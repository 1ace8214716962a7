#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/embedded_data.h"
#include "localization/text_table.h"

// The group folders of data/text whose texts are still being translated: those holding only their ENGLISH
// file. A folder with any other language's file is translated and checked whole.
inline std::set<std::string> groups_in_translation() {
  std::set<std::string> english_only;
  std::set<std::string> translated;
  for (const engine::embedded_file& f : engine::embedded_files()) {
    if (!f.path.starts_with("text/") || !f.path.ends_with(".tsv")) {
      continue;
    }
    const std::string_view rest = f.path.substr(5);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
      continue;
    }
    const std::string group(rest.substr(0, slash));
    (rest.substr(slash + 1) == "ENGLISH.tsv" ? english_only : translated).insert(group);
  }
  for (const std::string& group : translated) {
    english_only.erase(group);
  }
  return english_only;
}

// The keys of the groups still in translation: only ENGLISH has them so far.
inline std::set<std::string> pending_text_keys() {
  std::set<std::string> pending;
  for (const std::string& group : groups_in_translation()) {
    if (const auto bytes = engine::find_embedded_file("text/" + group + "/ENGLISH.tsv")) {
      const localization::text_table table = localization::text_table::parse(*bytes, group);
      for (const auto& entry : table.entries()) {
        pending.insert(entry.key);
      }
    }
  }
  return pending;
}
