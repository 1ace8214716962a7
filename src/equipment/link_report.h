#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

class sprite_script;

// Collects the scene links a manager lacks and the sprite holders too short for the indices it uses.
class link_report {
 public:
  void need(const void* link, const std::string& name);
  // Each link of a table of links and their names.
  void need_all(std::span<const std::pair<const void*, const char*>> links);
  // Each element of a list of links, named name[i].
  template <typename List>
  void need_each(const List& links, const std::string& name) {
    for (std::size_t i = 0; i < links.size(); ++i) {
      need(links[i], name + "[" + std::to_string(i) + "]");
    }
  }
  void need_holder(const sprite_script* holder, std::size_t size, const std::string& name);
  std::vector<std::string> missing;
};
