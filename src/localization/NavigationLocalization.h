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

// Labels the home screen's menu buttons, the go-home-or-continue and stop-autoplay pop-ups, the
// achievement categories, the dungeon modes, a row of close buttons and the daily bonus in the current
// language. It reads the language code itself on every frame, so a switch reaches these labels within a
// frame without telling it; a frame in which neither the code nor any label changed writes nothing.
class NavigationLocalization : public engine::behaviour {
 public:
  // Each may be left unset; an unset one is skipped.
  label_link Go_Home_Or_Continue_Text;
  label_link Continue_Text;
  label_link Home_Text;
  label_link CloseText;
  label_link Blacksmith_One_Text;
  label_link Blacksmith_Two_Text;
  label_link Summon_One_Text;
  label_link Summon_Two_Text;
  label_link Dungeon_One_Text;
  label_link Dungeon_Two_Text;
  label_link Shop_One_Text;
  label_link Shop_Two_Text;
  label_link Item_One_Text;
  label_link Item_Two_Text;
  label_link Achieve_One_Text;
  label_link Achieve_Two_Text;
  label_link StopAutoplayTitleText;
  label_link StopAutoplayMessageText;
  label_link AutoplayContinueButtonText;
  label_link AutoplayStopButtonText;
  label_link LevelUpAchievementText;
  label_link AttackPowerAchievementText;
  label_link NormalMonsterDefeatText;
  label_link BossMonsterDefeatText;
  label_link WeaponUpgradeText;
  label_link WeaponCraftingText;
  label_link ComboAchievementText;
  label_link DungeonEntryText;
  label_link HealSkillActivationText;
  label_link AttackSkillActivationText;
  label_link RevivalText;
  label_link Close_Text_2;
  label_link BossDungeonText;
  label_link BossDungeonDescriptionText;
  label_link InfiniteDungeonText;
  label_link InfiniteDungeonDescriptionText;
  label_link EntryText;
  label_link Entry2Text;
  label_link DungeonRewardDescriptionText;
  label_link BossRewardDescriptionText;
  label_link CloseText2;
  label_link CloseText3;
  label_link CloseText4;
  label_link CloseText5;
  label_link CloseText6;
  label_link CloseText7;
  label_link CloseText8;
  label_link CloseText9;
  label_link CloseText10;
  label_link CloseText11;
  label_link CloseText12;
  label_link CloseText13;
  label_link DungeonDes;
  label_link CloseTextSummon;
  label_link CloseTextNew;
  label_link BonusText;
  label_link DailyBonus;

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
