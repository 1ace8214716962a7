/*
 * Turns a text, its style and its box into runs placed in output pixels, relative to the box's top
 * left corner. The text is first cut into paragraphs and segments, each segment with one face and
 * one bidirectional level; this does not depend on the size, so it is done once. The wrapping step
 * then works on those segments and is repeated for each base size tried, until one fits or the
 * lower limit is reached. The chosen lines are aligned in the box and their chunks put into
 * left-to-right order. Measuring sets the writing direction on the font object itself, so it is
 * set again before each measurement.
 */
#include "app/window/text_layout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/rich_text.h"

namespace app {

namespace {

constexpr int base_size_mark = -1;  // runs in the base size, which best fit may change
constexpr int largest_pixel_size = 300;

struct decoded {
  // The length is at least 1, also for a broken byte, so a loop that steps by it comes to an end.
  char32_t cp = 0;
  std::size_t length = 1;
};

// One UTF-8 character at text[i]; a broken sequence reads as one replacement character per byte.
decoded decode(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  // The index must lie inside the text: this byte is read without a check.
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
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + length > text.size()) {
    return {0xFFFD, 1};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return {0xFFFD, 1};
    }
    // Each following byte adds six bits: E3 81 82 starts as 3, becomes 0xC1 and ends as 0x3042.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, length};
}

bool is_mark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F);
}

// Scripts written without spaces: a line may break before or after any of their characters.
bool breaks_anywhere(char32_t c) {
  // Kana, CJK ideographs, full-width forms and CJK punctuation. Hangul syllables are left out, so
  // Korean breaks at its spaces.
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
  // More than trim_trailing_blanks removes: a no-break or ideographic space at the end of a line
  // keeps its width.
  return c == ' ' || c == 0x3000 || c == 0x00A0 || c == '\t';
}

// Controls and format characters the shaper hides rather than draws.
bool drawn(char32_t c) {
  // Lets missing_glyphs pass over zero-width characters, bidirectional controls and variation
  // selectors, which need no picture in a font.
  return c >= 0x20 && c != 0x7F && !(c >= 0x200B && c <= 0x200F) && !(c >= 0x202A && c <= 0x202E) &&
         !(c >= 0x2066 && c <= 0x2069) && c != 0xFEFF && !(c >= 0xFE00 && c <= 0xFE0F);
}

// Text in one colour, size, face and bidirectional level, in reading order.
struct segment {
  std::string text;
  engine::color color;
  // Either base_size_mark or a size of the run's own, before scaling to pixels.
  int size = 0;
  font_face face = font_face::latin;
  // Odd levels run right to left, even ones left to right; visual_order sorts by this number.
  int level = 0;
  bool rtl() const { return (level & 1) != 0; }
};

struct paragraph {
  std::vector<segment> segments;
  // Decides at which side of the box lay_out_text starts the paragraph's lines.
  bool rtl = false;
};

// One paragraph's characters with the run each came from.
struct paragraph_chars {
  // The three lists share one index. The views and pointers reach into the caller's runs, which
  // must stay in place until the paragraph is segmented.
  std::vector<char32_t> cps;
  std::vector<std::string_view> bytes;
  std::vector<const engine::text_run*> runs;
};

