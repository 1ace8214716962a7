#include "core/title_script.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

using engine::text_language;

struct note_row {
  text_language language;
  std::string_view note;
};

constexpr std::array<note_row, 15> notes{{
    {text_language::KOREA, "로딩 중입니다. 잠시만 기다려주세요! "},
    {text_language::RUSIA, "Спасибо нашему переводчику за русский перевод!"},
    {text_language::ENGLISH,
     "I'm sorry! Translation is not perfect.\nI will do my best for a good translation."},
    {text_language::JAPAN,
     "申し訳ありません！翻訳が完璧ではない。\n[Option]で言語を変更することが可能です。"},
    {text_language::CHINA, "对不起！ 翻译不完美。\n您可以在[选项]中更改语言。"},
    {text_language::TAIWAN, "對不起！ 翻譯不完美。\n您可以在[選項]中更改語言。"},
    {text_language::GERMANY,
     "Entschuldigung !! Übersetzung ist nicht perfekt.\nSie können die Sprache in [Option] ändern."},
    {text_language::ITALY,
     "Mi dispiace! La traduzione non è perfetta\nÈ possibile modificare la lingua in [Opzione]."},
    {text_language::FRANCE,
     "Désolé! La traduction n'est pas parfaite.\nVous pouvez changer la langue dans [Option]."},
    {text_language::TURKEY, "Üzgünüm ! Çeviri mükemmel değildir.\nDili [Seçenek] 'de değiştirebilirsiniz."},
    {text_language::INDONESIA,
     "Maaf ! Terjemahannya tidak sempurna.\nAnda dapat mengubah bahasa dalam [Pilihan]."},
    {text_language::PORTUGAL,
     "Desculpe ! A tradução não é perfeita.\nVocê pode alterar o idioma em [Option]."},
    {text_language::SPAIN, "Lo siento! La traducción no es perfecta\nPuede cambiar el idioma en [Opción]."},
    {text_language::POLAND, "Przepraszam! Tłumaczenie nie jest doskonałe.\nMożesz zmienić język w [Opcja]."},
    {text_language::EGYPT, "آسف !! الترجمة ليست مثالية.\nسأحاول جاهدا للحصول على ترجمة جيدة."},
}};

struct device_row {
  std::string_view device_name;
  text_language language;
};

// Device languages with a note; Arabic has none on this screen.
constexpr std::array<device_row, 14> device_languages{{
    {"Korean", text_language::KOREA},
    {"Russian", text_language::RUSIA},
    {"English", text_language::ENGLISH},
    {"Japanese", text_language::JAPAN},
    {"ChineseSimplified", text_language::CHINA},
    {"ChineseTraditional", text_language::TAIWAN},
    {"German", text_language::GERMANY},
    {"Italian", text_language::ITALY},
    {"French", text_language::FRANCE},
    {"Turkish", text_language::TURKEY},
    {"Indonesian", text_language::INDONESIA},
    {"Portuguese", text_language::PORTUGAL},
    {"Spanish", text_language::SPAIN},
    {"Polish", text_language::POLAND},
}};

std::optional<text_language> from_device(std::string_view name) {
  for (const device_row& row : device_languages) {
    if (row.device_name == name) {
      return row.language;
    }
  }
  return std::nullopt;
}

// A stored code picks its note, except "EGYPT", which leaves the scene's own texts.
std::optional<text_language> from_stored_code(std::string_view code) {
  const std::optional<text_language> language = engine::language_from_code(code);
  if (language == text_language::EGYPT) {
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
  const bool known = engine::language_from_code(language_string).has_value();
  if (known || language_string.empty()) {
    engine::logger::info("language_string = " + language_string);
  }

  const std::optional<text_language> chosen =
      known ? from_stored_code(language_string) : from_device(device_language);
  if (chosen) {
    show_note(*chosen);
  }

  SetImageAlpha(Image_One, 0);
  SetImageAlpha(Image_Two, 0);
  start_routine(FadeIn(Image_One));
  start_routine(FadeIn(Image_Two));
  start_routine(load_after_delay());
}

void title_script::show_note(text_language language) {
  for (const note_row& row : notes) {
    if (row.language != language) {
      continue;
    }
    if (title_text != nullptr) {
      title_text->set_text(title);
    }
    if (trans_text != nullptr) {
      trans_text->set_text(row.note);
      trans_text->set_language(language);
    }
    return;
  }
}

void title_script::text_korea_set() {
  show_note(text_language::KOREA);
}
void title_script::text_rusia_set() {
  show_note(text_language::RUSIA);
}
void title_script::text_english_set() {
  show_note(text_language::ENGLISH);
}
void title_script::text_japan_set() {
  show_note(text_language::JAPAN);
}
void title_script::text_china_set() {
  show_note(text_language::CHINA);
}
void title_script::text_taiwan_set() {
  show_note(text_language::TAIWAN);
}
void title_script::text_germany_set() {
  show_note(text_language::GERMANY);
}
void title_script::text_italy_set() {
  show_note(text_language::ITALY);
}
void title_script::text_france_set() {
  show_note(text_language::FRANCE);
}
void title_script::text_turkey_set() {
  show_note(text_language::TURKEY);
}
void title_script::text_indonesia_set() {
  show_note(text_language::INDONESIA);
}
void title_script::text_portugal_set() {
  show_note(text_language::PORTUGAL);
}
void title_script::text_spain_set() {
  show_note(text_language::SPAIN);
}
void title_script::text_poland_set() {
  show_note(text_language::POLAND);
}
void title_script::text_egypt_set() {
  show_note(text_language::EGYPT);
}

engine::routine title_script::FadeIn(engine::ui_image* image) {
  float elapsed = 0;
  while (elapsed < fade_seconds) {
    elapsed += runtime().time().delta_time();
    SetImageAlpha(image, std::clamp(elapsed / fade_seconds, 0.0f, 1.0f));
    co_await engine::next_frame{};
  }
  SetImageAlpha(image, 1);
}

void title_script::SetImageAlpha(engine::ui_image* image, float alpha) {
  if (image == nullptr) {
    return;
  }
  engine::color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

void title_script::loadgame() {
  runtime().scenes().request_load("play");
}

engine::routine title_script::load_after_delay() {
  co_await engine::wait_seconds{load_delay};
  loadgame();
}
