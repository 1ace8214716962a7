/*
 * Renders texts and one-line labels into white SDL textures and copies them, tinted, to the
 * renderer or into a draw record. A text goes through layout, then one texture per run, and those
 * textures are reused until its spec differs. Labels are cached by pixel size and string instead.
 * Drawing marks a cache entry as used, and end_frame destroys the entries left unmarked, so it
 * belongs after a frame's draws. The output map set beforehand decides the size and the place of
 * everything drawn.
 */
#include "app/window/text_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace app {

namespace {

SDL_Color to_sdl(engine::color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

// The textures belong to the renderer, so the painter has to be destroyed while the renderer still
// exists.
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

std::vector<text_painter::chunk> text_painter::paint(const text_spec& s) {
  std::vector<chunk> out;
  for (const placed_run& run : lay_out_text(fonts_, s).runs) {
    TTF_Font* font = fonts_.font(run.face, run.pixel_size);
    if (font == nullptr) {
      continue;
    }
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
      continue;
    }
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface); texture != nullptr) {
      // The id keeps growing, so it tells a new texture from a freed one even when SDL hands out
      // the same address again.
      out.push_back({texture, ++made_, SDL_Rect{run.x, run.top, surface->w, surface->h}, to_sdl(run.color)});
    }
    SDL_FreeSurface(surface);
  }
  return out;
}

engine::vec2 text_painter::measure(const engine::ui_text& text, const engine::screen_rect& box,
                                   float pixels_per_unit) {
  const text_layout l = lay_out(text, box, pixels_per_unit);
  return {static_cast<float>(l.width) / output_scale_, static_cast<float>(l.height) / output_scale_};
}

text_layout text_painter::lay_out(const engine::ui_text& text, const engine::screen_rect& box,
                                  float pixels_per_unit) {
  return lay_out_text(fonts_, text_spec_of(text, box, pixels_per_unit, output_scale_));
}

void text_painter::draw(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit) {
  text_spec s = text_spec_of(text, box, pixels_per_unit, output_scale_);
  // The address serves only as a key and is not followed. If a new text takes an old one's
  // address, the spec comparison below decides whether to repaint.
  painted& entry = texts_[&text];
  // The second condition tries again on the next draw when a non-empty text produced no textures,
  // for example because a font could not be had.
  if (!(entry.source == s) || (entry.chunks.empty() && !s.text.empty())) {
    free_chunks(entry.chunks);
    entry.source = std::move(s);
    entry.chunks = paint(entry.source);
  }
  entry.used = true;
  const float alpha = std::clamp(text.color().a, 0.0f, 1.0f);
  const int x = output_.x(box.x);
  const int y = output_.y(box.y);
  for (const chunk& p : entry.chunks) {
    copy(p.texture, p.id, {0, 0, p.place.w, p.place.h}, x + p.place.x, y + p.place.y,
         {p.color.r, p.color.g, p.color.b, static_cast<Uint8>(std::lround(alpha * p.color.a))});
  }
}

void text_painter::draw_label(const std::string& text, float x, float y, float max_width, int pixel_size,
                              SDL_Color color, bool picture_name) {
  if (text.empty() || max_width < 4) {
    return;
  }
  pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixel_size) * output_scale_)));
  max_width *= output_scale_;
  // The separator ends the size's digits, so size 1 with "2a" and size 12 with "a" get different
  // keys. Colour and width are left out because they apply only when copying.
  const std::string key = std::to_string(pixel_size) + '\x1f' + text;
  label& entry = labels_[key];
  if (entry.texture == nullptr) {
    font_face face = font_face::latin;
    // Each character's face is chosen with the previous one as a hint, and the last result renders
    // the whole label.
    for (std::size_t i = 0; i < text.size();) {
      face = fonts_.face_for(next_character(text, i), face);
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
    entry.id = ++made_;
    entry.w = surface->w;
    entry.h = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) {
      return;
    }
  }
  entry.used = true;
  // A label that is too long is cropped on the right, not squeezed: 180 pixels wide with a limit
  // of 100 at scale 1.5 shows 150.
  const int w = std::min(entry.w, static_cast<int>(max_width));
  copy(entry.texture, entry.id, {0, 0, w, entry.h}, output_.x(x), output_.y(y), color, picture_name);
}

void text_painter::copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect& src, int x, int y,
                        SDL_Color mod, bool picture_name) {
  if (record_ != nullptr) {
    record_->copy(texture, id, src, x, y, mod, picture_name);
    return;
  }
  // The tint stays on the texture, and one label texture can be drawn in several colours, so it is
  // set before each copy.
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  const SDL_Rect dst{x, y, src.w, src.h};
  SDL_RenderCopy(&renderer_, texture, &src, &dst);
}

void text_painter::set_output(const output_map& map) {
  output_ = map;
  // The negated comparison also catches NaN. The scale must be finite and positive because measure
  // divides by it.
  if (!(output_.scale > 0) || !std::isfinite(output_.scale)) {
    output_.scale = 1;
  }
  output_scale_ = output_.scale;
}

void text_painter::end_frame() {
  fonts_.end_frame();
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
