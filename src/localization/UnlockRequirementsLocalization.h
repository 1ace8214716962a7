#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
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
  engine::ui_text* Shop_Title = nullptr;
  engine::ui_text* Shop_Requirement = nullptr;
  engine::ui_text* Shop_Description = nullptr;
  engine::ui_text* Shop_Continue = nullptr;
  engine::ui_text* Item_Title = nullptr;
  engine::ui_text* Item_Requirement = nullptr;
  engine::ui_text* Item_Description = nullptr;
  engine::ui_text* Item_Continue = nullptr;
  engine::ui_text* Dungeon_Title = nullptr;
  engine::ui_text* Dungeon_Requirement = nullptr;
  engine::ui_text* Dungeon_Description = nullptr;
  engine::ui_text* Dungeon_Continue = nullptr;
  engine::ui_text* Archive_Title = nullptr;
  engine::ui_text* Archive_Requirement = nullptr;
  engine::ui_text* Archive_Description = nullptr;
  engine::ui_text* Archive_Continue = nullptr;
  engine::ui_text* Blacksmith_Title = nullptr;
  engine::ui_text* Blacksmith_Requirement = nullptr;
  engine::ui_text* Blacksmith_Description = nullptr;
  engine::ui_text* Blacksmith_Continue = nullptr;
  engine::ui_text* Summon_Title = nullptr;
  engine::ui_text* Summon_Requirement = nullptr;
  engine::ui_text* Summon_Description = nullptr;
  engine::ui_text* Summon_Continue = nullptr;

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
