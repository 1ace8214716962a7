#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/window/cover_map.h"
#include "app/window/draw_record.h"
#include "app/window/scene_painter.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "window/software_canvas.h"

namespace {

TEST(cover_map, hides_a_box_only_when_every_tile_it_touches_is_covered) {
  app::cover_map map(64, 64, 16);
  map.cover({8, 8, 40, 40});  // wholly covers the tiles from (16, 16) to (48, 48)
  EXPECT_TRUE(map.hidden({18, 18, 10, 10}));
  EXPECT_FALSE(map.hidden({10, 10, 10, 10}));
  EXPECT_TRUE(map.hidden({100, 100, 10, 10})) << "off the map";
  std::vector<engine::screen_rect> parts;
  map.visible_parts({0, 16, 64, 16}, parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].x, 0);
  EXPECT_EQ(parts[0].w, 16);
  EXPECT_EQ(parts[1].x, 48);
  EXPECT_EQ(parts[1].w, 16);
  EXPECT_FALSE(map.all_covered());
  map.cover({0, 0, 64, 64});
  EXPECT_TRUE(map.all_covered());
}

std::vector<std::uint32_t> pixels_of(SDL_Surface& surface) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(surface.w * surface.h));
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(&out[static_cast<std::size_t>(y * surface.w)],
                static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch,
                static_cast<std::size_t>(surface.w) * 4);
  }
  return out;
}

void start_battle(headless_game& game) {
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(0.2);
  game.find<player_act>().battle_start();
  game.step_seconds(3);
  game.find<player_act>().auto_play_btn();
  game.step_seconds(1.5);
}

// Leaving out what is covered changes no pixel: the battle drawn with and without it, at the window's
// scale of a 1080 x 1920 screen and at one that cuts pixels unevenly.
TEST(scene_painter, leaving_out_covered_boxes_draws_the_same_picture) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  headless_game game;
  start_battle(game);
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{777, 1381}}) {
    const software_canvas canvas(w, h);
    ASSERT_TRUE(canvas.ok());
    SDL_Surface* surface = &canvas.surface();
    std::vector<std::uint32_t> pictures[2];
    for (const bool skip : {false, true}) {
      app::scene_painter painter(canvas.renderer(), 720, 1280);
      painter.set_skip_covered(skip);
      painter.set_redraw_changes_only(false);
      // The first frame of a size clears the whole output; the next ones draw only the uncovered backdrop.
      painter.paint(game.runtime);
      std::memset(surface->pixels, 0x5a, static_cast<std::size_t>(surface->pitch * surface->h));
      painter.paint(game.runtime);
      pictures[skip ? 1 : 0] = pixels_of(*surface);
    }
    std::size_t differ = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
      differ += pictures[0][i] != pictures[1][i] ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u) << w << "x" << h;
  }
  TTF_Quit();
  SDL_Quit();
}

