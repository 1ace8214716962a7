/*
 * Shows a loading note in the player's language, fades in two images and then asks for the play
 * scene. start picks the language from the stored code, or from the device when that code is empty
 * or unknown, and show_note looks up the matching row. The two fades and the delayed load then run
 * as separate routines, so the load waits for its own delay and not for the fades to end. The
 * stored language is only read here, never written.
 */
#include "core/title_script.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"

namespace {

using localization::language_code;

struct note_row {
  language_code language;
  std::string_view note;
};

// Rows are found by their language, so their order is free; a language without a row would leave
// both texts as they are. The views point at literals and need no owner.
constexpr std::array<note_row, 15> notes{{
    {language_code::korea, "로딩 중입니다. 잠시만 기다려주세요! "},
    {language_code::rusia, "Спасибо нашему переводчику за русский перевод!"},
    {language_code::english,
     "I'm sorry! Translation is not perfect.\nI will do my best for a good translation."},
    {language_code::japan,
     "申し訳ありません！翻訳が完璧ではない。\n[Option]で言語を変更することが可能です。"},
    {language_code::china, "对不起！ 翻译不完美。\n您可以在[选项]中更改语言。"},
    {language_code::taiwan, "對不起！ 翻譯不完美。\n您可以在[選項]中更改語言。"},
    {language_code::germany,
     "Entschuldigung !! Übersetzung ist nicht perfekt.\nSie können die Sprache in [Option] ändern."},
    {language_code::italy,
     "Mi dispiace! La traduzione non è perfetta\nÈ possibile modificare la lingua in [Opzione]."},
    {language_code::france,
     "Désolé! La traduction n'est pas parfaite.\nVous pouvez changer la langue dans [Option]."},
    {language_code::turkey, "Üzgünüm ! Çeviri mükemmel değildir.\nDili [Seçenek] 'de değiştirebilirsiniz."},
    {language_code::indonesia,
     "Maaf ! Terjemahannya tidak sempurna.\nAnda dapat mengubah bahasa dalam [Pilihan]."},
    {language_code::portugal,
     "Desculpe ! A tradução não é perfeita.\nVocê pode alterar o idioma em [Option]."},
    {language_code::spain, "Lo siento! La traducción no es perfecta\nPuede cambiar el idioma en [Opción]."},
    {language_code::poland, "Przepraszam! Tłumaczenie nie jest doskonałe.\nMożesz zmienić język w [Opcja]."},
    {language_code::egypt, "آسف !! الترجمة ليست مثالية.\nسأحاول جاهدا للحصول على ترجمة جيدة."},
}};

// A stored code picks its note, except "EGYPT", which leaves the scene's own texts.
std::optional<language_code> from_stored_code(std::string_view code) {
  const std::optional<language_code> language = localization::parse_language_code(code);
  // An unknown code gives an empty optional, which compares unequal to egypt and is passed on as
  // empty.
  if (language == language_code::egypt) {
    return std::nullopt;
  }
  return language;
}

}  // namespace

void title_script::start() {
  language_string = runtime().store().get_string("LANGUAGE_STRING", "");
  engine::logger::info("systemLanguage = " + device_language);
  // A code that names no language is chosen anew from the device, as at a first start; the play scene
  // logs it and stores the new choice.
  const bool known = localization::parse_language_code(language_string).has_value();
  // An unknown code is left out of this line; an empty one is still logged, as the normal first
  // start.
  if (known || language_string.empty()) {
    engine::logger::info("language_string = " + language_string);
  }

  // The device is asked only when the stored code is unknown or empty. A stored "EGYPT" is known
  // but yields no choice, so it does not fall back to the device, and show_note is not called.
  const std::optional<language_code> chosen =
      known ? from_stored_code(language_string) : localization::language_of_device(device_language);
  if (chosen) {
    show_note(*chosen);
  }

  // Both images are made transparent before the routines start, whatever alpha the scene gave
  // them.
  SetImageAlpha(Image_One, 0);
  SetImageAlpha(Image_Two, 0);
  start_routine(FadeIn(Image_One));
  start_routine(FadeIn(Image_Two));
  start_routine(load_after_delay());
}

// Title and note are set independently, so either text object may be missing.
void title_script::show_note(language_code language) {
  for (const note_row& row : notes) {
    if (row.language != language) {
      continue;
    }
    if (title_text != nullptr) {
      title_text->set_text(title);
    }
    if (trans_text != nullptr) {
      trans_text->set_text(row.note);
      // The writing system goes with the note, so a change of language at run time has to set
      // both.
      trans_text->set_script(localization::writing_system_of(language));
    }
    return;
  }
}

// This and the setters below show one fixed row each; they leave language_string and the store
// alone.
void title_script::text_korea_set() {
  show_note(language_code::korea);
}
void title_script::text_rusia_set() {
  show_note(language_code::rusia);
}
void title_script::text_english_set() {
  show_note(language_code::english);
}
void title_script::text_japan_set() {
  show_note(language_code::japan);
}
void title_script::text_china_set() {
  show_note(language_code::china);
}
void title_script::text_taiwan_set() {
  show_note(language_code::taiwan);
}
void title_script::text_germany_set() {
  show_note(language_code::germany);
}
void title_script::text_italy_set() {
  show_note(language_code::italy);
}
void title_script::text_france_set() {
  show_note(language_code::france);
}
void title_script::text_turkey_set() {
  show_note(language_code::turkey);
}
void title_script::text_indonesia_set() {
  show_note(language_code::indonesia);
}
void title_script::text_portugal_set() {
  show_note(language_code::portugal);
}
void title_script::text_spain_set() {
  show_note(language_code::spain);
}
void title_script::text_poland_set() {
  show_note(language_code::poland);
}
// Goes straight to the row, past the exception in from_stored_code, so here the Arabic note does
// appear.
void title_script::text_egypt_set() {
  show_note(language_code::egypt);
}

// Time is added before the alpha is set, so the first step already shows some of the image. With
// fade_seconds 2 and frames of 0.5 seconds the alpha runs 0.25, 0.5, 0.75, 1.
engine::routine title_script::FadeIn(engine::ui_image* image) {
  float elapsed = 0;
  while (elapsed < fade_seconds) {
    elapsed += runtime().time().delta_time();
    // The last frame usually overshoots, say 2.1 of 2 seconds, and the clamp keeps that at 1.
    SetImageAlpha(image, std::clamp(elapsed / fade_seconds, 0.0f, 1.0f));
    co_await engine::next_frame{};
  }
  // Needed when fade_seconds is 0 or less: the loop, and with it the division, is skipped and the
  // image still ends opaque.
  SetImageAlpha(image, 1);
}

void title_script::SetImageAlpha(engine::ui_image* image, float alpha) {
  if (image == nullptr) {
    return;
  }
  // The color is read back and only its alpha replaced, so the tint set in the scene survives the
  // fade.
  engine::color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

// Requests the scene by its name, so "play" has to match the name it is registered under.
void title_script::loadgame() {
  runtime().scenes().request_load("play");
}

engine::routine title_script::load_after_delay() {
  co_await engine::wait_seconds{load_delay};
  loadgame();
}
