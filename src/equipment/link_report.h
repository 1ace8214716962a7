#pragma once

#include <cstddef>
#include <string>
#include <vector>

class sprite_script;

// Collects the scene links a manager lacks and the sprite holders too short for the indices it uses.
class link_report {
 public:
  void need(const void* link, const std::string& name);
  void need_holder(const sprite_script* holder, std::size_t size, const std::string& name);
  std::vector<std::string> missing;
};
