#include "app/window/font_library.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

#include "engine/logger.h"

namespace app {

namespace {

constexpr std::array<const char*, font_face_count> families = {
    "Noto Sans",        "Noto Sans Arabic", "Noto Sans CJK JP",
    "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC",
};

// The order faces are tried in when the preferred one lacks a character.
constexpr std::array<font_face, font_face_count> fallback_order = {
    font_face::latin,  font_face::cjk_jp, font_face::cjk_sc,
    font_face::cjk_tc, font_face::cjk_kr, font_face::arabic,
};

constexpr int probe_size = 16;

bool is_hangul(char32_t ch) {
  return (ch >= 0x1100 && ch <= 0x11FF) || (ch >= 0x3130 && ch <= 0x318F) || (ch >= 0xA960 && ch <= 0xA97F) ||
         (ch >= 0xAC00 && ch <= 0xD7FF);
}

}  // namespace

font_library::~font_library() {
  for (auto& [key, font] : fonts_) {
    TTF_CloseFont(font);
  }
  if (config_ != nullptr) {
    FcConfigDestroy(config_);
  }
}

bool font_library::load() {
  // A configuration of our own, freed with the library, rather than fontconfig's process-wide one.
  config_ = FcInitLoadConfigAndFonts();
  if (config_ == nullptr) {
    engine::logger::error("Window: fontconfig could not start");
    return false;
  }
  bool any = false;
  for (int i = 0; i < font_face_count; ++i) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(families[i]));
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &family);
      files_[i] = {reinterpret_cast<const char*>(file), index, true};
      if (family == nullptr || std::strcmp(reinterpret_cast<const char*>(family), families[i]) != 0) {
        engine::logger::warning(std::string("Window: font ") + families[i] + " not installed, using " +
                                (family != nullptr ? reinterpret_cast<const char*>(family) : "another"));
      }
    }
    if (match != nullptr) {
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  // Only the file names are kept: fontconfig's caches go before any font is opened.
  FcConfigDestroy(config_);
  config_ = nullptr;
  for (int i = 0; i < font_face_count && !any; ++i) {
    any = files_[i].found && probe(static_cast<font_face>(i)) != nullptr;
  }
  if (!any) {
    engine::logger::error("Window: no font could be opened");
  }
  return any;
}

TTF_Font* font_library::font(font_face face, int pixel_size) {
  const int f = static_cast<int>(face);
  if (!files_[f].found) {
    return nullptr;
  }
  const auto key = std::make_pair(f, pixel_size);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    probe_lent_[f] = probe_lent_[f] || it->second == probes_[f];
    return it->second;
  }
  if (probes_[f] != nullptr && !probe_lent_[f] && TTF_SetFontSize(probes_[f], pixel_size) == 0) {
    // A probe that no text has drawn with yet becomes this size's font: a CJK face costs megabytes an
    // instance, and the glyph test does not depend on the size.
    fonts_.erase(std::make_pair(f, probe_pixels_[f]));
    probe_pixels_[f] = pixel_size;
    probe_lent_[f] = true;
    fonts_.emplace(key, probes_[f]);
    return probes_[f];
  }
  TTF_Font* opened = TTF_OpenFontIndex(files_[f].path.c_str(), pixel_size, files_[f].index);
  if (opened == nullptr) {
    engine::logger::error("Window: cannot open font " + files_[f].path + ": " + TTF_GetError());
    files_[f].found = false;
    return nullptr;
  }
  if (face == font_face::arabic) {
    TTF_SetFontScriptName(opened, "Arab");
    TTF_SetFontDirection(opened, TTF_DIRECTION_RTL);
  }
  fonts_.emplace(key, opened);
  return opened;
}

TTF_Font* font_library::probe(font_face face) {
  const int f = static_cast<int>(face);
  if (!probed_[f]) {
    probed_[f] = true;
    // A text may already draw at the probe's size; that font then keeps its size.
    probe_lent_[f] = fonts_.contains(std::make_pair(f, probe_size));
    probes_[f] = font(face, probe_size);
    probe_pixels_[f] = probe_size;
  }
  return probes_[f];
}

bool font_library::provides(font_face face, char32_t ch) {
  TTF_Font* opened = probe(face);
  return opened != nullptr && TTF_GlyphIsProvided32(opened, ch) != 0;
}

font_face font_library::primary_face(engine::text_language language) {
  switch (language) {
    case engine::text_language::KOREA:
      return font_face::cjk_kr;
    case engine::text_language::JAPAN:
      return font_face::cjk_jp;
    case engine::text_language::CHINA:
      return font_face::cjk_sc;
    case engine::text_language::TAIWAN:
      return font_face::cjk_tc;
    case engine::text_language::EGYPT:
      return font_face::arabic;
    default:
      return font_face::latin;
  }
}

font_face font_library::face_for(char32_t ch, font_face preferred) {
  if (provides(preferred, ch)) {
    return preferred;
  }
  // Every CJK face holds the same Hangul; taking the Korean one keeps a Korean game's texts in one face
  // instead of opening the Japanese one at every size as well.
  if (is_hangul(ch) && provides(font_face::cjk_kr, ch)) {
    return font_face::cjk_kr;
  }
  for (font_face f : fallback_order) {
    if (provides(f, ch)) {
      return f;
    }
  }
  return preferred;
}

}  // namespace app
