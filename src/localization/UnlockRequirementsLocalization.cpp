/*
 * Writes 24 texts in the current language through two parallel tables, one of text keys and one of
 * pointers to the label members. Each update compares the language code and the current targets
 * with a stamp, and only on a difference fetches the labels, writes them by index and renews the
 * stamp. The table of members also serves binding by name and the listing of names and unbound
 * references. The two tables must keep the same length and order, since nothing but the index
 * joins a text to its label.
 */
#include "localization/UnlockRequirementsLocalization.h"
#include "localization/label_binding.h"

#include <array>
#include <ranges>
#include <string>

#include "engine/logger.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"

namespace localization {
namespace {

// Six rows of four cells, in the order of the references. The row order is not the order of the stages.
constexpr std::array<std::string_view, 24> cell_keys = {
    "unlock_shop_title",
    "unlock_shop_requirement",
    "unlock_shop_description",
    "unlock_shop_continue",
    "unlock_item_title",
    "unlock_item_requirement",
    "unlock_item_description",
    "unlock_item_continue",
    "unlock_dungeon_title",
    "unlock_dungeon_requirement",
    "unlock_dungeon_description",
    "unlock_dungeon_continue",
    "unlock_archive_title",
    "unlock_archive_requirement",
    "unlock_archive_description",
    "unlock_archive_continue",
    "unlock_blacksmith_title",
    "unlock_blacksmith_requirement",
    "unlock_blacksmith_description",
    "unlock_blacksmith_continue",
    "unlock_summon_title",
    "unlock_summon_requirement",
    "unlock_summon_description",
    "unlock_summon_continue",
};

// Pairs a member's name with a pointer to that member; the pointer belongs to the class and not to
// an object, so one table serves every instance.
struct label_field {
  std::string_view name;
  label_link UnlockRequirementsLocalization::*member;
};

// Entry i receives the text of cell_keys[i]. The item row's description is at 1 * 4 + 2 = 6, which
// is Item_Description here and unlock_item_description there.
const std::array<label_field, 24> fields = {{
    {"Shop_Title", &UnlockRequirementsLocalization::Shop_Title},
    {"Shop_Requirement", &UnlockRequirementsLocalization::Shop_Requirement},
    {"Shop_Description", &UnlockRequirementsLocalization::Shop_Description},
    {"Shop_Continue", &UnlockRequirementsLocalization::Shop_Continue},
    {"Item_Title", &UnlockRequirementsLocalization::Item_Title},
    {"Item_Requirement", &UnlockRequirementsLocalization::Item_Requirement},
    {"Item_Description", &UnlockRequirementsLocalization::Item_Description},
    {"Item_Continue", &UnlockRequirementsLocalization::Item_Continue},
    {"Dungeon_Title", &UnlockRequirementsLocalization::Dungeon_Title},
    {"Dungeon_Requirement", &UnlockRequirementsLocalization::Dungeon_Requirement},
    {"Dungeon_Description", &UnlockRequirementsLocalization::Dungeon_Description},
    {"Dungeon_Continue", &UnlockRequirementsLocalization::Dungeon_Continue},
    {"Archive_Title", &UnlockRequirementsLocalization::Archive_Title},
    {"Archive_Requirement", &UnlockRequirementsLocalization::Archive_Requirement},
    {"Archive_Description", &UnlockRequirementsLocalization::Archive_Description},
    {"Archive_Continue", &UnlockRequirementsLocalization::Archive_Continue},
    {"Blacksmith_Title", &UnlockRequirementsLocalization::Blacksmith_Title},
    {"Blacksmith_Requirement", &UnlockRequirementsLocalization::Blacksmith_Requirement},
    {"Blacksmith_Description", &UnlockRequirementsLocalization::Blacksmith_Description},
    {"Blacksmith_Continue", &UnlockRequirementsLocalization::Blacksmith_Continue},
    {"Summon_Title", &UnlockRequirementsLocalization::Summon_Title},
    {"Summon_Requirement", &UnlockRequirementsLocalization::Summon_Requirement},
    {"Summon_Description", &UnlockRequirementsLocalization::Summon_Description},
    {"Summon_Continue", &UnlockRequirementsLocalization::Summon_Continue},
}};

// The set is built on the first call and then reused, so later language changes don't build it
// again.
const label_set& cells() {
  static const label_set set(cell_keys);
  return set;
}

}  // namespace

void UnlockRequirementsLocalization::update() {
  LocalizeUnlockRequirements();
}

void UnlockRequirementsLocalization::LocalizeUnlockRequirements() {
  // This view is lazy: it stores no pointers but reads the members whenever it is walked. Both
  // stamp calls therefore see the references as they are at that moment, and the view must not
  // outlive this object.
  const auto targets = fields | std::views::transform([this](const label_field& field) -> engine::ui_text* {
                         return this->*field.member;
                       });
  if (stamp_.holds(text_script::language_string, targets)) {
    return;
  }
  ApplyUnlockTexts(cells().labels_for(text_script::language_string));
  stamp_.take(text_script::language_string, targets);
}

void UnlockRequirementsLocalization::ApplyUnlockTexts(std::span<const label_set::label> cell_labels) {
  // The second bound stops the loop if fewer labels than fields are passed, so no label is read
  // past the end.
  for (std::size_t i = 0; i < fields.size() && i < cell_labels.size(); ++i) {
    // An unset reference was reported when the scene was built.
    if (engine::ui_text* target = this->*fields[i].member) {
      target->set_text(cell_labels[i].text);
      target->set_script(writing_system_of(cell_labels[i].language));
    }
  }
}

// Uses the same table as the writing loop, so a reference added to fields can be bound, named and
// reported without further code here.
bool UnlockRequirementsLocalization::bind_label(std::string_view name, engine::ui_text& text) {
  return label_binding::bind(*this, fields, name, text, "UnlockRequirementsLocalization");
}

std::vector<std::string_view> UnlockRequirementsLocalization::label_fields() {
  return label_binding::names(fields);
}

std::vector<std::string_view> UnlockRequirementsLocalization::unbound_labels() const {
  return label_binding::unbound(*this, fields);
}

}  // namespace localization