// Redrawing only what changed shows the same picture as drawing the whole frame, frame after frame, as
// boxes move, change colour and hide, a text changes and the battle runs on.
TEST(scene_painter, redrawing_what_changed_draws_the_same_picture_as_a_whole_frame) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{777, 1381}}) {
    headless_game game;
    start_battle(game);
    const software_canvas whole_canvas(w, h);
    const software_canvas changes_canvas(w, h);
    ASSERT_TRUE(whole_canvas.ok() && changes_canvas.ok());
    app::scene_painter whole(whole_canvas.renderer(), 720, 1280);
    whole.set_redraw_changes_only(false);
    app::scene_painter changes(changes_canvas.renderer(), 720, 1280);
    const auto on_screen = [](const engine::screen_rect& r) {
      return r.x > 20 && r.y > 20 && r.x + r.w < 700 && r.y + r.h < 1260;
    };
    whole.paint(game.runtime);
    changes.paint(game.runtime);
    engine::game_object* box = nullptr;
    engine::ui_text* text = nullptr;
    for (const engine::draw_item& item : whole.list().items()) {
      auto* image = item.object->get_component<engine::ui_image>();
      if (box == nullptr && image != nullptr && image->enabled() && !image->filled() &&
          on_screen(item.rect) && item.object->get_component<engine::ui_text>() == nullptr) {
        box = item.object;
      }
      auto* t = item.object->get_component<engine::ui_text>();
      // A number: another of as many digits takes as much room, and may take the old one's freed texture.
      if (text == nullptr && t != nullptr && t->enabled() && !t->text().empty() && on_screen(item.rect) &&
          t->text().find_first_not_of("0123456789") == std::string::npos) {
        text = t;
      }
    }
    ASSERT_NE(box, nullptr);
    ASSERT_NE(text, nullptr);
    const std::string text_before(text->text());
    const std::string text_after(text_before.size(), text_before[0] == '8' ? '0' : '8');
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"moved",
         [&] {
           const engine::vec3 p = box->transform().local_position();
           box->transform().set_local_position({p.x + 15, p.y + 9, p.z});
         }},
        {"recoloured",
         [&] {
           box->get_component<engine::ui_image>()->set_color({0.2f, 0.9f, 0.3f, 1});
         }},
        {"text changed", [&] { text->set_text(text_after); }},
        {"text changed back", [&] { text->set_text(text_before); }},
        {"hidden", [&] { box->set_active(false); }},
        {"shown", [&] { box->set_active(true); }},
        {"battle on", [&] { game.step_seconds(0.25); }},
        {"battle on", [&] { game.step_seconds(0.25); }},
    };
    std::vector<std::uint32_t> last = pixels_of(whole_canvas.surface());
    for (const auto& [name, change] : steps) {
      change();
      whole.paint(game.runtime);
      changes.paint(game.runtime);
      const std::vector<std::uint32_t> expected = pixels_of(whole_canvas.surface());
      EXPECT_NE(expected, last) << name << ": the change shows";
      std::size_t differ = 0;
      const std::vector<std::uint32_t> got = pixels_of(changes_canvas.surface());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        differ += expected[i] != got[i] ? 1 : 0;
      }
      EXPECT_EQ(differ, 0u) << name << " at " << w << "x" << h;
      last = expected;
    }
  }
  TTF_Quit();
  SDL_Quit();
}

// A box writes its picture's name in its corner only when neither it nor an object under it shows a text:
// a button's caption, on the button or on a child, is never written over. The name shows again once the
// caption is gone.
TEST(scene_painter, writes_a_pictures_name_only_on_a_box_that_shows_no_text) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  struct box_case {
    const char* name;
    bool own_text;    // the caption is on the box itself, else on a child
    bool child_text;  // a caption on a child of a child
  };
  for (const box_case& c : {box_case{"child caption", false, false}, box_case{"own caption", true, false},
                            box_case{"grandchild caption", false, true}}) {
    engine::runtime rt;
    engine::ui_text* caption = nullptr;
    rt.scenes().register_scene("play", [&](engine::scene& s) {
      auto& ui = s.create_object("Canvas");
      ui.add_component<engine::canvas>();
      auto& box = s.create_object("HealtButton", &ui);
      box.add_component<engine::rect_size>(engine::vec2{300, 100});
      box.add_component<engine::ui_image>().set_sprite("HealtButton");
      engine::game_object* holder = &box;
      if (!c.own_text) {
        holder = &s.create_object("Text", &box);
        holder->add_component<engine::rect_size>(engine::vec2{200, 40});
        if (c.child_text) {
          holder = &s.create_object("Label", holder);
          holder->add_component<engine::rect_size>(engine::vec2{200, 40});
        }
      }
      caption = &holder->add_component<engine::ui_text>();
      caption->set_text("Full heal");
      caption->set_font_size(24);
      caption->set_alignment(engine::text_alignment::middle_center);
    });
    rt.scenes().load_now("play");
    const software_canvas canvas(720, 1280);
    ASSERT_TRUE(canvas.ok());
    app::scene_painter painter(canvas.renderer(), 720, 1280);
    painter.set_redraw_changes_only(false);
    // The box lies from (210, 590) to (510, 690); its name would be written from (213, 592).
    const auto corner_colours = [&] {
      painter.paint(rt);
      const SDL_Surface& surface = canvas.surface();
      std::vector<std::uint32_t> colours;
      for (int y = 592; y < 610; ++y) {
        for (int x = 212; x < 330; ++x) {
          const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(
              static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4);
          if (std::find(colours.begin(), colours.end(), p) == colours.end()) {
            colours.push_back(p);
          }
        }
      }
      return colours.size();
    };
    EXPECT_EQ(corner_colours(), 1u) << c.name << ": the corner shows the box alone";
    caption->set_text("");
    EXPECT_GT(corner_colours(), 1u) << c.name << ": with no caption, the name is written";
  }
  TTF_Quit();
  SDL_Quit();
}

