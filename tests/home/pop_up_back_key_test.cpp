// The back key on the pop-ups that name no open pop-up: it closes the one in front as its own close button
// does, and asks nothing (neither the quit nor the go-home question) while one is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/headless_game.h"
#include "engine/audio_log.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/pointer_router.h"

namespace {

enum class start { stage_one, late_game, merchant_away, first_start };

void start_game(headless_game& game, start from) {
  engine::settings_store& store = game.store();
  game.login_bonuses_taken = from != start::first_start;
  if (from != start::first_start) {
    game.store_prologue_done();
  }
  if (from == start::late_game || from == start::merchant_away) {
    const bool late = from == start::late_game;
    store.set_int("EVENT_OK_COUNT", late ? 400 : 200);
    store.set_int("STAGE_NUM", late ? 420 : 210);
    store.set_int("PLAYER_LEVEL", late ? 120 : 60);
  }
  game.start_play();
  game.step_seconds(3);
}

bool shown(headless_game& game, const char* name) {
  return game.object(name).active_in_hierarchy();
}

// Whether a tap at the middle of the named button reaches it.
bool takes_a_tap(headless_game& game, const char* name) {
  engine::draw_list list;
  list.build(game.runtime.scenes());
  for (const engine::draw_item& item : list.items()) {
    auto* b = item.object->get_component<engine::button>();
    if (item.object->name() == name && b != nullptr) {
      const engine::vec2 middle{item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2};
      return engine::pointer_router::pick(list, middle) == b;
    }
  }
  return false;
}

void press_back(headless_game& game) {
  game.runtime.input().press(engine::key::back);
  game.step_frames(1);
  game.runtime.input().release(engine::key::back);
}

// What the way out did in its frame: the time scale it left and the clips it played.
struct left_by {
  float time_scale = 0;
  std::vector<std::string> clips;
};

struct row {
  const char* name;
  start from;
  const char* opener;
  const char* pop_up;
  const char* close;
  const char* under;  // a button of the screen under it
};

const row rows[] = {
    {"blacksmith notice", start::stage_one, "btn_blacksmith", "BlackSmithPopUp",
     "BlackSmithPopUp_continue_btn", "btn_sword"},
    {"artifacts notice", start::stage_one, "btn_artifact", "ItemPopUp", "ItemPopUp_continue_btn",
     "btn_sword"},
    {"dungeon notice", start::stage_one, "btn_dungeon", "Dungean", "Dungean_continue_btn", "btn_sword"},
    {"archive notice", start::stage_one, "btn_achieve", "ArcihvePopUp", "ArcihvePopUp_continue_btn",
     "btn_sword"},
    {"shop notice", start::stage_one, "btn_shop", "ShopPopUp", "ShopPopUp_continue_btn", "btn_sword"},
    {"summons notice", start::stage_one, "btn_summon", "SummonPopUp", "SummonPopUp_continue_btn",
     "btn_sword"},
    {"new stage question", start::late_game, "PlayButton", "HomeOrCountiune", "Countiune", "home_btn"},
    {"first start bonuses", start::first_start, "", "LogInBonusPopUp", "LogInBonus_close_btn",
     "event_next_btn"},
    {"merchant away", start::merchant_away, "btn_dark", "dark_no_pop_obj", "dark_no_pop_close_btn",
     "btn_sword"},
    {"supply box", start::late_game, "bonus_ad_atk_btn_obj", "bonus_pop", "bonus_pop_close_btn", "btn_sword"},
};

// The pop-up opened in a game of its own, then left by back or by its close button.
left_by open_and_leave(headless_game& game, const row& r, bool by_back) {
  start_game(game, r.from);
  if (*r.opener != '\0') {
    game.runtime.input().click_named(r.opener);
    game.step_seconds(1.5);
  }
  EXPECT_TRUE(shown(game, r.pop_up)) << "it did not open";
  engine::audio_log::clear();
  if (by_back) {
    press_back(game);
  } else {
    game.runtime.input().click_named(r.close);
    game.step_frames(1);
  }
  left_by left;
  left.time_scale = game.runtime.time().time_scale();
  for (const engine::audio_play& play : engine::audio_log::plays()) {
    left.clips.push_back(play.source + " " + play.clip);
  }
  return left;
}

TEST(pop_up_back_key, closes_the_pop_up_as_its_button_does_and_asks_nothing) {
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    headless_game by_button;
    const left_by button = open_and_leave(by_button, r, false);
    headless_game by_back;
    const left_by back = open_and_leave(by_back, r, true);
    EXPECT_EQ(back.time_scale, button.time_scale);
    EXPECT_EQ(back.clips, button.clips);
    by_back.step_seconds(1.5);
    EXPECT_FALSE(shown(by_back, r.pop_up));
    EXPECT_FALSE(shown(by_back, "end_pop_obj")) << "the quit question opened";
    EXPECT_FALSE(shown(by_back, "home_back_pop_obj")) << "the go-home question opened";
    EXPECT_EQ(by_back.state.home.pop_open_name, "");
    EXPECT_TRUE(takes_a_tap(by_back, r.under)) << r.under;
  }
}

// A closed menu's notice opens over the new-stage question: back closes the notice, then the question, on
// a held time scale of 0 under the notice.
TEST(pop_up_back_key, closes_the_front_pop_up_first) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("STAGE_NUM", 3);
  game.start_play();
  game.step_seconds(3);
  game.runtime.input().click_named("PlayButton");
  game.step_seconds(1.5);
  ASSERT_TRUE(shown(game, "HomeOrCountiune"));
  game.runtime.input().click_named("Summon_One");
  game.step_frames(1);
  ASSERT_TRUE(shown(game, "SummonPopUp"));

  press_back(game);
  EXPECT_FALSE(shown(game, "SummonPopUp"));
  EXPECT_TRUE(shown(game, "HomeOrCountiune"));
  EXPECT_EQ(game.runtime.time().time_scale(), 0.0f);
  game.step_seconds(0.5);
  press_back(game);
  EXPECT_FALSE(shown(game, "HomeOrCountiune"));
  EXPECT_EQ(game.runtime.time().time_scale(), 1.0f);
  EXPECT_FALSE(shown(game, "home_back_pop_obj"));
}

}  // namespace
