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

// Labels the home screen's menu buttons, the go-home-or-continue and stop-autoplay pop-ups, the
// achievement categories, the dungeon modes, a row of close buttons and the daily bonus in the current
// language. It reads the language code itself on every frame, so a switch reaches these labels within a
// frame without telling it; a frame in which neither the code nor any label changed writes nothing.
class NavigationLocalization : public engine::behaviour {
 public:
  // Each may be left unset; an unset one is skipped.
  engine::ui_text* Go_Home_Or_Continue_Text = nullptr;
  engine::ui_text* Continue_Text = nullptr;
  engine::ui_text* Home_Text = nullptr;
  engine::ui_text* CloseText = nullptr;
  engine::ui_text* Blacksmith_One_Text = nullptr;
  engine::ui_text* Blacksmith_Two_Text = nullptr;
  engine::ui_text* Summon_One_Text = nullptr;
  engine::ui_text* Summon_Two_Text = nullptr;
  engine::ui_text* Dungeon_One_Text = nullptr;
  engine::ui_text* Dungeon_Two_Text = nullptr;
  engine::ui_text* Shop_One_Text = nullptr;
  engine::ui_text* Shop_Two_Text = nullptr;
  engine::ui_text* Item_One_Text = nullptr;
  engine::ui_text* Item_Two_Text = nullptr;
  engine::ui_text* Achieve_One_Text = nullptr;
  engine::ui_text* Achieve_Two_Text = nullptr;
  engine::ui_text* StopAutoplayTitleText = nullptr;
  engine::ui_text* StopAutoplayMessageText = nullptr;
  engine::ui_text* AutoplayContinueButtonText = nullptr;
  engine::ui_text* AutoplayStopButtonText = nullptr;
  engine::ui_text* LevelUpAchievementText = nullptr;
  engine::ui_text* AttackPowerAchievementText = nullptr;
  engine::ui_text* NormalMonsterDefeatText = nullptr;
  engine::ui_text* BossMonsterDefeatText = nullptr;
  engine::ui_text* WeaponUpgradeText = nullptr;
  engine::ui_text* WeaponCraftingText = nullptr;
  engine::ui_text* ComboAchievementText = nullptr;
  engine::ui_text* DungeonEntryText = nullptr;
  engine::ui_text* HealSkillActivationText = nullptr;
  engine::ui_text* AttackSkillActivationText = nullptr;
  engine::ui_text* RevivalText = nullptr;
  engine::ui_text* Close_Text_2 = nullptr;
  engine::ui_text* BossDungeonText = nullptr;
  engine::ui_text* BossDungeonDescriptionText = nullptr;
  engine::ui_text* InfiniteDungeonText = nullptr;
  engine::ui_text* InfiniteDungeonDescriptionText = nullptr;
  engine::ui_text* EntryText = nullptr;
  engine::ui_text* Entry2Text = nullptr;
  engine::ui_text* DungeonRewardDescriptionText = nullptr;
  engine::ui_text* BossRewardDescriptionText = nullptr;
  engine::ui_text* CloseText2 = nullptr;
  engine::ui_text* CloseText3 = nullptr;
  engine::ui_text* CloseText4 = nullptr;
  engine::ui_text* CloseText5 = nullptr;
  engine::ui_text* CloseText6 = nullptr;
  engine::ui_text* CloseText7 = nullptr;
  engine::ui_text* CloseText8 = nullptr;
  engine::ui_text* CloseText9 = nullptr;
  engine::ui_text* CloseText10 = nullptr;
  engine::ui_text* CloseText11 = nullptr;
  engine::ui_text* CloseText12 = nullptr;
  engine::ui_text* CloseText13 = nullptr;
  engine::ui_text* DungeonDes = nullptr;
  engine::ui_text* CloseTextSummon = nullptr;
  engine::ui_text* CloseTextNew = nullptr;
  engine::ui_text* BonusText = nullptr;
  engine::ui_text* DailyBonus = nullptr;

  void start() override;
  void update() override;

  // One refresh: the labels of the current code (English for any other text) into every set reference.
  void LocalizeAllTexts();
  void OnLanguageChanged();

  // Scene wiring by field name; an unknown name is logged and refused.
  bool bind_label(std::string_view field, engine::ui_text& text);
  // Every field in the order the labels are written.
  static std::vector<std::string_view> label_fields();
  std::vector<std::string_view> unbound_labels() const;

 private:
  void ApplyAllTexts(std::span<const label_set::label> labels);

  label_stamp stamp_;
};

}  // namespace localization