// Resolves the paragraph's levels by the bidirectional algorithm (a right-to-left language's paragraphs
// are right to left; any other takes the direction of its first strong letter) and cuts it into segments.
// Each character takes a face that draws it: a neutral one keeps its neighbour's face where that can.
paragraph segment_paragraph(const paragraph_chars& chars, font_library& fonts, font_face primary,
                            bool rtl_language) {
  paragraph out;
  const auto n = static_cast<FriBidiStrIndex>(chars.cps.size());
  std::vector<FriBidiChar> str(chars.cps.begin(), chars.cps.end());
  std::vector<FriBidiCharType> types(chars.cps.size());
  std::vector<FriBidiBracketType> brackets(chars.cps.size());
  std::vector<FriBidiLevel> levels(chars.cps.size(), 0);
  // Both a wish and a result: the library replaces it with the direction it resolved. An empty
  // paragraph skips that and keeps the wish, so it is right to left just in a right-to-left
  // language.
  FriBidiParType direction = rtl_language ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  if (n > 0) {
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    // Zero means failure. The whole paragraph then gets one level, so the text still shows, though
    // mixed directions are not sorted out.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) ==
        0) {
      std::fill(levels.begin(), levels.end(), rtl_language ? 1 : 0);
      direction = rtl_language ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    }
  }
  out.rtl = FRIBIDI_IS_RTL(direction);
  // In an Arabic text the Latin face serves the characters that do not belong to the right-to-left
  // side.
  const font_face own_face = primary == font_face::arabic ? font_face::latin : primary;
  for (std::size_t i = 0; i < chars.cps.size(); ++i) {
    const char32_t c = chars.cps[i];
    const int level = levels[i];
    const bool rtl_letter = types[i] == FRIBIDI_TYPE_RTL || types[i] == FRIBIDI_TYPE_AL;
    const bool strong = rtl_letter || types[i] == FRIBIDI_TYPE_LTR;
    // A combining mark stays with the letter it sits on.
    const bool mark = types[i] == FRIBIDI_TYPE_NSM || is_mark(c);
    // Fetched anew for each character, because push_back below may move the segments.
    segment* last = out.segments.empty() ? nullptr : &out.segments.back();
    // Looks are compared, not the runs themselves, so neighbouring runs of the same colour, size
    // and level join and are shaped together.
    const bool same_run = last != nullptr && last->color == chars.runs[i]->color &&
                          last->size == chars.runs[i]->size && last->level == level;
    // Right-to-left letters and what lies among them take the Arabic face; the rest the language's own.
    const bool right_side = rtl_letter || (types[i] != FRIBIDI_TYPE_LTR && (level & 1) != 0);
    font_face face = right_side ? font_face::arabic : own_face;
    // A space between two Arabic words keeps the Arabic face if that face has it, so the words
    // stay one segment instead of three.
    if (!strong && last != nullptr && (same_run || mark) && fonts.provides(last->face, c)) {
      face = last->face;
    } else {
      face = fonts.face_for(c, face);
    }
    // A mark joins its letter's segment even when its own run has another colour, size or level:
    // split off, it could not be shaped onto the letter.
    if (last != nullptr && last->face == face && (same_run || mark)) {
      last->text.append(chars.bytes[i]);
      continue;
    }
    out.segments.push_back(
        {std::string(chars.bytes[i]), chars.runs[i]->color, chars.runs[i]->size, face, level});
  }
  return out;
}

std::vector<paragraph> segment_text(const std::vector<engine::text_run>& runs, font_library& fonts,
                                    engine::writing_system script) {
  const font_face primary = font_library::primary_face(script);
  std::vector<paragraph> out;
  paragraph_chars chars;
  const auto finish = [&] {
    out.push_back(segment_paragraph(chars, fonts, primary, engine::right_to_left(script)));
    chars = {};
  };
  // Taken by reference, since the lists keep pointers to the run and views of its text. Paragraphs
  // may span several runs; a line break alone ends them.
  for (const engine::text_run& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      const decoded d = decode(run.text, i);
      if (d.cp == '\n') {
        finish();
      } else {
        chars.cps.push_back(d.cp);
        chars.bytes.push_back(std::string_view(run.text).substr(i, d.length));
        chars.runs.push_back(&run);
      }
      i += d.length;
    }
  }
  // A line break at the very end starts no line that shows.
  if (!chars.cps.empty() || out.empty()) {
    finish();
  }
  return out;
}

// A chunk of a segment between two break chances.
struct token {
  // The offsets are bytes in that segment's text. Tokens follow each other without gaps, so
  // joining them gives the text back.
  std::size_t segment = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
  // False glues the token to the next one, also across segments: a word with a second colour
  // halfway is wrapped as a whole.
  bool break_after = false;
  int width = 0;
  int trimmed_width = 0;  // without its trailing blanks
};