// A panel that holds a text hides what lies under it, a caption included, as an opaque box does; a shade
// (a box meant to dim) still shows what it dims. Under each lies a bright box with a caption of its own.
TEST(scene_painter, a_panel_that_holds_a_text_hides_what_lies_under_it) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  struct cover_case {
    const char* name;
    float alpha;
    bool holds_text;
    bool hides;
  };
  for (const cover_case& c : {cover_case{"panel with a line", 0.92f, true, true},
                              cover_case{"panel with no text", 0.92f, false, false},
                              cover_case{"shade over a line", 0.6f, true, false}}) {
    engine::runtime rt;
    rt.scenes().register_scene("play", [&](engine::scene& s) {
      auto& ui = s.create_object("Canvas");
      ui.add_component<engine::canvas>();
      auto& under = s.create_object("btn_state", &ui);
      under.transform().set_local_position({0, -40, 0});
      under.add_component<engine::rect_size>(engine::vec2{300, 100});
      under.add_component<engine::ui_image>().set_color({1, 1, 1, 1});
      auto& caption = s.create_object("btn_state_text", &under);
      caption.transform().set_local_position({0, 0, -0.1f});
      caption.add_component<engine::rect_size>(engine::vec2{300, 100});
      auto& t = caption.add_component<engine::ui_text>();
      t.set_text("CHARACTER");
      t.set_font_size(40);
      t.set_color({0, 0, 0, 1});
      t.set_alignment(engine::text_alignment::middle_center);
      // The panel over it, its own line in its top half, clear of the caption's rows.
      auto& panel = s.create_object("event_pop_left", &ui);
      panel.transform().set_local_position({0, 0, -6});
      panel.add_component<engine::rect_size>(engine::vec2{500, 300});
      panel.add_component<engine::ui_image>().set_color({0.08f, 0.1f, 0.16f, c.alpha});
      if (c.holds_text) {
        auto& line = s.create_object("event_text_left", &panel);
        line.transform().set_local_position({0, 110, -0.1f});
        line.add_component<engine::rect_size>(engine::vec2{400, 40});
        auto& l = line.add_component<engine::ui_text>();
        l.set_text("A long journey");
        l.set_font_size(24);
      }
    });
    rt.scenes().load_now("play");
    const software_canvas canvas(720, 1280);
    ASSERT_TRUE(canvas.ok());
    app::scene_painter painter(canvas.renderer(), 720, 1280);
    painter.set_redraw_changes_only(false);
    painter.paint(rt);
    // The caption's box: from (210, 630) to (510, 730); the panel's corner beside it, from (110, 500).
    const SDL_Surface& surface = canvas.surface();
    const auto at = [&](int x, int y) {
      return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                     y * surface.pitch + x * 4);
    };
    std::vector<std::uint32_t> colours;
    for (int y = 630; y < 730; ++y) {
      for (int x = 210; x < 510; ++x) {
        if (std::find(colours.begin(), colours.end(), at(x, y)) == colours.end()) {
          colours.push_back(at(x, y));
        }
      }
    }
    const bool hidden = colours.size() == 1 && colours[0] == at(120, 520);
    EXPECT_EQ(hidden, c.hides) << c.name << ": " << colours.size() << " colours over the caption";
  }
  TTF_Quit();
  SDL_Quit();
}

