#include "app/save_notice.h"

#include "engine/logger.h"
#include "engine/settings_store.h"
#include "engine/writing_system.h"
#include "localization/language_code.h"
#include "localization/written_text.h"

namespace app {
namespace {

void fill_slot(std::string& text, std::string_view slot, std::string_view value) {
  if (const std::size_t at = text.find(slot); at != std::string::npos) {
    text.replace(at, slot.size(), value);
  }
}

// A path inside a right-to-left line reads left to right as one piece, its '/' kept in place.
std::string path_text(const std::filesystem::path& path, localization::language_code language) {
  if (!engine::right_to_left(localization::writing_system_of(language))) {
    return path.string();
  }
  return "\u2066" + path.string() + "\u2069";
}

}  // namespace

std::string save_notice(const engine::settings_store& store, std::string_view language_code) {
  const engine::save_trouble& trouble = store.trouble();
  if (store.save_problem().empty()) {
    return {};
  }
  const localization::language_code language =
      localization::parse_language_code(language_code).value_or(localization::language_code::english);
  const std::string_view code = localization::language_code_name(language);
  std::string cause(
      localization::row_in(code, "save_problem_" + std::string(engine::save_trouble_name(trouble.kind)))
          .text);
  fill_slot(cause, engine::save_trouble_names_dir(trouble.kind) ? "{dir}" : "{file}",
            path_text(trouble.place, language));
  std::string text(localization::row_in(code, "save_problem_notice").text);
  fill_slot(text, "{cause}", cause);
  return text;
}

std::string set_aside_notice(const engine::settings_store& store, std::string_view language_code) {
  if (store.set_aside_file().empty()) {
    return {};
  }
  std::string text(localization::row_in(language_code, "store_set_aside_notice").text);
  // The name alone, next to the save in the data dir: a path would not fit, and its leading '/' would
  // stray to the far end of a right-to-left line.
  fill_slot(text, "{file}", store.set_aside_file().filename().string());
  return text;
}

void save_notice_log::watch(const engine::settings_store& store) {
  std::string notice = save_notice(store, "ENGLISH");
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
