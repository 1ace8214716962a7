#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/game_object.h"

namespace {

bool under(const engine::game_object* object, std::string_view ancestor) {
  for (const engine::game_object* p = object; p != nullptr; p = p->parent()) {
    if (p->name() == ancestor) {
      return true;
    }
  }
  return false;
}

TEST(collections_scene, the_screens_labels_sit_on_their_pop_ups) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  const struct {
    const char* label;
    const char* pop;
  } rows[] = {
      {"archive_7_text", "archive_pop_obj"},
      {"archive_item_12_btn_text", "archive_pop_obj"},
      {"btn_archive_pop_close_text", "archive_pop_obj"},
      {"treaser_get_btn_text", "artifact_pop_obj"},
      {"treasure_box_btn_text_33", "artifact_pop_obj"},
      {"mammon_artifact_name", "artifact_pop_obj"},
      {"treaser_upgrade_max_text", "artifact_pop_obj"},
      {"summon_use_text_14", "summon_pop_obj"},
      {"summon_pop_text", "summon_pop_obj"},
      {"dark_pop_text_info", "dark_pop_obj"},
      {"dark_item_1_btn", "dark_pop_obj"},
      {"dark_pop_no_text_3", "dark_no_pop_obj"},
      {"adven_info_text", "collections_canvas"},
  };
  for (const auto& r : rows) {
    const engine::game_object* label = game.scene().find(r.label);
    ASSERT_NE(label, nullptr) << r.label;
    EXPECT_TRUE(under(label, r.pop)) << r.label;
    EXPECT_FALSE(under(label, "interface_texts")) << r.label;
  }
  int roots = 0;
  for (const auto& o : game.scene().objects()) {
    roots += o->name() == "artifact_pop_obj" || o->name() == "summon_pop_obj" ? 1 : 0;
  }
  EXPECT_EQ(roots, 2) << "each pop-up root exists once";
}

}  // namespace
