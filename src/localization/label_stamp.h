#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui_text.h"

namespace localization {

// What a panel that relabels itself every frame wrote last: the language code it wrote for and each
// target with its version just after. While the code is the same and no one has touched a target since
// (its version unchanged), writing again would change nothing, so the frame skips it.
class label_stamp {
 public:
  // `targets` is a range of ui_text pointers in writing order, null for an unset one.
  template <typename Targets>
  bool holds(std::string_view code, const Targets& targets) const {
    if (!valid_ || code != code_) {
      return false;
    }
    std::size_t i = 0;
    for (const engine::ui_text* target : targets) {
      if (i == seen_.size() || seen_[i] != entry(target)) {
        return false;
      }
      ++i;
    }
    return i == seen_.size();
  }

  template <typename Targets>
  void take(std::string_view code, const Targets& targets) {
    valid_ = true;
    code_.assign(code);
    seen_.clear();
    for (const engine::ui_text* target : targets) {
      seen_.push_back(entry(target));
    }
  }

 private:
  using seen_target = std::pair<const engine::ui_text*, std::uint64_t>;

  static seen_target entry(const engine::ui_text* target) {
    return {target, target != nullptr ? target->version() : 0};
  }

  bool valid_ = false;
  std::string code_;
  std::vector<seen_target> seen_;
};

}  // namespace localization
