#pragma once

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/writing_system.h"

namespace app {

// The Noto faces the window draws with.
enum class font_face { latin, arabic, cjk_jp, cjk_kr, cjk_sc, cjk_tc };
inline constexpr int font_face_count = 6;

// Finds the faces through fontconfig and keeps a few opened fonts per face, each set to whatever size is
// asked for: an opened CJK face costs megabytes, and the layout's size searches try many sizes. The sizes
// asked for most lately keep a font of their own (a size change empties a font's glyph cache); a font left
// unused for a while is closed, and what its face was asked about stays known.
class font_library {
 public:
  font_library() = default;
  font_library(const font_library&) = delete;
  font_library& operator=(const font_library&) = delete;
  ~font_library();

  // Looks the faces up. False when not even one can be opened.
  bool load();
  // The face's font at the pixel size; null when the face is missing. The font may be set to another size
  // by the next call for its face: it is used before that.
  TTF_Font* font(font_face face, int pixel_size);
  bool provides(font_face face, char32_t ch);
  // The face a text in this language is drawn with first; CJK texts take their local Han forms.
  static font_face primary_face(engine::writing_system script);
  // The preferred face if it has the character, else the first that does.
  font_face face_for(char32_t ch, font_face preferred);
  // Called once a frame: closes the fonts no text has used for idle_frames frames.
  void end_frame();
  static constexpr int idle_frames = 600;

  // The fonts a face keeps open at most: a Latin or Arabic one costs a fraction of a CJK one.
  static int fonts_kept(font_face face);
  // Fonts open now, and the most open at once.
  int open_fonts() const;
  int most_open_fonts() const { return most_open_; }

 private:
  struct face_file {
    std::string path;
    int index = 0;
    bool found = false;
  };
  struct opened_face {
    TTF_Font* font = nullptr;
    int pixel_size = 0;
    // The count of uses at its last use, that count when end_frame last saw it grow, and that frame.
    std::uint64_t used_at = 0;
    std::uint64_t seen_used = 0;
    std::uint64_t used_in_frame = 0;
  };
  static constexpr int most_kept = 6;
  using face_fonts = std::array<opened_face, most_kept>;
  // A font of the face at the size: one open at it, else a new one while the face keeps fewer than its
  // share, else the one used least lately (its size still to be set).
  opened_face* open(font_face face, int pixel_size);
  void close(opened_face& f);

  std::array<face_file, font_face_count> files_{};
  std::array<face_fonts, font_face_count> open_{};
  // Whether a face has a character, by face and character.
  std::unordered_map<std::uint64_t, bool> provided_;
  std::uint64_t frame_ = 0;
  std::uint64_t uses_ = 0;
  int most_open_ = 0;
};

}  // namespace app
