#include "app/window/text_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/rich_text.h"

namespace app {

namespace {

constexpr int base_size_mark = -1;  // runs in the base size, which best fit may change
constexpr int largest_pixel_size = 300;

struct decoded {
  char32_t cp = 0;
  std::size_t length = 1;
};

// One UTF-8 character at text[i]; a broken sequence reads as one replacement character per byte.
decoded decode(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    return {b0, 1};
  }
  std::size_t length = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    return {0xFFFD, 1};
  }
  if (i + length > text.size()) {
    return {0xFFFD, 1};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return {0xFFFD, 1};
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, length};
}

enum class char_class { ltr, rtl, number, neutral, mark };

bool arabic_digit(char32_t c) {
  return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

char_class classify(char32_t c) {
  if ((c >= '0' && c <= '9') || arabic_digit(c)) {
    return char_class::number;
  }
  if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
      (c >= 0xFE20 && c <= 0xFE2F)) {
    return char_class::mark;
  }
  if (c >= 0x066A && c <= 0x066C) {  // Arabic per cent and number separators
    return char_class::neutral;
  }
  if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
    return char_class::rtl;
  }
  if (c < 0x80) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter ? char_class::ltr : char_class::neutral;
  }
  if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0x00A0) {
    return char_class::neutral;
  }
  return char_class::ltr;
}

// Scripts written without spaces: a line may break before or after any of their characters.
bool breaks_anywhere(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Closing marks that must not start a line.
bool no_break_before(char32_t c) {
  constexpr std::u32string_view closing =
      U"、。，．！？）」』】〉》〕ー・：；ゃゅょっぁぃぅぇぉャュョッァィゥェォ,.!?:;)";
  return closing.find(c) != std::u32string_view::npos;
}

bool is_space(char32_t c) {
  return c == ' ' || c == 0x3000 || c == 0x00A0 || c == '\t';
}

// Text in one colour, size, face and direction, in reading order.
struct segment {
  std::string text;
  engine::color color;
  int size = 0;
  font_face face = font_face::latin;
  bool rtl = false;
  bool ends_in_number = false;
};

using paragraph = std::vector<segment>;

// Cuts a paragraph's runs into segments, resolving the direction of blanks and punctuation from their
// neighbours: they join the text around them when both sides agree, else take the paragraph's direction.
class segmenter {
 public:
  segmenter(paragraph& out, font_library& fonts, font_face primary, bool paragraph_rtl)
      : out_(out), fonts_(fonts), primary_(primary), rtl_(paragraph_rtl) {}

  void begin_run(engine::color color, int size) {
    flush_pending();
    color_ = color;
    size_ = size;
    own_ = false;
  }

  void add(char32_t c, std::string_view bytes) {
    switch (classify(c)) {
      case char_class::neutral:
        if (own_ && pending_.empty() && current().ends_in_number && (c == '%' || c == 0x066A)) {
          // 50% reads as one number, left to right, even when the sign needs another face.
          if (fonts_.provides(current().face, c)) {
            current().text.append(bytes);
          } else {
            out_.push_back(
                {std::string(bytes), color_, size_, fonts_.face_for(c, font_face::arabic), false, false});
          }
          return;
        }
        pending_.append(bytes);
        return;
      case char_class::mark:
        if (own_) {
          current().text += pending_;
          pending_.clear();
          current().text.append(bytes);
          return;
        }
        pending_.append(bytes);
        return;
      case char_class::rtl:
        strong(bytes, fonts_.face_for(c, font_face::arabic), true, false);
        return;
      case char_class::number:
        strong(bytes, fonts_.face_for(c, own_ && !current().rtl ? current().face : primary_for(c)), false,
               true);
        return;
      case char_class::ltr:
        strong(bytes, fonts_.face_for(c, primary_for(c)), false, false);
        return;
    }
  }

  void end() { flush_pending(); }

 private:
  segment& current() { return out_.back(); }

  font_face primary_for(char32_t) const {
    return primary_ == font_face::arabic ? font_face::latin : primary_;
  }

  void strong(std::string_view bytes, font_face face, bool rtl, bool number) {
    if (own_ && current().face == face && current().rtl == rtl) {
      current().text += pending_;
      pending_.clear();
      current().text.append(bytes);
      current().ends_in_number = number;
      return;
    }
    // A sign right before a number belongs to it (+10%).
    std::string sign;
    if (number && !pending_.empty() && (pending_.back() == '+' || pending_.back() == '-')) {
      sign = pending_.back();
      pending_.pop_back();
    }
    flush_pending();
    out_.push_back({sign + std::string(bytes), color_, size_, face, rtl, number});
    own_ = true;
  }

  void flush_pending() {
    if (pending_.empty()) {
      return;
    }
    if (own_ && current().rtl == rtl_) {
      current().text += pending_;
    } else {
      font_face face = rtl_ ? font_face::arabic : primary_;
      for (std::size_t i = 0; i < pending_.size();) {
        const decoded d = decode(pending_, i);
        if (!fonts_.provides(face, d.cp)) {
          face = fonts_.face_for(d.cp, face);
        }
        i += d.length;
      }
      out_.push_back({pending_, color_, size_, face, rtl_, false});
      own_ = true;
    }
    pending_.clear();
  }

  paragraph& out_;
  font_library& fonts_;
  font_face primary_;
  bool rtl_;
  engine::color color_;
  int size_ = 0;
  bool own_ = false;  // out_.back() was made in this run
  std::string pending_;
};

// A chunk of a segment between two break chances.
struct token {
  std::size_t segment = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool break_after = false;
  int width = 0;
  int trimmed_width = 0;  // without its trailing blanks
};

std::vector<token> tokenize(const paragraph& p) {
  std::vector<token> tokens;
  for (std::size_t s = 0; s < p.size(); ++s) {
    const std::string& text = p[s].text;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      const decoded d = decode(text, i);
      const std::size_t next = i + d.length;
      bool cut = false;
      if (is_space(d.cp)) {
        cut = next >= text.size() || !is_space(decode(text, next).cp);
      } else if (next < text.size()) {
        const char32_t after = decode(text, next).cp;
        cut = (breaks_anywhere(d.cp) || breaks_anywhere(after)) && !no_break_before(after) &&
              !is_space(after) && classify(after) != char_class::mark;
      }
      if (cut) {
        tokens.push_back({s, begin, next, true});
        begin = next;
      }
      i = next;
    }
    if (begin < text.size()) {
      tokens.push_back({s, begin, text.size(), false});
    }
  }
  if (!tokens.empty()) {
    tokens.back().break_after = true;
  }
  return tokens;
}

