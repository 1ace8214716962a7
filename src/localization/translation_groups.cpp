/*
 * Finds the keys of text groups that have an English table and no other. A first pass over the
 * embedded paths sorts the group folders into two sets, and a second parses the English table of
 * each group found in the English set alone. The result is built on the first call and kept.
 */
#include "localization/translation_groups.h"

#include <string_view>

#include "engine/embedded_data.h"
#include "localization/text_table.h"

namespace localization {

const std::set<std::string>& keys_in_translation() {
  static const std::set<std::string> keys = [] {
    std::set<std::string> english_only;
    std::set<std::string> translated;
    for (const engine::embedded_file& f : engine::embedded_files()) {
      if (!f.path.starts_with("text/") || !f.path.ends_with(".tsv")) {
        continue;
      }
      // Drops the five characters of "text/": "text/shop/ENGLISH.tsv" leaves "shop/ENGLISH.tsv",
      // whose group is "shop". A table directly under text/ has no slash left and belongs to no
      // group.
      const std::string_view rest = f.path.substr(5);
      const std::size_t slash = rest.find('/');
      if (slash == std::string_view::npos) {
        continue;
      }
      const std::string group(rest.substr(0, slash));
      (rest.substr(slash + 1) == "ENGLISH.tsv" ? english_only : translated).insert(group);
    }
    std::set<std::string> pending;
    for (const std::string& group : english_only) {
      if (translated.contains(group)) {
        continue;
      }
      if (const auto bytes = engine::find_embedded_file("text/" + group + "/ENGLISH.tsv")) {
        const text_table table = text_table::parse(*bytes, group);
        for (const auto& entry : table.entries()) {
          pending.insert(entry.key);
        }
      }
    }
    return pending;
  }();
  return keys;
}

}  // namespace localization
