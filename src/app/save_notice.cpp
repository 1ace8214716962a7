#include "app/save_notice.h"

#include "engine/logger.h"
#include "engine/settings_store.h"
#include "localization/language_code.h"
#include "localization/text_table.h"

namespace app {

std::string save_notice(const engine::settings_store& store) {
  const std::string& cause = store.save_problem();
  return cause.empty() ? std::string() : "Progress cannot be saved: " + cause;
}

std::string set_aside_notice(const engine::settings_store& store, std::string_view language_code) {
  if (store.set_aside_file().empty()) {
    return {};
  }
  using localization::text_table;
  constexpr std::string_view key = "store_set_aside_notice";
  const std::string_view english = text_table::of_language(localization::language_code::english).get(key, "");
  const auto code = localization::parse_language_code(language_code);
  std::string text(code ? text_table::of_language(*code).get(key, english) : english);
  constexpr std::string_view slot = "{file}";
  if (const std::size_t at = text.find(slot); at != std::string::npos) {
    // The name alone, next to the save in the data dir: a path would not fit, and its leading '/' would
    // stray to the far end of a right-to-left line.
    text.replace(at, slot.size(), store.set_aside_file().filename().string());
  }
  return text;
}

void save_notice_log::watch(const engine::settings_store& store) {
  std::string notice = save_notice(store);
  if (notice == shown_) {
    return;
  }
  if (!notice.empty()) {
    engine::logger::error(notice);
  } else {
    engine::logger::info("Progress is saved again");
  }
  shown_ = std::move(notice);
}

}  // namespace app
