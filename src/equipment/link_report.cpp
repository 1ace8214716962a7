/*
 * Turns null links and short sprite holders into readable entries, appended to one list in call
 * order. Nothing here clears the list, so one report can gather many checks.
 */
#include "equipment/link_report.h"

#include "core/sprite_script.h"

void link_report::need(const void* link, std::string_view name) {
  if (link == nullptr) {
    missing.emplace_back(name);
  }
}

void link_report::need_numbered(const void* link, std::string_view prefix, int number,
                                std::string_view suffix) {
  if (link == nullptr) {
    missing.push_back(std::string(prefix) + std::to_string(number) + std::string(suffix));
  }
}

void link_report::need_all(std::span<const std::pair<const void*, const char*>> links) {
  for (const auto& [link, name] : links) {
    need(link, name);
  }
}

void link_report::need_holder(const sprite_script* holder, std::size_t size, std::string_view name) {
  if (holder == nullptr) {
    missing.emplace_back(name);
  } else if (holder->sprite_img.size() < size) {
    // A holder with 3 pictures where 5 are needed is listed as "name (holds 3 of 5)".
    missing.push_back(std::string(name) + " (holds " + std::to_string(holder->sprite_img.size()) + " of " +
                      std::to_string(size) + ")");
  }
}
