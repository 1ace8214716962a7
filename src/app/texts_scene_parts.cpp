/*
 * Creates the scene objects that carry translated text, then wires the text manager and three
 * label panels to them. The two halves meet only through object names: build_texts_objects gives
 * each label a name, and bind_texts_links looks the same names up again, so a name changed in one
 * must change in the other. Building needs a text_script already in the scene, because the
 * language buttons keep a reference to it. Binding comes after building, and a link it cannot set
 * is logged while the rest are still bound.
 */
#include "app/texts_scene_parts.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/scene_nodes.h"
#include "effects/effect_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/dark_shop_script.h"
#include "home/treasure_script.h"
#include "localization/NavigationLocalization.h"
#include "localization/RandomAppearanceLocalization.h"
#include "localization/UnlockRequirementsLocalization.h"
#include "localization/interface_text_rows.h"
#include "localization/language_code.h"
#include "localization/text_script.h"

namespace app {

namespace {

using localization::NavigationLocalization;
using localization::RandomAppearanceLocalization;
using localization::text_script;
using localization::UnlockRequirementsLocalization;

// Callers either test the result for null or store it as it is and leave the report to
// missing_links or unbound_labels.
template <typename T>
T* link(const engine::scene& s, std::string_view object_name) {
  return s.find_component_checked<T>(object_name);
}

// The active flag is set on the new object itself, so a child made with the default can still be
// out of view under a hidden parent.
engine::game_object& child(engine::scene& s, std::string_view name, engine::game_object* parent,
                           bool shown = true) {
  engine::game_object& object = s.create_object(name, parent);
  object.set_active(shown);
  return object;
}

// The label is created active and only its holder is switched off, so a screen that moves it under
// a shown object has no flag to change on the label.
engine::ui_text& text_child(engine::scene& s, std::string_view name, engine::game_object* parent) {
  return child(s, name, parent).add_component<engine::ui_text>();
}

// A hidden holder for the labels the language routines write, made before the screens that show them:
// each screen takes its labels onto its own objects (a test walks the scene for any left behind).
engine::game_object& label_holder(engine::scene& s, std::string_view name) {
  return child(s, name, nullptr, false);
}

// The listeners hold texts by reference, so the text_script must live as long as these buttons can
// be pressed. The panel and the question are siblings under ui, and both start inactive, so each
// is shown by its own flag.
void build_language_panel(engine::scene& s, text_script& texts, engine::game_object& ui) {
  // Part of the options screen, which shows it.
  // Flags 1 to 3 switch at once, 4 to 14 go through the pop-up.
  engine::game_object& panel = child(s, "language_panel", &ui, false);
  // Larger z is drawn first, so -25 puts the panel over whatever sits at 0 and still leaves the
  // question, at -35, in front of it.
  panel.transform().set_local_z(-25);
  panel.add_component<engine::rect_size>(engine::vec2{660, 420});
  engine::ui_image& panel_backdrop = panel.add_component<engine::ui_image>();
  panel_backdrop.set_color({0.12f, 0.14f, 0.2f, 0.96f});
  // Takes the pointer over the whole backdrop, so a press between two flags does not reach
  // controls behind the panel.
  panel_backdrop.set_blocks_pointer(true);
  // Each flag is captioned with its language in that language, since the pictures are placeholders.
  static constexpr std::array<std::string_view, 14> flag_captions = {
      "English",  "한국어", "Русский", "Deutsch", "Français",  "Italiano", "简体中文",
      "繁體中文", "日本語", "Polski",  "Español", "Português", "Türkçe",   "Bahasa Indonesia"};
  using localization::language_code;
  // Captions, languages and text_script::flag_image_names are read with one index, so an entry
  // added or moved in one has to be added or moved in all three. The loop runs to the length of
  // flag_image_names, which must not exceed these 14 entries.
  static constexpr std::array<language_code, 14> flag_languages = {
      language_code::english, language_code::korea,    language_code::rusia, language_code::germany,
      language_code::france,  language_code::italy,    language_code::china, language_code::taiwan,
      language_code::japan,   language_code::poland,   language_code::spain, language_code::portugal,
      language_code::turkey,  language_code::indonesia};
  for (std::size_t i = 0; i < text_script::flag_image_names.size(); ++i) {
    engine::game_object& flag = child(s, text_script::flag_image_names[i], &panel);
    // Seven flags to a row, 90 apart, from x = -270 to 270. For i = 9 the column is 9 % 7 = 2, so
    // the flag lands at x = -270 + 180 = -90 in the lower row.
    flag.transform().set_local_position(
        {-270.0f + 90.0f * static_cast<float>(i % 7), i < 7 ? 60.0f : -60.0f, 0.0f});
    flag.add_component<engine::rect_size>(engine::vec2{80, 80});
    flag.add_component<engine::ui_image>().set_sprite("language_flag");
    engine::game_object& caption =
        child(s, std::string(text_script::flag_image_names[i]) + "_caption", &flag);
    // The caption overlaps the lower part of the flag picture, so it needs z -1 to be drawn over
    // it.
    caption.transform().set_local_position({0, -28, -1});
    caption.add_component<engine::rect_size>(engine::vec2{88, 30});
    engine::ui_text& caption_text = caption.add_component<engine::ui_text>();
    caption_text.set_text(flag_captions[i]);
    // The script follows the caption's own language, not the one in use, because captions in
    // several writing systems are on screen together.
    caption_text.set_script(localization::writing_system_of(flag_languages[i]));
    caption_text.set_font_size(14);
    // Best fit shrinks a long caption such as "Bahasa Indonesia" to its box, and the maximum of 14
    // keeps short ones from growing.
    caption_text.set_best_fit(true);
    caption_text.set_best_fit_max_size(14);
    caption_text.set_alignment(engine::text_alignment::middle_center);
    engine::button& press = flag.add_component<engine::button>();
    // The text manager numbers flags from 1: Deutsch, at index 3, passes 4. The listener copies n,
    // since the loop's variable is gone by the time a button is pressed.
    const int n = static_cast<int>(i) + 1;
    if (n == 1) {
      press.add_listener("text_english_set", [&texts] { texts.text_english_set(); });
    } else if (n == 2) {
      press.add_listener("text_korea_set", [&texts] { texts.text_korea_set(); });
    } else if (n == 3) {
      press.add_listener("text_rusia_set", [&texts] { texts.text_rusia_set(); });
    } else {
      press.add_listener("language_set_pop_open", [&texts, n] { texts.language_set_pop_open(n); });
    }
  }
  // Arabic has no flag; this control offers it.
  engine::game_object& arabic = child(s, "btn_egypt", &panel);
  arabic.transform().set_local_position({0.0f, -150.0f, 0.0f});
  arabic.add_component<engine::rect_size>(engine::vec2{160, 60});
  arabic.add_component<engine::ui_image>().set_sprite("language_flag");
  // Switches at once, without the question. bind_texts_links keeps no link to this button's image,
  // unlike those of the 14 flags.
  arabic.add_component<engine::button>().add_listener("text_egypt_set", [&texts] { texts.text_egypt_set(); });
  engine::game_object& arabic_caption = child(s, "btn_egypt_caption", &arabic);
  arabic_caption.transform().set_local_position({0, 0, -1});
  arabic_caption.add_component<engine::rect_size>(engine::vec2{150, 50});
  engine::ui_text& arabic_text = arabic_caption.add_component<engine::ui_text>();
  arabic_text.set_text("العربية");
  arabic_text.set_script(engine::writing_system::arabic);
  arabic_text.set_font_size(22);
  arabic_text.set_alignment(engine::text_alignment::middle_center);

  // The question of a language switch, in front of the options it comes from.
  engine::game_object& pop = child(s, "language_set_pop", &ui, false);
  pop.transform().set_local_z(-35);
  pop.add_component<engine::rect_size>(engine::vec2{560, 360});
  engine::ui_image& backdrop = pop.add_component<engine::ui_image>();
  backdrop.set_color({0.15f, 0.17f, 0.22f, 0.95f});
  backdrop.set_blocks_pointer(true);
  engine::game_object& question = child(s, "language_set_pop_text", &pop);
  question.transform().set_local_position({0, 60, 0});
  question.add_component<engine::rect_size>(engine::vec2{520, 140});
  // The question and both answers get no wording here. bind_texts_links hands their labels to the
  // text manager.
  engine::ui_text& question_text = question.add_component<engine::ui_text>();
  question_text.set_font_size(26);
  question_text.set_alignment(engine::text_alignment::middle_center);
  // Each name serves as object name, as sprite name and as the key bind_texts_links looks up. With
  // a width of 200 and centres at -120 and 120, the two answers stand 40 apart.
  for (const auto& [name, yes] :
       {std::pair{"language_set_pop_text_yes", true}, std::pair{"language_set_pop_text_no", false}}) {
    engine::game_object& answer = child(s, name, &pop);
    answer.transform().set_local_position({yes ? -120.0f : 120.0f, -120.0f, 0.0f});
    answer.add_component<engine::rect_size>(engine::vec2{200, 70});
    answer.add_component<engine::ui_image>().set_sprite(name);
    engine::ui_text& answer_text = answer.add_component<engine::ui_text>();
    answer_text.set_font_size(28);
    answer_text.set_alignment(engine::text_alignment::middle_center);
    engine::button& press = answer.add_component<engine::button>();
    if (yes) {
      press.add_listener("btn_language_select", [&texts] { texts.btn_language_select(); });
    } else {
      press.add_listener("language_set_pop_close", [&texts] { texts.language_set_pop_close(); });
    }
  }
}

// The banner's two rows wait off to the side until a wave begins.
void build_stage_banner(engine::scene& s, engine::game_object& ui) {
  engine::game_object& banner = child(s, "stage_view", &ui);
  banner.transform().set_local_position({0.0f, 300.0f, 0.0f});
  for (const auto& [name, y, size] :
       {std::tuple{"stage_num_obj", 40.0f, 48}, std::tuple{"stage_name_obj", -30.0f, 36}}) {
    engine::game_object& row = child(s, name, &banner);
    // The rows are active from the start, so this x alone keeps them out of view. It is read from
    // text_script so that the builder and the text manager share one value. The y is relative to
    // the banner: 300 + 40 = 340 for the number, 300 - 30 = 270 for the name.
    row.transform().set_local_position({text_script::stage_view_rest_x, y, 0.0f});
    row.add_component<engine::rect_size>(engine::vec2{600, 60});
    engine::ui_text& text = row.add_component<engine::ui_text>();
    text.set_font_size(size);
    text.set_alignment(engine::text_alignment::middle_center);
  }
}

// Panel must be a component with a static label_fields(). bind_panel_labels walks the same list,
// so a field added there gets both its object and its link without a change here.
template <typename Panel>
void build_panel_labels(engine::scene& s, std::string_view behaviour_name, std::string_view holder_name) {
  s.create_object(behaviour_name)
      .add_component<Panel>()
      .set_start_group(engine::behaviour::start_group_id::others);
  engine::game_object& holder = label_holder(s, holder_name);
  // Labels are later found by name alone, without their holder, so a field name has to be unique
  // in the scene and not just within its panel.
  for (const std::string_view field : Panel::label_fields()) {
    text_child(s, field, &holder);
  }
}

// Returns null when the panel itself is not found, and the caller then skips its report of unbound
// labels.
template <typename Panel>
Panel* bind_panel_labels(const engine::scene& s, std::string_view behaviour_name) {
  Panel* panel = link<Panel>(s, behaviour_name);
  if (panel == nullptr) {
    return nullptr;
  }
  for (const std::string_view field : Panel::label_fields()) {
    // A label that is not found is passed over, which leaves it for unbound_labels to name in the
    // caller's report.
    if (auto* text = link<engine::ui_text>(s, field)) {
      panel->bind_label(field, *text);
    }
  }
  return panel;
}

// Accepts any range whose elements convert to std::string, and logs one error for each. An empty
// range logs nothing.
template <typename Links>
void report_missing(std::string_view owner, const Links& missing) {
  for (const auto& name : missing) {
    engine::logger::error(std::string(owner) + ": link " + std::string(name) + " is not set in the scene");
  }
}

}  // namespace

void build_texts_objects(engine::scene& s) {
  text_script* texts = s.find_behaviour<text_script>();
  // Without a text manager the language buttons would have nothing to call, so none of the objects
  // below are made.
  if (texts == nullptr) {
    engine::logger::error("scene " + s.name() + ": the text manager is built before its objects");
    return;
  }
  engine::game_object& interface_texts = label_holder(s, "interface_texts");
  for (const localization::interface_text_row& row : localization::interface_text_rows()) {
    text_child(s, row.field, &interface_texts);
  }
  // Made outside the loop because it is bound to a field of its own, not to a row number.
  text_child(s, "blacksmith_no_cost", &interface_texts);

  // The texts a player sees on screen, on a canvas of their own.
  engine::game_object& ui = s.create_object("texts_canvas");
  ui.add_component<engine::canvas>();
  build_language_panel(s, *texts, ui);
  build_stage_banner(s, ui);

  build_panel_labels<NavigationLocalization>(s, "NavigationLocalization", "navigation_texts");
  build_panel_labels<UnlockRequirementsLocalization>(s, "UnlockRequirementsLocalization",
                                                     "unlock_requirement_texts");
  // Its labels are set through three plain pointer fields, so it is built and bound by hand. The
  // names below must match those in bind_texts_links.
  s.create_object("RandomAppearanceLocalization")
      .add_component<RandomAppearanceLocalization>()
      .set_start_group(engine::behaviour::start_group_id::others);
  engine::game_object& merchant_texts = label_holder(s, "random_appearance_texts");
  for (const char* name : {"Dark_Merchant_Title", "Stage_Completion_Text", "Close_Button_Text"}) {
    text_child(s, name, &merchant_texts);
  }
}

void bind_texts_links(const engine::scene& s, game_state& state) {
  if (auto* texts = link<text_script>(s, "text_manager")) {
    // Only the address is kept, so the game state must outlive the text manager's use of it.
    texts->state = &state;
    const auto rows = localization::interface_text_rows();
    // Labels are bound by row number, so a missing one leaves a gap without shifting the rest: if
    // row 2 is not found, row 3 is still bound as 3.
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (auto* text = link<engine::ui_text>(s, rows[row].field)) {
        texts->bind_interface_text(row, *text);
      }
    }
    // Holds the addresses of the pointer fields so that the loop can fill them. The order must
    // follow flag_image_names, or a flag's image ends up in another language's field.
    engine::ui_image** flags[] = {
        &texts->btn_english_Image, &texts->btn_korea_Image,    &texts->btn_rusia_Image,
        &texts->btn_german_Image,  &texts->btn_france_Image,   &texts->btn_italy_Image,
        &texts->btn_china_Image,   &texts->btn_taiwan_Image,   &texts->btn_japan_Image,
        &texts->btn_poland_Image,  &texts->btn_spain_Image,    &texts->btn_portugal_Image,
        &texts->btn_turky_Image,   &texts->btn_indonesia_Image};
    for (std::size_t i = 0; i < text_script::flag_image_names.size(); ++i) {
      *flags[i] = link<engine::ui_image>(s, text_script::flag_image_names[i]);
    }
    // The pop-up was created inactive, so this lookup has to reach inactive objects too.
    texts->language_set_pop = s.find_checked("language_set_pop");
    texts->language_set_pop_text = link<engine::ui_text>(s, "language_set_pop_text");
    texts->language_set_pop_text_yes = link<engine::ui_text>(s, "language_set_pop_text_yes");
    texts->language_set_pop_text_no = link<engine::ui_text>(s, "language_set_pop_text_no");
    texts->blacksmith_no_cost = link<engine::ui_text>(s, "blacksmith_no_cost");

    texts->stage_num_obj = s.find_checked("stage_num_obj");
    // Reads the object stored on the line before, so the two lines cannot be swapped. The same
    // holds for stage_name.
    texts->stage_num = component_on<engine::ui_text>(s, texts->stage_num_obj);
    texts->stage_name_obj = s.find_checked("stage_name_obj");
    texts->stage_name = component_on<engine::ui_text>(s, texts->stage_name_obj);

    // These three managers are not made by build_texts_objects and must already be in the scene.
    texts->effect_manager_effect_script = link<effect_script>(s, "effect_manager");
    texts->artifact_pop_treasure_script = link<treasure_script>(s, "treasure_manager");
    texts->dark_dark_shop_script = link<dark_shop_script>(s, "dark_shop_manager");
    // Stays after the last assignment, since a link set later would be reported as missing.
    report_missing("text_manager", texts->missing_links());
  }

  if (auto* navigation = bind_panel_labels<NavigationLocalization>(s, "NavigationLocalization")) {
    report_missing("NavigationLocalization", navigation->unbound_labels());
  }
  if (auto* unlock = bind_panel_labels<UnlockRequirementsLocalization>(s, "UnlockRequirementsLocalization")) {
    report_missing("UnlockRequirementsLocalization", unlock->unbound_labels());
  }
  if (auto* merchant = link<RandomAppearanceLocalization>(s, "RandomAppearanceLocalization")) {
    merchant->Dark_Merchant_Title = link<engine::ui_text>(s, "Dark_Merchant_Title");
    merchant->Stage_Completion_Text = link<engine::ui_text>(s, "Stage_Completion_Text");
    merchant->Close_Button_Text = link<engine::ui_text>(s, "Close_Button_Text");
    report_missing("RandomAppearanceLocalization", merchant->unbound_labels());
  }
}

}  // namespace app
