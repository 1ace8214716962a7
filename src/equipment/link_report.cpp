#include "equipment/link_report.h"

#include "core/sprite_script.h"

void link_report::need(const void* link, const std::string& name) {
  if (link == nullptr) {
    missing.push_back(name);
  }
}

void link_report::need_all(std::span<const std::pair<const void*, const char*>> links) {
  for (const auto& [link, name] : links) {
    need(link, name);
  }
}

void link_report::need_holder(const sprite_script* holder, std::size_t size, const std::string& name) {
  if (holder == nullptr) {
    missing.push_back(name);
  } else if (holder->sprite_img.size() < size) {
    missing.push_back(name + " (holds " + std::to_string(holder->sprite_img.size()) + " of " +
                      std::to_string(size) + ")");
  }
}
