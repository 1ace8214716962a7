/*
 * Checks when a running game saves by itself, at 30 seconds or in the frame after a stage change,
 * and that it does neither during the prologue or while a reset is pending. The first test deletes
 * keys and watches whether they come back; the second kills the game and reads what reached the
 * disk.
 */
#include "core/autosave_script.h"

#include <gtest/gtest.h>

#include "battle/player_act.h"
#include "core/stored_keys.h"
#include "headless_game.h"
#include "killed_play.h"
#include "story/event_script.h"

namespace {

struct autosave_case {
  const char* name;
  bool prologue_done;
  bool reset_pending;
  bool saves;
};

TEST(autosave, every_30_seconds_and_after_a_stage_change_by_the_pause_save_rules) {
  const autosave_case cases[] = {
      {"playing", true, false, true},
      {"in the prologue", false, false, false},
      {"a reset's reload pending", true, true, false},
  };
  for (const autosave_case& c : cases) {
    SCOPED_TRACE(c.name);
    headless_game game;
    if (c.prologue_done) {
      game.store_prologue_done();
    }
    // Without this the intro_chk value set below would not last, and the prologue case would turn
    // into ordinary play.
    game.start_play();
    // The prologue's stand-in would end the prologue after a few seconds.
    game.find<event_script>().stop_all_routines();
    if (!c.prologue_done) {
      game.state.intro_chk = 4;
    }
    game.manager().reset_pending = c.reset_pending;
    game.step_frames(2);
    // Starting play may already have stored these keys, so they are removed to make a new save
    // show.
    game.store().delete_key(stored_keys::player_level);
    game.store().delete_key(stored_keys::stage_num);

    // Time alone: the level reaches the store at 30 s, not before.
    game.state.player_level = 33;
    game.step_seconds(29.5);
    EXPECT_FALSE(game.store().has_key(stored_keys::player_level));
    // 29.5 + 0.6 s crosses the 30-second mark.
    game.step_seconds(0.6);
    EXPECT_EQ(game.store().has_key(stored_keys::player_level), c.saves);

    // A stage change is saved in the next frame.
    game.state.stage_num += 1;
    // The timed save has just run, so a key that appears within one frame can come only from the
    // stage change.
    game.step_frames(1);
    EXPECT_EQ(game.store().has_key(stored_keys::stage_num), c.saves);
    if (c.saves) {
      EXPECT_EQ(game.store().get_int(stored_keys::stage_num), game.state.stage_num);
    }
  }
}

TEST(autosave, a_kill_right_after_a_stage_advance_keeps_the_new_stage) {
  const killed_play_dir dir("haldo_autosave");
  // A first, normally ended game settles the store, so the killed run starts from a known stage.
  int stage_before = 0;
  {
    headless_game game(engine::settings_store::open(dir.path), 7);
    game.store_prologue_done();
    game.start_play();
    stage_before = game.state.stage_num;
  }
  ASSERT_TRUE(dir.play_then_kill([](headless_game& game) {
    game.find<player_act>().next_stage_corou_start();
    game.step_frames(1);
  }));
  // Opens the directory afresh, so the value comes from disk and not from the killed game's
  // memory.
  EXPECT_EQ(engine::settings_store::open(dir.path)->get_int(stored_keys::stage_num), stage_before + 1);
}

}  // namespace
