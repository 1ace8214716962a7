#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class sprite_script;

// Collects the scene links a manager lacks and the sprite holders too short for the indices it uses.
class link_report {
 public:
  // Names are made into strings only for what is missing.
  void need(const void* link, std::string_view name);
  // A link named prefix, number, suffix ("weapon_box_" 3 "_obj").
  void need_numbered(const void* link, std::string_view prefix, int number, std::string_view suffix);
  // Each link of a table of links and their names.
  void need_all(std::span<const std::pair<const void*, const char*>> links);
  // Each element of a list of links, named name[i].
  template <typename List>
  void need_each(const List& links, std::string_view name) {
    for (std::size_t i = 0; i < links.size(); ++i) {
      if (links[i] == nullptr) {
        missing.push_back(std::string(name) + "[" + std::to_string(i) + "]");
      }
    }
  }
  void need_holder(const sprite_script* holder, std::size_t size, std::string_view name);
  std::vector<std::string> missing;
};
