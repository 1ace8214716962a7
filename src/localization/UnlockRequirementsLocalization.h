#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "localization/label_link.h"
#include "localization/label_set.h"
#include "localization/label_stamp.h"

namespace engine {
class ui_text;
}

namespace localization {

// Fills the six notices that tell at which stage a closed home-screen menu opens (a title, the stage
// required, a sentence and a continue button each) in the current language, read on every frame.
class UnlockRequirementsLocalization : public engine::behaviour {
 public:
  // Feature by feature (shop, item, dungeon, archive, blacksmith, summon), column by column; all are
  // expected to be set, which the scene checks when it is built.
  label_link Shop_Title;
  label_link Shop_Requirement;
  label_link Shop_Description;
  label_link Shop_Continue;
  label_link Item_Title;
  label_link Item_Requirement;
  label_link Item_Description;
  label_link Item_Continue;
  label_link Dungeon_Title;
  label_link Dungeon_Requirement;
  label_link Dungeon_Description;
  label_link Dungeon_Continue;
  label_link Archive_Title;
  label_link Archive_Requirement;
  label_link Archive_Description;
  label_link Archive_Continue;
  label_link Blacksmith_Title;
  label_link Blacksmith_Requirement;
  label_link Blacksmith_Description;
  label_link Blacksmith_Continue;
  label_link Summon_Title;
  label_link Summon_Requirement;
  label_link Summon_Description;
  label_link Summon_Continue;

  void update() override;

  bool bind_label(std::string_view field, engine::ui_text& text);
  static std::vector<std::string_view> label_fields();
  std::vector<std::string_view> unbound_labels() const;

 private:
  void LocalizeUnlockRequirements();
  void ApplyUnlockTexts(std::span<const label_set::label> cells);

  label_stamp stamp_;
};

}  // namespace localization
