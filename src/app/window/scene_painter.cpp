#include "app/window/scene_painter.h"

#include "app/save_notice.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/drawable_label.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"

namespace app {

namespace {

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}

// A soft colour of its own for each picture name, so placeholders tell apart at a glance.
engine::color name_tint(const std::string& name) {
  if (name.empty()) {
    return {0.85f, 0.85f, 0.85f, 1};
  }
  std::uint32_t h = 2166136261u;
  for (const char c : name) {
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  auto part = [&](int shift) { return 0.45f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.5f; };
  return {part(0), part(8), part(16), 1};
}

engine::color multiply(engine::color a, engine::color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Color to_sdl(engine::color c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void fill(draw_record& out, const engine::screen_rect& r, engine::color c) {
  if (channel(c.a) != 0) {
    out.fill(r, to_sdl(c));
  }
}

void outline(draw_record& out, const engine::screen_rect& r, engine::color c) {
  if (channel(c.a) != 0) {
    out.outline(r, to_sdl(c));
  }
}

// Dark writing on light boxes, light on dark ones.
SDL_Color label_color(engine::color box, float alpha) {
  const float light = 0.299f * box.r + 0.587f * box.g + 0.114f * box.b;
  const Uint8 v = light > 0.55f ? 20 : 235;
  return {v, v, v, channel(alpha)};
}

// Where a box's name is written: its top left corner, moved onto the screen when the box reaches past the
// edges (a background tile is wider than the screen, and its corner is usually out of sight).
// Empty when the box is out of sight.
engine::screen_rect label_area(const engine::screen_rect& r, float screen_w, float screen_h) {
  const float x0 = std::max(r.x, 0.0f);
  const float y0 = std::max(r.y, 0.0f);
  const float x1 = std::min(r.x + r.w, screen_w);
  const float y1 = std::min(r.y + r.h, screen_h);
  if (x1 - x0 < 12 || y1 - y0 < 8) {
    return {};
  }
  return {x0 + 3, y0 + 2, x1 - x0 - 6, y1 - y0};
}

// A figure with nothing on its track has no pose to show (an effect's banner before its first use); one
// whose single play has ended with nothing after it is shown faded, as the pose it ended on.
float figure_presence(const engine::skeleton_animation& figure) {
  if (!figure.has_current()) {
    return 0.0f;
  }
  const bool ended = !figure.current_loop() && figure.queue().empty() &&
                     figure.track_time() >= figure.length_of(figure.current_name());
  return ended ? 0.35f : 1.0f;
}

// Whether the object, or a shown object under it, shows a text: a picture's name is not written over a
// caption.
bool shows_text(const engine::game_object& object) {
  if (const auto* text = object.get_component<engine::ui_text>();
      text != nullptr && text->enabled() && text->text().find_first_not_of(" \t\n") != std::string::npos) {
    return true;
  }
  return std::any_of(
      object.children().begin(), object.children().end(),
      [](const engine::game_object* child) { return child->active_in_hierarchy() && shows_text(*child); });
}

int label_size(const engine::screen_rect& r) {
  return std::clamp(static_cast<int>(r.h * 0.4f), 9, 14);
}

}  // namespace

scene_painter::scene_painter(SDL_Renderer& renderer, int logical_width, int logical_height)
    : renderer_(renderer),
      width_(logical_width),
      height_(logical_height),
      opaque_(static_cast<float>(logical_width), static_cast<float>(logical_height)) {
  SDL_RendererInfo info{};
  keeps_frame_ = SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  fonts_ = std::make_unique<font_library>();
  if (!fonts_->load()) {
    engine::logger::warning("Window: texts will not be drawn");
  }
  texts_ = std::make_unique<text_painter>(renderer_, *fonts_);
  // A path may hold '<': no markup.
  set_aside_text_.set_supports_rich_text(false);
  set_aside_text_.set_alignment(engine::text_alignment::middle_center);
  set_aside_text_.set_font_size(22);
  set_aside_text_.set_best_fit(true);
  set_aside_text_.set_best_fit_max_size(22);
  set_aside_text_.set_best_fit_min_size(12);
  notice_text_.set_supports_rich_text(false);
  notice_text_.set_alignment(engine::text_alignment::middle_left);
  notice_text_.set_font_size(16);
  notice_text_.set_best_fit(true);
  notice_text_.set_best_fit_max_size(16);
  notice_text_.set_best_fit_min_size(9);
}

scene_painter::~scene_painter() {
  texts_.reset();
  engine::logger::info("Window: at most " + std::to_string(fonts_->most_open_fonts()) +
                       " fonts open at once");
  if (stats_.frames > 0) {
    engine::logger::info("Window: " + std::to_string(stats_.frames) + " frames, " +
                         std::to_string(stats_.whole_frames * 100 / stats_.frames) + "% drawn whole");
  }
  fonts_.reset();
  if (frame_ != nullptr) {
    SDL_DestroyTexture(frame_);
  }
}

void scene_painter::paint(engine::runtime& rt) {
  list_.build(rt.scenes(), {static_cast<float>(width_), static_cast<float>(height_)});
  // The play scene sets the language; before it (the title's second) the set-aside notice waits, and the save
  // notice is in English.
  const std::string& language = localization::text_script::language_string;
  const engine::writing_system written_in = localization::writing_system_of(
      localization::parse_language_code(language).value_or(localization::language_code::english));
  notice_text_.set_text(save_notice(rt.store(), language));
  notice_text_.set_script(written_in);
  const std::string set_aside =
      !language.empty() && rt.time().realtime_since_startup() < set_aside_notice_seconds
          ? set_aside_notice(rt.store(), language)
          : std::string();
  set_aside_text_.set_text(set_aside);
  set_aside_text_.set_script(written_in);
  // Straight onto the output, in its own pixels: no frame of our own to clear and to stretch over the
  // window every frame.
  int output_w = 0;
  int output_h = 0;
  SDL_GetRendererOutputSize(&renderer_, &output_w, &output_h);
  const output_map map = fit_output(width_, height_, output_w, output_h);
  record_frame(now_, map);
  const bool cleared = start_output();
  // A software renderer's output keeps the last frame: only where the calls differ is drawn again, and
  // only that is sent to the screen.
  const bool again = redraw_changes_only_ && keeps_frame_ && have_last_ && !cleared && map == last_.output();
  std::vector<SDL_Rect> areas;
  if (again) {
    areas = draw_record::changed_areas(last_, now_, area_gap);
  }
  long long changed = 0;
  for (const SDL_Rect& a : areas) {
    changed += static_cast<long long>(a.w) * a.h;
  }
  const bool whole = !again || changed * 2 > static_cast<long long>(map.view.w) * map.view.h;
  if (whole) {
    now_.play(renderer_);
  } else {
    for (const SDL_Rect& a : areas) {
      now_.play(renderer_, &a);
    }
  }
  texts_->end_frame();
  std::swap(last_, now_);
  have_last_ = true;
  ++stats_.frames;
  stats_.whole_frames += whole ? 1 : 0;
  stats_.pixels_drawn += whole ? static_cast<long long>(map.view.w) * map.view.h : changed;
  present(whole, areas);
}

void scene_painter::present(bool whole, const std::vector<SDL_Rect>& areas) {
  SDL_Window* window = SDL_RenderGetWindow(&renderer_);
  if (whole || window == nullptr || !keeps_frame_) {
    SDL_RenderPresent(&renderer_);
    return;
  }
  // A software renderer draws into the window's surface: only the areas drawn again go to the screen.
  SDL_RenderFlush(&renderer_);
  if (!areas.empty()) {
    SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
  }
}

bool scene_painter::start_output() {
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  int output_w = 0;
  int output_h = 0;
  SDL_GetRendererOutputSize(&renderer_, &output_w, &output_h);
  if (output_w == output_w_ && output_h == output_h_) {
    return false;
  }
  // A new size: the bars beside the layout hold whatever was there.
  output_w_ = output_w;
  output_h_ = output_h;
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  return true;
}

void scene_painter::record_frame(draw_record& out, const output_map& map) {
  texts_->set_output(map);
  const std::vector<engine::draw_item>& items = list_.items();
  // From the front back: what opaque boxes drawn later hide whole is left out (the scenery under the
  // pop-ups and the bars), and so is the backdrop under them. A panel that holds a text is drawn opaque; its
  // covering is worked out whether or not covered boxes are left out, so both draw the same picture.
  opaque_.find(items);
  hidden_.assign(items.size(), false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    hidden_[i] = opaque_.off_screen(i) || (skip_covered_ && opaque_.covered(i));
  }
  out.clear();
  out.set_output(map);
  record_ = &out;
  texts_->record_into(&out);
  // The backdrop only where no opaque box lies: clearing the whole output is a write of every pixel.
  if (!skip_covered_ || !opaque_.covers().all_covered()) {
    backdrop_.clear();
    const engine::screen_rect screen{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (skip_covered_) {
      opaque_.covers().visible_parts(screen, backdrop_);
    } else {
      backdrop_.push_back(screen);
    }
    // A pixel past the layout's edges too: the renderer's viewport ends the drawing there.
    fill_pieces(backdrop_, {-1, -1, screen.w + 2, screen.h + 2});
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!hidden_[i]) {
      draw_item(items[i], opaque_.solid_panel(i));
    }
  }
  draw_set_aside_notice();
  draw_save_notice();
  out.drop_names_over_texts();
  texts_->record_into(nullptr);
  record_ = nullptr;
}

void scene_painter::fill_pieces(const std::vector<engine::screen_rect>& pieces,
                                const engine::screen_rect& within) {
  // Each piece reaches a pixel into its neighbours (inside the box): the renderer cuts scaled edges to whole
  // pixels, which would leave seams between pieces. What it reaches into is drawn over later.
  for (const engine::screen_rect& p : pieces) {
    const float x0 = std::max(within.x, p.x - 1);
    const float y0 = std::max(within.y, p.y - 1);
    const float x1 = std::min(within.x + within.w, p.x + p.w + 1);
    const float y1 = std::min(within.y + within.h, p.y + p.h + 1);
    record_->fill({x0, y0, x1 - x0, y1 - y0}, {24, 26, 32, 255});
  }
}

bool scene_painter::takes_pointer(engine::vec2 at) const {
  const auto width = static_cast<float>(width_);
  return (!set_aside_text_.text().empty() &&
          set_aside_area(width, !notice_text_.text().empty()).contains(at)) ||
         (!notice_text_.text().empty() && save_notice_area(width).contains(at));
}

void scene_painter::draw_set_aside_notice() {
  if (set_aside_text_.text().empty()) {
    return;
  }
  const engine::screen_rect band = set_aside_area(static_cast<float>(width_), !notice_text_.text().empty());
  fill(*record_, band, set_aside_notice_color);
  texts_->draw(set_aside_text_, {band.x + 12, band.y + 6, band.w - 24, band.h - 12}, 1);
}

void scene_painter::draw_save_notice() {
  if (notice_text_.text().empty()) {
    return;
  }
  const engine::screen_rect band = save_notice_area(static_cast<float>(width_));
  fill(*record_, band, save_notice_color);
  // The whole band's height: a script with tall lines (Arabic) keeps its size.
  texts_->draw(notice_text_, {band.x + 8, band.y + 1, band.w - 16, band.h - 2}, 1);
}

void scene_painter::draw_item(const engine::draw_item& item, bool solid) {
  const engine::game_object& object = *item.object;
  const engine::screen_rect& r = item.rect;
  bool drew_box = false;

  if (const auto* sprite = object.get_component<engine::sprite_renderer>();
      sprite != nullptr && sprite->enabled()) {
    engine::color c = multiply(name_tint(sprite->sprite()), sprite->color());
    c.a = solid ? 1.0f : c.a;
    const float alpha = clamp01(c.a);
    fill(*record_, r, c);
    outline(*record_, r, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, alpha});
    if (const engine::screen_rect at = label_area(r, static_cast<float>(width_), static_cast<float>(height_));
        alpha > 0.05f && !at.empty() && !shows_text(object)) {
      texts_->draw_label(sprite->sprite(), at.x, at.y, at.w, label_size(r), label_color(c, alpha), true);
    }
    drew_box = true;
  }

  if (const auto* image = object.get_component<engine::ui_image>(); image != nullptr && image->enabled()) {
    engine::color c = multiply(name_tint(image->sprite()), image->color());
    c.a = solid ? 1.0f : c.a;
    const float alpha = clamp01(c.a);
    if (image->filled()) {
      fill(*record_, r, {c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, alpha * 0.6f});
      const float amount = image->fill_amount();
      engine::screen_rect part = r;
      switch (image->fill_direction()) {
        case engine::fill_direction::left_to_right:
          part.w = r.w * amount;
          break;
        case engine::fill_direction::right_to_left:
          part.w = r.w * amount;
          part.x = r.x + r.w - part.w;
          break;
        case engine::fill_direction::bottom_to_top:
          part.h = r.h * amount;
          part.y = r.y + r.h - part.h;
          break;
        case engine::fill_direction::top_to_bottom:
          part.h = r.h * amount;
          break;
      }
      fill(*record_, part, c);
    } else {
      fill(*record_, r, c);
    }
    outline(*record_, r, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, alpha});
    if (const engine::screen_rect at = label_area(r, static_cast<float>(width_), static_cast<float>(height_));
        alpha > 0.05f && !at.empty() && !image->sprite().empty() && !shows_text(object)) {
      texts_->draw_label(image->sprite(), at.x, at.y, at.w, label_size(r), label_color(c, alpha), true);
    }
    drew_box = true;
  }

  // Figures and other components that only describe themselves.
  std::optional<engine::draw_list::extra_label> extra = list_.extra() ? list_.extra()(object) : std::nullopt;
  if (!extra) {
    for (const auto& component : object.components()) {
      if (!component->enabled()) {
        continue;
      }
      if (const auto* label = dynamic_cast<const engine::drawable_label*>(component.get())) {
        extra = engine::draw_list::extra_label{label->draw_label(), label->draw_size(), label->draw_color()};
        break;
      }
    }
  }
  float presence = 1.0f;
  if (const auto* figure = object.get_component<engine::skeleton_animation>();
      figure != nullptr && figure->enabled()) {
    presence = figure_presence(*figure);
  }
  if (extra && presence > 0) {
    const engine::screen_rect box = r;
    engine::color c = extra->color;
    c.a *= presence;
    fill(*record_, box, {c.r, c.g, c.b, clamp01(c.a) * 0.3f});
    outline(*record_, box, c);
    // A tick on the side the figure faces.
    const float side = item.pixels_per_unit.x < 0 ? box.x : box.x + box.w - 6;
    fill(*record_, {side, box.y + box.h / 2 - 6, 6, 12}, c);
    texts_->draw_label(extra->text, box.x + 4, box.y + 4, box.w - 8, label_size(box),
                       label_color({0, 0, 0, 1}, 1));
    drew_box = true;
  }

  if (const auto* text = object.get_component<engine::ui_text>(); text != nullptr && text->enabled()) {
    texts_->draw(*text, r, std::fabs(item.pixels_per_unit.y));
  }

  if (const auto* b = object.get_component<engine::button>(); b != nullptr && b->enabled() && !drew_box) {
    outline(*record_, r, {0.9f, 0.9f, 0.3f, b->interactable() ? 0.9f : 0.3f});
  }
}

bool scene_painter::save_screenshot(const std::filesystem::path& path) {
  // The frame is read back only here: drawn once more into a texture of the logical size.
  if (frame_ == nullptr) {
    frame_ =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  }
  if (frame_ == nullptr) {
    engine::logger::error(std::string("Window: no frame texture: ") + SDL_GetError());
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    return false;
  }
  SDL_SetRenderTarget(&renderer_, frame_);
  draw_record shot;
  record_frame(shot, fit_output(width_, height_, width_, height_));
  start_output();
  shot.play(renderer_);
  // The output itself is drawn whole next time.
  have_last_ = false;
  const int read =
      SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
  SDL_SetRenderTarget(&renderer_, nullptr);
  bool saved = false;
  if (read != 0) {
    engine::logger::error(std::string("Window: cannot read the frame: ") + SDL_GetError());
  } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
    engine::logger::error("Window: cannot write " + path.string() + ": " + IMG_GetError());
  } else {
    saved = true;
  }
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace app
