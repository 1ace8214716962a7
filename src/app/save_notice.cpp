#include "app/save_notice.h"

#include "engine/logger.h"
#include "engine/settings_store.h"

namespace app {

std::string save_notice(const engine::settings_store& store) {
  const std::string& cause = store.save_problem();
  return cause.empty() ? std::string() : "Progress cannot be saved: " + cause;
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