// A picture's name that meets a text, of whatever object, is left out; one clear of every text stays, as do
// the texts themselves.
TEST(draw_record, leaves_out_the_pictures_names_that_meet_a_text) {
  ASSERT_EQ(SDL_Init(0), 0);
  const software_canvas canvas(200, 200);
  ASSERT_TRUE(canvas.ok());
  SDL_Texture* texture =
      SDL_CreateTexture(&canvas.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 60, 20);
  ASSERT_NE(texture, nullptr);
  app::draw_record record;
  record.set_output(app::fit_output(200, 200, 200, 200));
  const SDL_Rect whole{0, 0, 60, 20};
  const SDL_Color white{255, 255, 255, 255};
  record.copy(texture, 1, whole, 10, 10, white, true);    // under the caption below
  record.copy(texture, 2, whole, 40, 20, white);          // a caption
  record.copy(texture, 3, whole, 10, 150, white, true);   // clear of it
  record.copy(texture, 4, whole, 100, 100, white, true);  // meets the caption drawn after it
  record.copy(texture, 5, whole, 130, 110, white);
  record.drop_names_over_texts();
  std::vector<std::uint64_t> kept;
  for (const app::draw_op& o : record.ops()) {
    kept.push_back(o.texture_id);
  }
  EXPECT_EQ(kept, (std::vector<std::uint64_t>{2, 3, 5}));
  SDL_DestroyTexture(texture);
  SDL_Quit();
}

// A copy is redrawn when anything it paints with changes: its place, its tint, its texture, or only the part
// of the texture it copies (a glyph strip or a frame of a sheet).
TEST(draw_record, a_copy_that_changed_only_its_source_part_is_redrawn) {
  ASSERT_EQ(SDL_Init(0), 0);
  const software_canvas canvas(200, 200);
  ASSERT_TRUE(canvas.ok());
  SDL_Texture* texture =
      SDL_CreateTexture(&canvas.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 120, 40);
  ASSERT_NE(texture, nullptr);
  const SDL_Color white{255, 255, 255, 255};
  const auto frame_with = [&](const SDL_Rect& part, int x, SDL_Color tint, std::uint64_t id) {
    app::draw_record record;
    record.set_output(app::fit_output(200, 200, 200, 200));
    record.fill({0, 0, 200, 200}, {10, 20, 30, 255});
    record.copy(texture, id, part, x, 50, tint);
    return record;
  };
  const app::draw_record before = frame_with({0, 0, 60, 20}, 30, white, 1);
  EXPECT_TRUE(app::draw_record::changed_areas(before, frame_with({0, 0, 60, 20}, 30, white, 1), 0).empty());
  const struct {
    const char* what;
    app::draw_record after;
  } changes[] = {
      {"another part across", frame_with({60, 0, 60, 20}, 30, white, 1)},
      {"another part down", frame_with({0, 20, 60, 20}, 30, white, 1)},
      {"moved", frame_with({0, 0, 60, 20}, 31, white, 1)},
      {"tinted", frame_with({0, 0, 60, 20}, 30, {255, 0, 0, 255}, 1)},
      {"another texture", frame_with({0, 0, 60, 20}, 30, white, 2)},
  };
  for (const auto& c : changes) {
    const std::vector<SDL_Rect> areas = app::draw_record::changed_areas(before, c.after, 0);
    SDL_Rect changed{};
    for (const SDL_Rect& a : areas) {
      SDL_UnionRect(&changed, &a, &changed);
    }
    // The copy's place, at least, is redrawn.
    SDL_Rect copy_place{30, 50, 60, 20};
    SDL_Rect covered{};
    EXPECT_TRUE(SDL_IntersectRect(&changed, &copy_place, &covered) == SDL_TRUE && covered.w == 60 &&
                covered.h == 20)
        << c.what;
  }
  SDL_DestroyTexture(texture);
  SDL_Quit();
}

}  // namespace
