#pragma once

#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "localization/label_link.h"
#include "localization/label_stamp.h"

namespace engine {
class ui_text;
}

namespace localization {

// Keeps the title, the stage-351 notice and the close button of the dark merchant's pop-up in the current
// language, read on every frame; a frame in which neither the code nor a label changed writes
// nothing.
class RandomAppearanceLocalization : public engine::behaviour {
 public:
  // All three are expected to be set, which the scene checks when it is built.
  label_link Dark_Merchant_Title;
  label_link Stage_Completion_Text;
  label_link Close_Button_Text;

  void update() override;

  std::vector<std::string_view> unbound_labels() const;

 private:
  void LocalizeRandomAppearanceTexts();

  label_stamp stamp_;
};

}  // namespace localization
