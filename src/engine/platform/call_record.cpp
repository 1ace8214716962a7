/*
 * Keeps calls in arrival order and searches them by exact name; add logs a line and then stores
 * the call through add_quiet.
 */
#include "engine/platform/call_record.h"

#include <algorithm>

#include "engine/logger.h"

namespace engine::platform {

void call_record::add(std::string name, std::vector<std::string> args) {
  std::string line = service_ + ": " + name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) {
      line += ", ";
    }
    line += args[i];
  }
  line += ")";
  logger::info(line);
  // Moved last, since the line above is built from both.
  add_quiet(std::move(name), std::move(args));
}

void call_record::add_quiet(std::string name, std::vector<std::string> args) {
  calls_.push_back({std::move(name), std::move(args)});
}

std::size_t call_record::count(std::string_view name) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const recorded_call& c) { return c.name == name; }));
}

// The pointer goes into calls_, so a later add or clear can leave it dangling.
const recorded_call* call_record::last(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->name == name) {
      return &*it;
    }
  }
  return nullptr;
}

}  // namespace engine::platform
