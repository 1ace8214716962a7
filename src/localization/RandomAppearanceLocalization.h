#pragma once

#include <string_view>
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class ui_text;
}

namespace localization {

// Keeps the title, the stage-351 notice and the close button of the dark merchant's pop-up in the current
// language, read on every frame.
class RandomAppearanceLocalization : public engine::behaviour {
 public:
  // All three are expected to be set, which the scene checks when it is built.
  engine::ui_text* Dark_Merchant_Title = nullptr;
  engine::ui_text* Stage_Completion_Text = nullptr;
  engine::ui_text* Close_Button_Text = nullptr;

  void update() override;

  std::vector<std::string_view> unbound_labels() const;

 private:
  void LocalizeRandomAppearanceTexts();
};

}  // namespace localization
