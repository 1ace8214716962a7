// Every story line fits the dialogue box it is written into, in every language, as the window lays it out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/window/font_library.h"
#include "app/window/text_painter.h"
#include "core/headless_game.h"
#include "engine/draw_list.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "source_data.h"
#include "story/event_script.h"
#include "window/loaded_fonts.h"
#include "window/software_canvas.h"

namespace {

// Folders under text/, each holding one table per language, such as
// text/story/stages_001_030/KOREA.tsv. Lines of a group not listed here are not measured.
constexpr std::string_view story_groups[] = {"story",
                                             "story/stages_001_030",
                                             "story/stages_031_110",
                                             "story/stages_090_181",
                                             "story/stages_190_315",
                                             "story/stages_330_500"};

// Lays out a single scene once, then puts each story line in turn into its two text boxes and
// measures it there, without playing the scenes the lines belong to.
TEST(story_lines, every_line_fits_its_box_in_every_language) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  localization::text_script::language_string = "ENGLISH";
  game.state.stage_num = 45;
  game.state.event_ok_count = 44;
  game.find<event_script>().event_chk();
  game.step_seconds(1);
  // Both sides are switched on before the list is built, since each needs a rectangle to measure
  // against.
  for (const std::string_view box : {"event_pop_left", "event_pop_right"}) {
    game.object(box).set_active(true);
  }
  engine::draw_list list;
  list.build(game.runtime.scenes(), {720, 1280});

  const software_canvas canvas(720, 1280);
  ASSERT_TRUE(canvas.ok());
  {
    app::text_painter painter(canvas.renderer(), fonts);
    // The lines are written from the top of their text area down; they may use the box below it.
    const auto box_bottom = [&](std::string_view box) {
      for (const engine::draw_item& item : list.items()) {
        if (item.object->name() == box) {
          return item.rect.y + item.rect.h;
        }
      }
      // A box missing from the list gives a room of minus the text area's top, which the ASSERT_GT
      // below catches.
      return 0.0f;
    };
    int boxes = 0;
    for (const engine::draw_item& item : list.items()) {
      const std::string name(item.object->name());
      if (name != "event_text_left" && name != "event_text_right") {
        continue;
      }
      ++boxes;
      // Screen y grows downwards: a box ending at 1000 with its text starting at 800 leaves a room
      // of 200, even if the text area itself is only 150 high.
      const float room =
          box_bottom(name == "event_text_left" ? "event_pop_left" : "event_pop_right") - item.rect.y;
      ASSERT_GT(room, item.rect.h) << name;
      engine::ui_text& text = *item.object->get_component<engine::ui_text>();
      const std::string kept = text.text();
      for (const localization::language_code code : localization::all_language_codes) {
        const std::string language(localization::language_code_name(code));
        for (const std::string_view group : story_groups) {
          const auto bytes =
              source_data::find_data_file("text/" + std::string(group) + "/" + language + ".tsv");
          // A language without a file for this group is passed over, not failed.
          if (!bytes) {
            continue;
          }
          const localization::text_table table = localization::text_table::parse(*bytes, group);
          for (const auto& entry : table.entries()) {
            // Keeps keys such as "stage_19_summon_event_4" and those that begin with "prologue_".
            if (entry.key.find("_event_") == std::string::npos && !entry.key.starts_with("prologue_")) {
              continue;  // speaker names and notices
            }
            text.set_text(entry.text);
            // The line must be set first, as measure() reads it from the component. Only the size
            // of the scale counts here, so its sign is dropped.
            const engine::vec2 size = painter.measure(text, item.rect, std::abs(item.pixels_per_unit.y));
            // An EXPECT, so that one run lists every line that is too tall; the width is printed
            // but not checked.
            EXPECT_LE(size.y, room) << language << " " << entry.key << " in " << name << " (" << size.x
                                    << " x " << size.y << " in " << item.rect.w << " x " << room
                                    << "): " << entry.text;
          }
        }
      }
      text.set_text(kept);
    }
    // Without this, a renamed text object would leave the loop with nothing to measure and the
    // test would still pass.
    EXPECT_EQ(boxes, 2);
  }
}

}  // namespace
