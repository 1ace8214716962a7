#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "localization/language_code.h"

namespace engine {
class ui_image;
class ui_text;
}  // namespace engine

// The title scene: picks a one-line note in the player's language (the stored code, else the device's
// language), fades its two images in and loads the play scene by itself after 1.5 seconds. It reads the
// stored language but never writes it.
class title_script : public engine::behaviour {
 public:
  static constexpr double load_delay = 1.5;
  static constexpr float fade_seconds = 2;
  static constexpr std::string_view title = "TAVELMOOR";

  // The stored code as read at start; empty when none is stored.
  std::string language_string;
  // The language name the platform reports ("Korean", "ChineseTraditional", ...).
  std::string device_language;

  engine::ui_text* title_text = nullptr;
  engine::ui_text* trans_text = nullptr;
  engine::ui_image* Image_One = nullptr;
  engine::ui_image* Image_Two = nullptr;

  void start() override;

  void text_korea_set();
  void text_rusia_set();
  void text_english_set();
  void text_japan_set();
  void text_china_set();
  void text_taiwan_set();
  void text_germany_set();
  void text_italy_set();
  void text_france_set();
  void text_turkey_set();
  void text_indonesia_set();
  void text_portugal_set();
  void text_spain_set();
  void text_poland_set();
  void text_egypt_set();

  engine::routine FadeIn(engine::ui_image* image);
  static void SetImageAlpha(engine::ui_image* image, float alpha);
  void loadgame();

 private:
  void show_note(localization::language_code language);
  engine::routine load_after_delay();
};