int pixels(int size, float pixels_per_unit) {
  const long px = std::lround(static_cast<float>(size) * pixels_per_unit);
  return static_cast<int>(std::clamp(px, 1L, static_cast<long>(largest_pixel_size)));
}

int text_width(TTF_Font* font, bool rtl, const std::string& text) {
  if (font == nullptr || text.empty()) {
    return 0;
  }
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0;
  int h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

std::string trim_trailing_blanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.pop_back();
  }
  return text;
}

struct line_chunk {
  std::size_t segment = 0;
  std::string text;
  int width = 0;
};

struct line {
  std::size_t paragraph = 0;
  std::vector<line_chunk> chunks;
  int width = 0;
  int height = 0;
  int ascent = 0;
};

struct layout {
  std::vector<line> lines;
  int width = 0;
  int height = 0;
};

// The runs resolved into segments: one entry per paragraph ("\n" separated).
struct shaped_text {
  std::vector<paragraph> paragraphs;
  std::vector<bool> rtl;
};

shaped_text segment_text(const std::vector<engine::text_run>& runs, font_library& fonts,
                         engine::text_language language) {
  shaped_text out;
  const font_face primary = font_library::primary_face(language);
  // Split the runs at line breaks first, so each paragraph decides its own direction.
  std::vector<std::vector<engine::text_run>> lines(1);
  for (const engine::text_run& run : runs) {
    std::size_t start = 0;
    while (true) {
      const std::size_t nl = run.text.find('\n', start);
      const std::size_t end = nl == std::string::npos ? run.text.size() : nl;
      if (end > start) {
        lines.back().push_back({run.text.substr(start, end - start), run.color, run.size});
      }
      if (nl == std::string::npos) {
        break;
      }
      lines.emplace_back();
      start = nl + 1;
    }
  }
  for (const auto& line_runs : lines) {
    bool rtl = language == engine::text_language::EGYPT;
    if (!rtl) {
      for (const auto& run : line_runs) {
        bool decided = false;
        for (std::size_t i = 0; i < run.text.size() && !decided;) {
          const decoded d = decode(run.text, i);
          const char_class k = classify(d.cp);
          if (k == char_class::rtl || k == char_class::ltr) {
            rtl = k == char_class::rtl;
            decided = true;
          }
          i += d.length;
        }
        if (decided) {
          break;
        }
      }
    }
    paragraph p;
    segmenter cut(p, fonts, primary, rtl);
    for (const auto& run : line_runs) {
      cut.begin_run(run.color, run.size);
      for (std::size_t i = 0; i < run.text.size();) {
        const decoded d = decode(run.text, i);
        cut.add(d.cp, std::string_view(run.text).substr(i, d.length));
        i += d.length;
      }
    }
    cut.end();
    out.paragraphs.push_back(std::move(p));
    out.rtl.push_back(rtl);
  }
  return out;
}

