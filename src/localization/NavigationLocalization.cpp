/*
 * Keeps 57 on-screen labels in the current language, using one table that ties a field's name, its
 * member and its text row together. Both start and update lead to LocalizeAllTexts, which compares
 * the language code and the label targets with a stamp and stops there if they match. Otherwise it
 * fetches the language's rows, ApplyAllTexts writes them, and the stamp is renewed. Binding by
 * name, listing the names and finding unbound fields go through the same table, so a field missing
 * from it is neither translated nor bindable.
 */
#include "localization/NavigationLocalization.h"
#include "localization/label_binding.h"

#include <array>
#include <cstddef>
#include <ranges>
#include <string>

#include "engine/logger.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"

namespace localization {
namespace {

// The 51 label rows; rows that read alike in English are separate texts, since other languages differ.
constexpr std::array<std::string_view, 51> row_keys = {
    "navigation_go_home_or_continue_text",
    "navigation_continue_text",
    "navigation_home_text",
    "navigation_close_text",
    "navigation_blacksmith_text",
    "navigation_summon_text",
    "navigation_dungeon_text",
    "navigation_shop_text",
    "navigation_item_text",
    "navigation_achieve_text",
    "navigation_stop_autoplay_title_text",
    "navigation_stop_autoplay_message_text",
    "navigation_autoplay_continue_button_text",
    "navigation_autoplay_stop_button_text",
    "navigation_level_up_achievement_text",
    "navigation_attack_power_achievement_text",
    "navigation_normal_monster_defeat_text",
    "navigation_boss_monster_defeat_text",
    "navigation_weapon_upgrade_text",
    "navigation_weapon_crafting_text",
    "navigation_combo_achievement_text",
    "navigation_dungeon_entry_text",
    "navigation_heal_skill_activation_text",
    "navigation_attack_skill_activation_text",
    "navigation_revival_text",
    "navigation_close_text_2",
    "navigation_boss_dungeon_text",
    "navigation_boss_dungeon_description_text",
    "navigation_infinite_dungeon_text",
    "navigation_infinite_dungeon_description_text",
    "navigation_entry_text",
    "navigation_entry2_text",
    "navigation_dungeon_reward_description_text",
    "navigation_boss_reward_description_text",
    "navigation_close_text2",
    "navigation_close_text3",
    "navigation_close_text4",
    "navigation_close_text5",
    "navigation_close_text6",
    "navigation_close_text7",
    "navigation_close_text8",
    "navigation_close_text9",
    "navigation_close_text10",
    "navigation_close_text11",
    "navigation_close_text12",
    "navigation_close_text13",
    "navigation_dungeon_des",
    "navigation_close_text_summon",
    "navigation_close_text_new",
    "navigation_bonus_text",
    "navigation_daily_bonus",
};

// One label reference: the name used for binding, the member it fills and the index of its text in
// row_keys. Rows 4 to 9 serve two fields each, which is how 51 rows fill 57 fields; both
// blacksmith fields, for example, carry 4. The index is a plain position, so a key inserted in the
// middle of row_keys shifts every later row number. The array sizes must match the entries too: a
// spare element in fields would have a null member pointer, which must not be dereferenced.
struct label_field {
  std::string_view name;
  label_link NavigationLocalization::*member;
  std::size_t row;
};

// The references in the order they are written: row by row, a menu button's first look before its second.
const std::array<label_field, 57> fields = {{
    {"Go_Home_Or_Continue_Text", &NavigationLocalization::Go_Home_Or_Continue_Text, 0},
    {"Continue_Text", &NavigationLocalization::Continue_Text, 1},
    {"Home_Text", &NavigationLocalization::Home_Text, 2},
    {"CloseText", &NavigationLocalization::CloseText, 3},
    {"Blacksmith_One_Text", &NavigationLocalization::Blacksmith_One_Text, 4},
    {"Blacksmith_Two_Text", &NavigationLocalization::Blacksmith_Two_Text, 4},
    {"Summon_One_Text", &NavigationLocalization::Summon_One_Text, 5},
    {"Summon_Two_Text", &NavigationLocalization::Summon_Two_Text, 5},
    {"Dungeon_One_Text", &NavigationLocalization::Dungeon_One_Text, 6},
    {"Dungeon_Two_Text", &NavigationLocalization::Dungeon_Two_Text, 6},
    {"Shop_One_Text", &NavigationLocalization::Shop_One_Text, 7},
    {"Shop_Two_Text", &NavigationLocalization::Shop_Two_Text, 7},
    {"Item_One_Text", &NavigationLocalization::Item_One_Text, 8},
    {"Item_Two_Text", &NavigationLocalization::Item_Two_Text, 8},
    {"Achieve_One_Text", &NavigationLocalization::Achieve_One_Text, 9},
    {"Achieve_Two_Text", &NavigationLocalization::Achieve_Two_Text, 9},
    {"StopAutoplayTitleText", &NavigationLocalization::StopAutoplayTitleText, 10},
    {"StopAutoplayMessageText", &NavigationLocalization::StopAutoplayMessageText, 11},
    {"AutoplayContinueButtonText", &NavigationLocalization::AutoplayContinueButtonText, 12},
    {"AutoplayStopButtonText", &NavigationLocalization::AutoplayStopButtonText, 13},
    {"LevelUpAchievementText", &NavigationLocalization::LevelUpAchievementText, 14},
    {"AttackPowerAchievementText", &NavigationLocalization::AttackPowerAchievementText, 15},
    {"NormalMonsterDefeatText", &NavigationLocalization::NormalMonsterDefeatText, 16},
    {"BossMonsterDefeatText", &NavigationLocalization::BossMonsterDefeatText, 17},
    {"WeaponUpgradeText", &NavigationLocalization::WeaponUpgradeText, 18},
    {"WeaponCraftingText", &NavigationLocalization::WeaponCraftingText, 19},
    {"ComboAchievementText", &NavigationLocalization::ComboAchievementText, 20},
    {"DungeonEntryText", &NavigationLocalization::DungeonEntryText, 21},
    {"HealSkillActivationText", &NavigationLocalization::HealSkillActivationText, 22},
    {"AttackSkillActivationText", &NavigationLocalization::AttackSkillActivationText, 23},
    {"RevivalText", &NavigationLocalization::RevivalText, 24},
    {"Close_Text_2", &NavigationLocalization::Close_Text_2, 25},
    {"BossDungeonText", &NavigationLocalization::BossDungeonText, 26},
    {"BossDungeonDescriptionText", &NavigationLocalization::BossDungeonDescriptionText, 27},
    {"InfiniteDungeonText", &NavigationLocalization::InfiniteDungeonText, 28},
    {"InfiniteDungeonDescriptionText", &NavigationLocalization::InfiniteDungeonDescriptionText, 29},
    {"EntryText", &NavigationLocalization::EntryText, 30},
    {"Entry2Text", &NavigationLocalization::Entry2Text, 31},
    {"DungeonRewardDescriptionText", &NavigationLocalization::DungeonRewardDescriptionText, 32},
    {"BossRewardDescriptionText", &NavigationLocalization::BossRewardDescriptionText, 33},
    {"CloseText2", &NavigationLocalization::CloseText2, 34},
    {"CloseText3", &NavigationLocalization::CloseText3, 35},
    {"CloseText4", &NavigationLocalization::CloseText4, 36},
    {"CloseText5", &NavigationLocalization::CloseText5, 37},
    {"CloseText6", &NavigationLocalization::CloseText6, 38},
    {"CloseText7", &NavigationLocalization::CloseText7, 39},
    {"CloseText8", &NavigationLocalization::CloseText8, 40},
    {"CloseText9", &NavigationLocalization::CloseText9, 41},
    {"CloseText10", &NavigationLocalization::CloseText10, 42},
    {"CloseText11", &NavigationLocalization::CloseText11, 43},
    {"CloseText12", &NavigationLocalization::CloseText12, 44},
    {"CloseText13", &NavigationLocalization::CloseText13, 45},
    {"DungeonDes", &NavigationLocalization::DungeonDes, 46},
    {"CloseTextSummon", &NavigationLocalization::CloseTextSummon, 47},
    {"CloseTextNew", &NavigationLocalization::CloseTextNew, 48},
    {"BonusText", &NavigationLocalization::BonusText, 49},
    {"DailyBonus", &NavigationLocalization::DailyBonus, 50},
}};

// Built on the first call and then shared by every instance. Its rows follow row_keys, which is
// what lets label_field::row index the result of labels_for.
const label_set& labels() {
  static const label_set set(row_keys);
  return set;
}

}  // namespace

// Fills the labels at once instead of leaving them to the first update.
void NavigationLocalization::start() {
  LocalizeAllTexts();
}

// Checking every frame also catches a label that is bound or replaced after start, not only a
// language switch.
void NavigationLocalization::update() {
  LocalizeAllTexts();
}

void NavigationLocalization::LocalizeAllTexts() {
  // A lazy view over the table: it allocates nothing and reads the members anew each time it is
  // walked, with null for an unset label. The written return type matters, since a deduced one
  // would yield label_link copies instead of plain pointers.
  const auto targets = fields | std::views::transform([this](const label_field& field) -> engine::ui_text* {
                         return this->*field.member;
                       });
  if (stamp_.holds(text_script::language_string, targets)) {
    return;
  }
  ApplyAllTexts(labels().labels_for(text_script::language_string));
  // Taken only after the writing. Taken earlier, the stamp could match while labels still held the
  // old text, and later frames would skip them.
  stamp_.take(text_script::language_string, targets);
}

// Refreshes without waiting for the next frame. It passes the same stamp check, so a call with
// nothing changed writes nothing.
void NavigationLocalization::OnLanguageChanged() {
  LocalizeAllTexts();
}

// Writes each field's row into its label. An unset label is passed over, and so is a row beyond
// the end of row_labels, which leaves that label's text as it was: with 49 rows, BonusText (49)
// and DailyBonus (50) would be skipped.
void NavigationLocalization::ApplyAllTexts(std::span<const label_set::label> row_labels) {
  for (const label_field& field : fields) {
    engine::ui_text* target = this->*field.member;
    if (target == nullptr || field.row >= row_labels.size()) {
      continue;
    }
    target->set_text(row_labels[field.row].text);
    // The writing system comes from the label's own language, not from language_string, so it fits
    // the text really shown, also when an unknown code falls back to English.
    target->set_script(writing_system_of(row_labels[field.row].language));
  }
}

// The name is matched against the first column of fields, so "Home_Text" reaches Home_Text. Those
// strings are what callers bind by, and changing one breaks its binding even though the code still
// compiles.
bool NavigationLocalization::bind_label(std::string_view name, engine::ui_text& text) {
  return label_binding::bind(*this, fields, name, text, "NavigationLocalization");
}

// Needs no instance, as the names come from the table alone; a name shared by two fields could not
// be told apart here or in bind_label.
std::vector<std::string_view> NavigationLocalization::label_fields() {
  return label_binding::names(fields);
}

// Looks at this instance's members. It is the way to notice a forgotten link, since ApplyAllTexts
// passes over an unset label silently.
std::vector<std::string_view> NavigationLocalization::unbound_labels() const {
  return label_binding::unbound(*this, fields);
}

}  // namespace localization
