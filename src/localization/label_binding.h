#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/logger.h"

namespace engine {
class ui_text;
}

namespace localization {

// The relabelling panels keep their labels as text references named in a fixed table of fields (a name
// and a member pointer each); these serve every such table.
class label_binding {
 public:
  template <typename Owner, typename Field, std::size_t N>
  static bool bind(Owner& owner, const std::array<Field, N>& fields, std::string_view name,
                   engine::ui_text& text, std::string_view panel) {
    for (const Field& field : fields) {
      if (field.name == name) {
        owner.*field.member = &text;
        return true;
      }
    }
    engine::logger::error(std::string(panel) + ": no label named " + std::string(name));
    return false;
  }

  template <typename Field, std::size_t N>
  static std::vector<std::string_view> names(const std::array<Field, N>& fields) {
    std::vector<std::string_view> result;
    result.reserve(N);
    for (const Field& field : fields) {
      result.push_back(field.name);
    }
    return result;
  }

  template <typename Owner, typename Field, std::size_t N>
  static std::vector<std::string_view> unbound(const Owner& owner, const std::array<Field, N>& fields) {
    std::vector<std::string_view> result;
    for (const Field& field : fields) {
      if (owner.*field.member == nullptr) {
        result.push_back(field.name);
      }
    }
    return result;
  }
};

}  // namespace localization