int segment_pixels(const segment& s, int base, float ppu) {
  return pixels(s.size == base_size_mark ? base : s.size, ppu);
}

layout lay_out(const shaped_text& text, font_library& fonts, font_face primary, int base, float ppu,
               int max_width) {
  layout out;
  TTF_Font* primary_font = fonts.font(primary, pixels(base, ppu));
  if (primary_font == nullptr) {
    primary_font = fonts.font(font_face::latin, pixels(base, ppu));
  }
  const int empty_height = primary_font != nullptr ? TTF_FontLineSkip(primary_font) : pixels(base, ppu);
  const int empty_ascent = primary_font != nullptr ? TTF_FontAscent(primary_font) : pixels(base, ppu);

  for (std::size_t pi = 0; pi < text.paragraphs.size(); ++pi) {
    const paragraph& p = text.paragraphs[pi];
    std::vector<token> tokens = tokenize(p);
    for (token& t : tokens) {
      const segment& s = p[t.segment];
      TTF_Font* font = fonts.font(s.face, segment_pixels(s, base, ppu));
      const std::string chunk = s.text.substr(t.begin, t.end - t.begin);
      t.width = text_width(font, s.rtl, chunk);
      const std::string trimmed = trim_trailing_blanks(chunk);
      t.trimmed_width = trimmed.size() == chunk.size() ? t.width : text_width(font, s.rtl, trimmed);
    }
    // Words: tokens glued together up to a break chance.
    std::vector<line> lines(1);
    std::vector<std::vector<const token*>> line_tokens(1);
    int line_width = 0;
    std::size_t w = 0;
    while (w < tokens.size()) {
      std::size_t end = w;
      int word_width = 0;
      int word_trimmed = 0;
      while (true) {
        word_trimmed = word_width + tokens[end].trimmed_width;
        word_width += tokens[end].width;
        if (tokens[end].break_after) {
          break;
        }
        ++end;
      }
      if (max_width > 0 && !line_tokens.back().empty() && line_width + word_trimmed > max_width) {
        lines.emplace_back();
        line_tokens.emplace_back();
        line_width = 0;
      }
      for (std::size_t k = w; k <= end; ++k) {
        line_tokens.back().push_back(&tokens[k]);
      }
      line_width += word_width;
      w = end + 1;
    }
    for (std::size_t li = 0; li < lines.size(); ++li) {
      line& l = lines[li];
      l.paragraph = pi;
      const bool wrapped = li + 1 < lines.size();
      for (const token* t : line_tokens[li]) {
        if (!l.chunks.empty() && l.chunks.back().segment == t->segment) {
          l.chunks.back().text += p[t->segment].text.substr(t->begin, t->end - t->begin);
        } else {
          l.chunks.push_back({t->segment, p[t->segment].text.substr(t->begin, t->end - t->begin), 0});
        }
      }
      if (wrapped && !l.chunks.empty()) {
        l.chunks.back().text = trim_trailing_blanks(l.chunks.back().text);
      }
      l.height = 0;
      l.ascent = 0;
      for (line_chunk& chunk : l.chunks) {
        const segment& s = p[chunk.segment];
        TTF_Font* font = fonts.font(s.face, segment_pixels(s, base, ppu));
        chunk.width = text_width(font, s.rtl, chunk.text);
        l.width += chunk.width;
        if (font != nullptr) {
          l.height = std::max(l.height, TTF_FontLineSkip(font));
          l.ascent = std::max(l.ascent, TTF_FontAscent(font));
        }
      }
      if (l.chunks.empty()) {
        l.height = empty_height;
        l.ascent = empty_ascent;
      }
      out.width = std::max(out.width, l.width);
      out.height += l.height;
      out.lines.push_back(std::move(l));
    }
  }
  return out;
}

