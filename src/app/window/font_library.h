#pragma once

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/text_language.h"

namespace app {

// The Noto faces the window draws with.
enum class font_face { latin, arabic, cjk_jp, cjk_kr, cjk_sc, cjk_tc };
inline constexpr int font_face_count = 6;

// Finds the faces through fontconfig and keeps one opened font per face and pixel size.
class font_library {
 public:
  font_library() = default;
  font_library(const font_library&) = delete;
  font_library& operator=(const font_library&) = delete;
  ~font_library();

  // Looks the faces up. False when not even one can be opened.
  bool load();
  // Null when the face is missing.
  TTF_Font* font(font_face face, int pixel_size);
  bool provides(font_face face, char32_t ch);
  // The face a text in this language is drawn with first; CJK texts take their local Han forms.
  static font_face primary_face(engine::text_language language);
  // The preferred face if it has the character, else the first that does.
  font_face face_for(char32_t ch, font_face preferred);

 private:
  struct face_file {
    std::string path;
    int index = 0;
    bool found = false;
  };
  std::array<face_file, font_face_count> files_{};
  // A face's probe is opened when it is first asked about: a CJK face costs megabytes, and most
  // languages never need three of the four.
  TTF_Font* probe(font_face face);
  std::array<TTF_Font*, font_face_count> probes_{};
  std::array<bool, font_face_count> probed_{};
  // The size a probe is open at, and whether font() has handed it out (then its size stays).
  std::array<int, font_face_count> probe_pixels_{};
  std::array<bool, font_face_count> probe_lent_{};
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  FcConfig* config_ = nullptr;
};

}  // namespace app