std::vector<token> tokenize(const paragraph& p) {
  std::vector<token> tokens;
  for (std::size_t s = 0; s < p.segments.size(); ++s) {
    const std::string& text = p.segments[s].text;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < text.size()) {
      const decoded d = decode(text, i);
      const std::size_t next = i + d.length;
      bool cut = false;
      if (is_space(d.cp)) {
        // The cut comes after the last blank of a stretch, so blanks hang on the word before them:
        // "ab  cd" becomes "ab  " and "cd".
        cut = next >= text.size() || !is_space(decode(text, next).cp);
      } else if (next < text.size()) {
        const char32_t after = decode(text, next).cp;
        // "あい。" is cut into "あ" and "い。", as the full stop may not start a line. A slash allows a
        // break after it, "a/b" giving "a/" and "b", but "//" stays together.
        cut = ((breaks_anywhere(d.cp) || breaks_anywhere(after)) && !no_break_before(after) &&
               !is_space(after) && !is_mark(after)) ||
              (d.cp == '/' && !is_space(after) && after != '/');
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
    // The word loop in lay_out looks for this flag without checking for the end of the list;
    // without it the loop would run past the last token.
    tokens.back().break_after = true;
  }
  return tokens;
}

int pixels(int size, float pixels_per_unit) {
  // A size of 16 at 1.5 pixels per unit gives 24. The lower limit of 1 keeps tiny scales from
  // asking for a font of size 0. The mark for the base size must be replaced before this, as
  // segment_pixels does.
  const long px = std::lround(static_cast<float>(size) * pixels_per_unit);
  return static_cast<int>(std::clamp(px, 1L, static_cast<long>(largest_pixel_size)));
}

int text_width(TTF_Font* font, bool rtl, const std::string& text) {
  if (font == nullptr || text.empty()) {
    return 0;
  }
  // The direction stays on the font after the call, and one font may serve segments of both
  // directions, so it is set before measuring.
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

// The neighbouring tokens of one segment on one line, put together again as one piece to measure
// and draw.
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
  // From the line's top down to the baseline that its chunks share.
  int ascent = 0;
};

struct lines_layout {
  std::vector<line> lines;
  int width = 0;
  int height = 0;
};

int segment_pixels(const segment& s, int base, float ppu) {
  // A size given in the markup stays as it is while the search changes the base; the scale to
  // pixels applies to both.
  return pixels(s.size == base_size_mark ? base : s.size, ppu);
}

lines_layout lay_out(const std::vector<paragraph>& text, font_library& fonts, font_face primary, int base,
                     float ppu, int max_width, int row_pixels) {
  lines_layout out;
  TTF_Font* primary_font = fonts.font(primary, pixels(base, ppu));
  if (primary_font == nullptr) {
    primary_font = fonts.font(font_face::latin, pixels(base, ppu));
  }
  // Used for lines without chunks, so an empty paragraph takes up a row. With no font at all the
  // pixel size stands in for both measures.
  const int empty_height = primary_font != nullptr ? TTF_FontLineSkip(primary_font) : pixels(base, ppu);
  const int empty_ascent = primary_font != nullptr ? TTF_FontAscent(primary_font) : pixels(base, ppu);

  for (std::size_t pi = 0; pi < text.size(); ++pi) {
    const paragraph& p = text[pi];
    std::vector<token> tokens = tokenize(p);
    for (token& t : tokens) {
      const segment& s = p.segments[t.segment];
      TTF_Font* font = fonts.font(s.face, segment_pixels(s, base, ppu));
      const std::string chunk = s.text.substr(t.begin, t.end - t.begin);
      t.width = text_width(font, s.rtl(), chunk);
      const std::string trimmed = trim_trailing_blanks(chunk);
      // Measured a second time just when there was a blank to cut off.
      t.trimmed_width = trimmed.size() == chunk.size() ? t.width : text_width(font, s.rtl(), trimmed);
    }
    // Words: tokens glued together up to a break chance.
    std::vector<line> lines(1);
    // Points into the tokens, whose list must not grow from here on. Starting with one line gives
    // an empty paragraph its line too.
    std::vector<std::vector<const token*>> line_tokens(1);
    int line_width = 0;
    std::size_t w = 0;
    while (w < tokens.size()) {
      std::size_t end = w;
      int word_width = 0;
      int word_trimmed = 0;
      while (true) {
        // The blanks inside the word count, those at its end do not.
        word_trimmed = word_width + tokens[end].trimmed_width;
        word_width += tokens[end].width;
        if (tokens[end].break_after) {
          break;
        }
        ++end;
      }
      // A trailing blank may hang over the edge: with a width of 100, a line at 60 and a word of
      // 45 whose blank takes 5, the sum is 100 and the word stays. A word too long for an empty
      // line is placed there anyway, and fits reports it. A width of 0 or less turns wrapping off.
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
        const std::string piece = p.segments[t->segment].text.substr(t->begin, t->end - t->begin);
        if (!l.chunks.empty() && l.chunks.back().segment == t->segment) {
          l.chunks.back().text += piece;
        } else {
          l.chunks.push_back({t->segment, piece, 0});
        }
      }
      if (wrapped && !l.chunks.empty()) {
        // Just the lines that were broken lose their end blanks; a paragraph's last line keeps
        // them, and they count in its width.
        l.chunks.back().text = trim_trailing_blanks(l.chunks.back().text);
      }
      for (line_chunk& chunk : l.chunks) {
        const segment& s = p.segments[chunk.segment];
        TTF_Font* font = fonts.font(s.face, segment_pixels(s, base, ppu));
        // The joined piece is measured anew: kerning and joined letters across token borders can
        // make it differ from the sum of the tokens.
        chunk.width = text_width(font, s.rtl(), chunk.text);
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
      // With a row of 40, a line of 30 and an ascent of 24, the baseline moves to 29. A line
      // taller than its row gets a smaller ascent and reaches out evenly above and below.
      if (row_pixels > 0) {
        // A fixed row: the line sits in its middle, whatever its face's height.
        l.ascent += (row_pixels - l.height) / 2;
        l.height = row_pixels;
      }
      out.width = std::max(out.width, l.width);
      out.height += l.height;
      out.lines.push_back(std::move(l));
    }
  }
  return out;
}

// Whether every line fits the width (a word longer than the line does not) and the lines the height. Rows
// of a fixed height must not wrap, or they would no longer line up with the column beside them.
bool fits(const lines_layout& l, std::size_t paragraphs, bool fixed_rows, int max_width, int max_height) {
  // Each paragraph has at least one line, so more lines than paragraphs means that one has
  // wrapped.
  if (l.height > max_height || (fixed_rows && l.lines.size() > paragraphs)) {
    return false;
  }
  return std::all_of(l.lines.begin(), l.lines.end(), [&](const line& ln) { return ln.width <= max_width; });
}

// Chunks in the order they appear from left to right: each stretch at a level or above is reversed, from
// the highest level down to the lowest odd one.
std::vector<std::size_t> visual_order(const line& l, const paragraph& p) {
  std::vector<std::size_t> order(l.chunks.size());
  int highest = 0;
  // Above the levels that occur: with no odd level the loop below does not run and the reading
  // order stands.
  int lowest_odd = 1000;
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
    const int level = p.segments[l.chunks[i].segment].level;
    highest = std::max(highest, level);
    if ((level & 1) != 0) {
      lowest_odd = std::min(lowest_odd, level);
    }
  }
  auto level_of = [&](std::size_t i) { return p.segments[l.chunks[i].segment].level; };
  // Levels 0, 1, 2, 1 show the steps: at level 2 the single chunk stays in place, at level 1 the
  // last three are reversed, giving 0, 3, 2, 1. Letters inside a chunk are left to the font's
  // direction.
  for (int level = highest; level >= lowest_odd; --level) {
    for (std::size_t i = 0; i < order.size();) {
      if (level_of(order[i]) < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && level_of(order[j]) >= level) {
        ++j;
      }
      std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
      i = j;
    }
  }
  return order;
}