// Whether every line fits the width (a word longer than the line does not) and the lines the height.
bool fits(const layout& l, int max_width, int max_height) {
  if (l.height > max_height) {
    return false;
  }
  return std::all_of(l.lines.begin(), l.lines.end(), [&](const line& ln) { return ln.width <= max_width; });
}

// Chunks in the order they appear from left to right.
std::vector<std::size_t> visual_order(const line& l, const paragraph& p, bool paragraph_rtl) {
  std::vector<std::size_t> order(l.chunks.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  auto rtl_of = [&](std::size_t i) { return p[l.chunks[i].segment].rtl; };
  if (paragraph_rtl) {
    std::reverse(order.begin(), order.end());
  }
  // Reverse each stretch that runs against the paragraph back into its own order.
  for (std::size_t i = 0; i < order.size();) {
    if (rtl_of(order[i]) == paragraph_rtl) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < order.size() && rtl_of(order[j]) != paragraph_rtl) {
      ++j;
    }
    std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
    i = j;
  }
  return order;
}

SDL_Color to_sdl(engine::color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

text_painter::~text_painter() {
  for (auto& [key, p] : texts_) {
    free_chunks(p.chunks);
  }
  for (auto& [key, l] : labels_) {
    SDL_DestroyTexture(l.texture);
  }
}

void text_painter::free_chunks(std::vector<chunk>& chunks) {
  for (chunk& p : chunks) {
    SDL_DestroyTexture(p.texture);
  }
  chunks.clear();
}

namespace {

shaped_text shape(const std::string& text, engine::color color, bool rich, engine::text_language language,
                  font_library& fonts) {
  std::vector<engine::text_run> runs;
  if (rich) {
    runs = engine::rich_text(text, color, base_size_mark).runs();
  } else {
    runs.push_back({text, color, base_size_mark});
  }
  return segment_text(runs, fonts, language);
}

// What the layout of a text in its box depends on.
struct fit_box {
  engine::text_language language;
  int font_size;
  bool best_fit;
  int best_fit_min;
  int best_fit_max;
  float pixels_per_unit;
  int w;
  int h;
};

// Taken from a painter's snapshot of the text.
template <typename Snapshot>
fit_box fit_of(const Snapshot& s) {
  return {s.language,     s.font_size,       s.best_fit, s.best_fit_min,
          s.best_fit_max, s.pixels_per_unit, s.box_w,    s.box_h};
}

// The lines as they are drawn: at the text's size, or the largest best fit that fits the box.
layout fitted(const shaped_text& shaped, font_library& fonts, const fit_box& s, int& base) {
  const font_face primary = font_library::primary_face(s.language);
  base = s.font_size;
  if (s.best_fit) {
    int low = std::max(1, std::min(s.best_fit_min, s.best_fit_max));
    int high = std::max(low, s.best_fit_max);
    base = low;
    while (low <= high) {
      const int mid = (low + high) / 2;
      if (fits(lay_out(shaped, fonts, primary, mid, s.pixels_per_unit, s.w), s.w, s.h)) {
        base = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
  }
  return lay_out(shaped, fonts, primary, base, s.pixels_per_unit, s.w);
}

}  // namespace

std::vector<text_painter::chunk> text_painter::paint(const snapshot& s) {
  std::vector<chunk> out;
  const shaped_text shaped = shape(s.text, s.color, s.rich, s.language, fonts_);
  int base = 0;
  const layout l = fitted(shaped, fonts_, fit_of(s), base);

  const auto align = static_cast<int>(s.alignment);
  const int column = align % 3;  // left, centre, right
  const int row = align / 3;     // upper, middle, lower
  int y = row == 0 ? 0 : row == 1 ? (s.box_h - l.height) / 2 : s.box_h - l.height;
  for (const line& ln : l.lines) {
    const paragraph& p = shaped.paragraphs[ln.paragraph];
    // A right-to-left paragraph starts at the right edge: its sides are the other way round.
    const int side = shaped.rtl[ln.paragraph] ? 2 - column : column;
    int x = side == 0 ? 0 : side == 1 ? (s.box_w - ln.width) / 2 : s.box_w - ln.width;
    for (std::size_t i : visual_order(ln, p, shaped.rtl[ln.paragraph])) {
      const line_chunk& lp = ln.chunks[i];
      const segment& seg = p[lp.segment];
      TTF_Font* font = fonts_.font(seg.face, segment_pixels(seg, base, s.pixels_per_unit));
      if (font != nullptr && !trim_trailing_blanks(lp.text).empty()) {
        TTF_SetFontDirection(font, seg.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lp.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface != nullptr) {
          SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
          if (texture != nullptr) {
            const int top = y + ln.ascent - TTF_FontAscent(font);
            out.push_back({texture, SDL_Rect{x, top, surface->w, surface->h}, to_sdl(seg.color)});
          }
          SDL_FreeSurface(surface);
        }
      }
      x += lp.width;
    }
    y += ln.height;
  }
  return out;
}

text_painter::snapshot text_painter::snap(const engine::ui_text& text, const engine::screen_rect& box,
                                          float pixels_per_unit) const {
  return snapshot{text.text(),
                  text.color(),
                  text.font_size(),
                  text.best_fit(),
                  text.best_fit_max_size(),
                  text.best_fit_min_size(),
                  text.alignment(),
                  text.supports_rich_text(),
                  text.language(),
                  static_cast<int>(std::lround(box.w * output_scale_)),
                  static_cast<int>(std::lround(box.h * output_scale_)),
                  std::fabs(pixels_per_unit) * output_scale_};
}

engine::vec2 text_painter::measure(const engine::ui_text& text, const engine::screen_rect& box,
                                   float pixels_per_unit) {
  const snapshot s = snap(text, box, pixels_per_unit);
  int base = 0;
  const layout l = fitted(shape(s.text, s.color, s.rich, s.language, fonts_), fonts_, fit_of(s), base);
  return {static_cast<float>(l.width) / output_scale_, static_cast<float>(l.height) / output_scale_};
}

void text_painter::draw(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit) {
  snapshot s = snap(text, box, pixels_per_unit);
  painted& entry = texts_[&text];
  if (!(entry.source == s) || (entry.chunks.empty() && !s.text.empty())) {
    free_chunks(entry.chunks);
    entry.source = std::move(s);
    entry.chunks = paint(entry.source);
  }
  entry.used = true;
  const float alpha = std::clamp(text.color().a, 0.0f, 1.0f);
  for (const chunk& p : entry.chunks) {
    SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
    SDL_SetTextureAlphaMod(p.texture, static_cast<Uint8>(std::lround(alpha * p.color.a)));
    const SDL_FRect dst{box.x + static_cast<float>(p.place.x) / output_scale_,
                        box.y + static_cast<float>(p.place.y) / output_scale_,
                        static_cast<float>(p.place.w) / output_scale_,
                        static_cast<float>(p.place.h) / output_scale_};
    SDL_RenderCopyF(&renderer_, p.texture, nullptr, &dst);
  }
}

void text_painter::draw_label(const std::string& text, float x, float y, float max_width, int pixel_size,
                              SDL_Color color) {
  if (text.empty() || max_width < 4) {
    return;
  }
  pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixel_size) * output_scale_)));
  max_width *= output_scale_;
  const std::string key = std::to_string(pixel_size) + '\x1f' + text;
  label& entry = labels_[key];
  if (entry.texture == nullptr) {
    font_face face = font_face::latin;
    for (std::size_t i = 0; i < text.size();) {
      const decoded d = decode(text, i);
      face = fonts_.face_for(d.cp, face);
      i += d.length;
    }
    TTF_Font* font = fonts_.font(face, pixel_size);
    if (font == nullptr) {
      return;
    }
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
      return;
    }
    entry.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) {
      return;
    }
  }
  entry.used = true;
  SDL_SetTextureColorMod(entry.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(entry.texture, color.a);
  const int w = std::min(entry.w, static_cast<int>(max_width));
  const SDL_Rect src{0, 0, w, entry.h};
  const SDL_FRect dst{x, y, static_cast<float>(w) / output_scale_,
                      static_cast<float>(entry.h) / output_scale_};
  SDL_RenderCopyF(&renderer_, entry.texture, &src, &dst);
}

void text_painter::set_output_scale(float scale) {
  output_scale_ = scale > 0 && std::isfinite(scale) ? scale : 1.0f;
}

void text_painter::end_frame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.used) {
      free_chunks(it->second.chunks);
      it = texts_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture);
      it = labels_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace app
