/*
 * Shows three texts in the current language. Each update hands over to one private method, which
 * asks a stamp whether the language code and the three label pointers are still those of the last
 * write and returns early if so. Otherwise it fetches the labels, writes text and script to the
 * targets that are set, and takes a new stamp.
 */
#include "localization/RandomAppearanceLocalization.h"

#include <array>

#include "engine/ui_text.h"
#include "localization/label_set.h"
#include "localization/text_script.h"

namespace localization {
namespace {

// The order is tied to labels[0] to labels[2] below; moving a key here alone would put texts on
// the wrong targets.
constexpr std::array<std::string_view, 3> text_keys = {
    "random_appearance_dark_merchant_title",
    "random_appearance_stage_completion_text",
    "random_appearance_close_button_text",
};

const label_set& texts() {
  static const label_set set(text_keys);
  return set;
}

void write(engine::ui_text* target, const label_set::label& label) {
  if (target != nullptr) {
    target->set_text(label.text);
    target->set_script(writing_system_of(label.language));
  }
}

}  // namespace

void RandomAppearanceLocalization::update() {
  LocalizeRandomAppearanceTexts();
}

void RandomAppearanceLocalization::LocalizeRandomAppearanceTexts() {
  const std::array<engine::ui_text*, 3> targets{Dark_Merchant_Title, Stage_Completion_Text,
                                                Close_Button_Text};
  if (stamp_.holds(text_script::language_string, targets)) {
    return;
  }
  const std::span<const label_set::label> labels = texts().labels_for(text_script::language_string);
  write(Dark_Merchant_Title, labels[0]);
  write(Stage_Completion_Text, labels[1]);
  write(Close_Button_Text, labels[2]);
  // Taken after the writes, with the targets that were checked above, so that the next unchanged
  // frame returns early.
  stamp_.take(text_script::language_string, targets);
}

std::vector<std::string_view> RandomAppearanceLocalization::unbound_labels() const {
  std::vector<std::string_view> unbound;
  if (Dark_Merchant_Title == nullptr) {
    unbound.push_back("Dark_Merchant_Title");
  }
  if (Stage_Completion_Text == nullptr) {
    unbound.push_back("Stage_Completion_Text");
  }
  if (Close_Button_Text == nullptr) {
    unbound.push_back("Close_Button_Text");
  }
  return unbound;
}

}  // namespace localization
