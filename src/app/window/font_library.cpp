/*
 * Looks up one font file per face with fontconfig, opens fonts from those files on demand through
 * SDL_ttf, and picks a face for a character. load has to come first: until it fills files_, the
 * other lookups find no face. font and provides both go through open, which reuses a slot of the
 * face or fills a free one and stamps it with a running use count. end_frame reads those stamps to
 * close idle fonts, so a font pointer must not be held across it.
 */
#include "app/window/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/logger.h"

namespace app {

namespace {

// Indexed by the value of font_face, so the order here must follow the enum.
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

// TTF_CloseFont needs SDL_ttf still running, so the library has to go before TTF_Quit.
font_library::~font_library() {
  for (face_fonts& fonts : open_) {
    for (opened_face& f : fonts) {
      close(f);
    }
  }
}

bool font_library::load() {
  // A configuration of our own rather than fontconfig's process-wide one.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    engine::logger::error("Window: fontconfig could not start");
    return false;
  }
  bool any = false;
  for (int i = 0; i < font_face_count; ++i) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(families[i]));
    // fontconfig expects both substitutions on a pattern before it is matched.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &family);
      // The path is copied into a string here because file, like family, points into match, which
      // is destroyed below.
      files_[i] = {reinterpret_cast<const char*>(file), index, true};
      // fontconfig answers with its closest font when the family is missing, so a different name
      // is no failure: the substitute is used and a warning tells of it.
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
  FcConfigDestroy(config);
  // Stops at the first face that opens; the others are opened when first asked for. SDL_ttf must
  // be initialised by now.
  for (int i = 0; i < font_face_count && !any; ++i) {
    any = files_[i].found && font(static_cast<font_face>(i), probe_size) != nullptr;
  }
  if (!any) {
    engine::logger::error("Window: no font could be opened");
  }
  return any;
}

TTF_Font* font_library::font(font_face face, int pixel_size) {
  opened_face* f = open(face, pixel_size);
  if (f == nullptr) {
    return nullptr;
  }
  // open may hand back a font still at another size. The new size is noted only once it is set, so
  // a failed change is tried again on the next call.
  if (f->pixel_size != pixel_size) {
    if (TTF_SetFontSize(f->font, pixel_size) != 0) {
      engine::logger::error(std::string("Window: cannot set a font's size: ") + TTF_GetError());
      return nullptr;
    }
    f->pixel_size = pixel_size;
  }
  return f->font;
}

// No share may exceed most_kept, the length of the slot array that open walks. Together the faces
// keep at most 6 + 3 + 4 * 2 = 17 fonts.
int font_library::fonts_kept(font_face face) {
  switch (face) {
    case font_face::latin:
      return most_kept;
    case font_face::arabic:
      return 3;
    default:
      return 2;
  }
}

font_library::opened_face* font_library::open(font_face face, int pixel_size) {
  const int i = static_cast<int>(face);
  if (!files_[i].found) {
    return nullptr;
  }
  face_fonts& fonts = open_[i];
  opened_face* free = nullptr;
  opened_face* oldest = nullptr;
  for (int k = 0; k < fonts_kept(face); ++k) {
    opened_face& f = fonts[static_cast<std::size_t>(k)];
    // This test comes before the size test because a closed slot keeps its old pixel_size.
    if (f.font == nullptr) {
      free = free != nullptr ? free : &f;
    } else if (f.pixel_size == pixel_size) {
      f.used_at = ++uses_;
      return &f;
    } else if (oldest == nullptr || f.used_at < oldest->used_at) {
      oldest = &f;
    }
  }
  // Without a free slot every slot in the share holds a font, so oldest is set. With sizes 20 and
  // 30 open for a CJK face and 40 asked for, the one used longest ago comes back, still at its old
  // size.
  if (free == nullptr) {
    oldest->used_at = ++uses_;
    return oldest;
  }
  free->font = TTF_OpenFontIndex(files_[i].path.c_str(), pixel_size, files_[i].index);
  if (free->font == nullptr) {
    engine::logger::error("Window: cannot open font " + files_[i].path + ": " + TTF_GetError());
    // Gives the face up for the rest of the run, so later calls return null at once instead of
    // trying the file and logging again.
    files_[i].found = false;
    return nullptr;
  }
  free->pixel_size = pixel_size;
  free->used_at = ++uses_;
  free->used_in_frame = frame_;
  if (face == font_face::arabic) {
    TTF_SetFontScriptName(free->font, "Arab");
    TTF_SetFontDirection(free->font, TTF_DIRECTION_RTL);
  }
  most_open_ = std::max(most_open_, open_fonts());
  return free;
}

void font_library::close(opened_face& f) {
  if (f.font != nullptr) {
    TTF_CloseFont(f.font);
    f.font = nullptr;
  }
}

// A font used since the last call is stamped with the current frame. One last stamped at frame 100
// survives frame 700 (600 is not more than idle_frames) and is closed at 701.
void font_library::end_frame() {
  ++frame_;
  for (face_fonts& fonts : open_) {
    for (opened_face& f : fonts) {
      if (f.font == nullptr) {
        continue;
      }
      if (f.used_at > f.seen_used) {
        f.seen_used = f.used_at;
        f.used_in_frame = frame_;
      } else if (frame_ - f.used_in_frame > idle_frames) {
        close(f);
      }
    }
  }
}

int font_library::open_fonts() const {
  int n = 0;
  for (const face_fonts& fonts : open_) {
    n += static_cast<int>(
        std::count_if(fonts.begin(), fonts.end(), [](const opened_face& f) { return f.font != nullptr; }));
  }
  return n;
}

// May open a font at the probe size but does not resize one already open, so a pointer from font
// keeps its size across this call. Answers are cached, refusals included.
bool font_library::provides(font_face face, char32_t ch) {
  // The face fills the upper 32 bits and the character the lower, so keys cannot clash: Arabic (1)
  // with U+0627 gives 0x100000627.
  const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | ch;
  if (const auto it = provided_.find(key); it != provided_.end()) {
    return it->second;
  }
  // Whether a face has a glyph does not depend on its size.
  const opened_face* opened = open(face, probe_size);
  const bool has = opened != nullptr && TTF_GlyphIsProvided32(opened->font, ch) != 0;
  // A face that cannot be opened may be found again on the next run, not in this one.
  provided_.emplace(key, has);
  return has;
}

font_face font_library::primary_face(engine::writing_system script) {
  switch (script) {
    case engine::writing_system::korean:
      return font_face::cjk_kr;
    case engine::writing_system::japanese:
      return font_face::cjk_jp;
    case engine::writing_system::simplified_chinese:
      return font_face::cjk_sc;
    case engine::writing_system::traditional_chinese:
      return font_face::cjk_tc;
    case engine::writing_system::arabic:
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
  // No face has the character; the caller still gets a face to draw with.
  return preferred;
}

}  // namespace app
