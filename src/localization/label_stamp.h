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
// (its version unchanged), writing again would change nothing, so the frame skips it. The targets are
// watched texts: while no watched text has changed at all (nor a panel's link moved), the targets are
// not even looked at.
class label_stamp {
 public:
  // `targets` is a range of ui_text pointers in writing order, null for an unset one.
  template <typename Targets>
  bool holds(std::string_view code, const Targets& targets) {
    if (!valid_ || code != code_) {
      return false;
    }
    const std::uint64_t changes = engine::ui_text::watched_changes();
    if (changes == changes_seen_) {
      return true;
    }
    std::size_t i = 0;
    for (const engine::ui_text* target : targets) {
      if (i == seen_.size() || seen_[i] != entry(target)) {
        return false;
      }
      ++i;
    }
    if (i != seen_.size()) {
      return false;
    }
    // Another panel's label changed, not one of these.
    changes_seen_ = changes;
    return true;
  }

  template <typename Targets>
  void take(std::string_view code, const Targets& targets) {
    valid_ = true;
    code_.assign(code);
    seen_.clear();
    for (engine::ui_text* target : targets) {
      if (target != nullptr) {
        target->watch();
      }
      seen_.push_back(entry(target));
    }
    changes_seen_ = engine::ui_text::watched_changes();
  }

 private:
  using seen_target = std::pair<const engine::ui_text*, std::uint64_t>;

  static seen_target entry(const engine::ui_text* target) {
    return {target, target != nullptr ? target->version() : 0};
  }

  bool valid_ = false;
  std::string code_;
  std::vector<seen_target> seen_;
  std::uint64_t changes_seen_ = 0;
};

}  // namespace localization