std::vector<paragraph> shape(const text_spec& s, font_library& fonts) {
  // Local to this call; the segments copy text and colour out of the runs, so the result does not
  // depend on them.
  std::vector<engine::text_run> runs;
  if (s.rich) {
    runs = engine::rich_text(s.text, s.color, base_size_mark).runs();
  } else {
    runs.push_back({s.text, s.color, base_size_mark});
  }
  return segment_text(runs, fonts, s.script);
}

}  // namespace

text_spec text_spec_of(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit,
                       float output_scale) {
  // The values go in by position and must follow the order of the fields in text_spec. The box
  // gives just its size, and a mirrored object's negative scale is made positive.
  return text_spec{text.text(),
                   text.color(),
                   text.font_size(),
                   text.best_fit(),
                   text.best_fit_max_size(),
                   text.best_fit_min_size(),
                   text.alignment(),
                   text.supports_rich_text(),
                   text.script(),
                   text.row_height(),
                   static_cast<int>(std::lround(box.w * output_scale)),
                   static_cast<int>(std::lround(box.h * output_scale)),
                   std::fabs(pixels_per_unit) * output_scale};
}

text_layout lay_out_text(font_library& fonts, const text_spec& s) {
  const std::vector<paragraph> shaped = shape(s, fonts);
  const font_face primary = font_library::primary_face(s.script);
  // Zero means that the rows take the height of their fonts.
  const int row_pixels = s.row_height > 0 ? pixels(s.row_height, s.pixels_per_unit) : 0;
  const auto at = [&](int size) {
    return lay_out(shaped, fonts, primary, size, s.pixels_per_unit, s.box_w, row_pixels);
  };
  const auto fit = [&](const lines_layout& l) {
    return fits(l, shaped.size(), row_pixels > 0, s.box_w, s.box_h);
  };

  // The largest size in [low, high] that passes, else low.
  const auto largest = [&](int low, int high, const auto& passes) {
    // Halves the range each time, which relies on smaller sizes passing wherever a larger one
    // does. The low end comes back untested when nothing passes or the range is empty, so a caller
    // that needs a pass must check it. Each try lays out the whole text.
    int best = low;
    while (low <= high) {
      const int mid = (low + high) / 2;
      if (passes(at(mid))) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    return best;
  };
  const auto largest_fitting = [&](int low, int high) { return largest(low, high, fit); };
  int base = s.font_size;
  lines_layout l;
  if (s.best_fit) {
    // Limits given the wrong way round still make a valid range: a minimum of 30 and a maximum of
    // 20 leave just 20. The text's own font size plays no part here.
    const int low = std::max(1, std::min(s.best_fit_min, s.best_fit_max));
    base = largest_fitting(low, std::max(low, s.best_fit_max));
    l = at(base);
  } else {
    l = at(base);
    const bool boxed = s.box_w > 0 && s.box_h > 0 && base > 1;
    // A caption of one word is not broken across lines while a size of at least two thirds keeps it on one.
    if (boxed && l.lines.size() > shaped.size() && s.text.find_first_of(" \t") == std::string::npos) {
      const auto one_line = [&](const lines_layout& at_size) {
        return at_size.lines.size() == shaped.size() && fit(at_size);
      };
      // Two thirds, rounded up: a base of 22 tries 15 to 21.
      const int low = std::max(1, (2 * base + 2) / 3);
      // The size found is tested once more, as the search also returns its low end when no size
      // passed. The wrapped layout is then kept for the next step.
      if (const int size = largest(low, base - 1, one_line); one_line(at(size))) {
        base = size;
        l = at(base);
      }
    }
    if (boxed && !fit(l)) {
      // Shrinks to half the size at most, rounded up: 15 tries 8 to 14. If not even 8 fits, 8 is
      // used and the result says that it does not fit.
      base = largest_fitting(std::max(1, (base + 1) / 2), base - 1);
      l = at(base);
    }
  }

  text_layout out;
  out.font_size = base;
  out.width = l.width;
  out.height = l.height;
  out.fits = fit(l);
  // Relies on the alignment's values running through the three columns of one row before the next
  // row: 5 gives column 2 and row 1.
  const auto align = static_cast<int>(s.alignment);
  const int column = align % 3;  // left, centre, right
  const int row = align / 3;     // upper, middle, lower
  // Negative when the text is taller than the box: in the middle row a text of 50 in a box of 30
  // starts at -10 and reaches out equally at both ends.
  int y = row == 0 ? 0 : row == 1 ? (s.box_h - l.height) / 2 : s.box_h - l.height;
  float left = 0;
  float right = 0;
  bool any = false;
  // The two limits start crossed over, so the first glyph measured replaces both, and a text
  // without glyphs is recognised below by their order.
  int ink_top = s.box_h + l.height;
  int ink_bottom = -l.height;
  for (const line& ln : l.lines) {
    const paragraph& p = shaped[ln.paragraph];
    // A right-to-left paragraph starts at the right edge: its sides are the other way round.
    const int side = p.rtl ? 2 - column : column;
    int x = side == 0 ? 0 : side == 1 ? (s.box_w - ln.width) / 2 : s.box_w - ln.width;
    if (!any || x < left) {
      left = static_cast<float>(x);
    }
    if (!any || x + ln.width > right) {
      right = static_cast<float>(x + ln.width);
    }
    any = true;
    out.lines.push_back({y, ln.height});
    for (std::size_t i : visual_order(ln, p)) {
      const line_chunk& lp = ln.chunks[i];
      const segment& seg = p.segments[lp.segment];
      const int size = segment_pixels(seg, base, s.pixels_per_unit);
      TTF_Font* font = fonts.font(seg.face, size);
      // A blank chunk places no run, but its width still moves x on, so the chunks after it keep
      // their distance.
      if (font != nullptr && !trim_trailing_blanks(lp.text).empty()) {
        // Puts fonts of different sizes on one baseline: in a line with an ascent of 24, a font
        // with an ascent of 18 starts 6 pixels lower.
        const int top = y + ln.ascent - TTF_FontAscent(font);
        out.runs.push_back({lp.text, seg.face, size, seg.rtl(), seg.color, x, top, lp.width});
        const int baseline = y + ln.ascent;
        for (std::size_t k = 0; k < lp.text.size();) {
          const char32_t c = next_character(lp.text, k);
          int min_x = 0;
          int max_x = 0;
          int min_y = 0;
          int max_y = 0;
          int advance = 0;
          if (!is_space(c) && TTF_GlyphMetrics32(font, c, &min_x, &max_x, &min_y, &max_y, &advance) == 0) {
            // Glyph metrics count upwards from the baseline, while the layout's y grows downwards,
            // hence the subtraction.
            ink_top = std::min(ink_top, baseline - max_y);
            ink_bottom = std::max(ink_bottom, baseline - min_y);
          }
        }
      }
      x += lp.width;
    }
    y += ln.height;
  }
  // Worked out again because y has moved past the last line by now.
  const int block_top = row == 0 ? 0 : row == 1 ? (s.box_h - l.height) / 2 : s.box_h - l.height;
  out.bounds = {left, static_cast<float>(block_top), right - left, static_cast<float>(l.height)};
  // The bounds span full line heights, the ink just the glyphs' own top and bottom; both share the
  // lines' left and right sides.
  if (ink_bottom > ink_top) {
    out.ink = {left, static_cast<float>(ink_top), right - left, static_cast<float>(ink_bottom - ink_top)};
  }
  return out;
}

char32_t next_character(std::string_view text, std::size_t& i) {
  // The index must be inside the text on entry; it ends on the start of the next character, or at
  // the text's size after the last.
  const decoded d = decode(text, i);
  i += d.length;
  return d.cp;
}

std::u32string missing_glyphs(font_library& fonts, const text_layout& layout) {
  std::u32string missing;
  for (const placed_run& run : layout.runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      const decoded d = decode(run.text, i);
      // Each character is listed once, in the order of first appearance, and is tested against the
      // face its run was given, not against the other faces.
      if (drawn(d.cp) && !fonts.provides(run.face, d.cp) && missing.find(d.cp) == std::u32string::npos) {
        missing.push_back(d.cp);
      }
      i += d.length;
    }
  }
  return missing;
}

}  // namespace app
