/*
 * Checks what the game makes of its settings store at the start, and what it writes back. A test
 * fills the store, calls start_play, which builds the play scene and runs one frame, and then
 * compares the game state. Many go on to send a pause or save and read the store again. The rules
 * tested are that valid progress survives unchanged, that a damaged value costs as little as
 * possible, and that no bad value stops the load. The store must be filled before start_play,
 * since it is read there.
 */
#include <gtest/gtest.h>

#include "core/store_reader.h"
#include "core/whole_save.h"
#include "engine/screen.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "headless_game.h"

namespace {

TEST(load, an_empty_store_starts_the_prologue_game) {
  headless_game game;
  // The flag lives outside the game object and may be left over from an earlier test. Clearing it
  // first proves that this start sets it.
  engine::screen::set_never_sleep(false);
  game.start_play();
  EXPECT_TRUE(engine::screen::never_sleep());
  const game_state& s = game.state;
  EXPECT_EQ(s.stage_num, 1);
  EXPECT_EQ(s.stage_sub_num, 1);
  // With no prologue mark in the store, the hero gets the level the prologue is played at and not
  // level 1.
  EXPECT_EQ(s.player_level, 4159);
  EXPECT_EQ(s.sword_level[0], 1);
  EXPECT_EQ(s.gold_total, engine::decimal());
  EXPECT_EQ(s.iron_total, engine::decimal());
  EXPECT_EQ(s.player_now_exp, engine::decimal());
  EXPECT_EQ(s.x2_int, 1);
  EXPECT_EQ(game.manager().timers.x2_time_wait_chk, 1);
  EXPECT_EQ(game.manager().timers.bonus_time_act_chk, 0);
  EXPECT_EQ(s.fever_time, 5.0f);
  EXPECT_EQ(s.cri_damage, 200);
  EXPECT_EQ(s.cri_rate, 5);
  EXPECT_EQ(game.manager().timers.game_version, 110);
  // The first command is drawn at random, so the test accepts either side instead of depending on
  // the seed.
  EXPECT_TRUE(s.command_now_num == 0 || s.command_now_num == 1);
}

TEST(load, the_black_cover_fades_out_in_fourteen_short_waits) {
  headless_game game;
  game.start_play();
  engine::game_object& cover = game.object("bg_all_black_obj");
  engine::ui_image& image = *cover.get_component<engine::ui_image>();
  EXPECT_TRUE(cover.active_self());
  EXPECT_EQ(image.color().a, 1.0f);
  // A 0.033 s wait lasts two frames at 60 per second: 14 waits end by the 28th frame.
  game.step_frames(27);
  // The cover is checked while still partly opaque and again once it is gone. At the end it must
  // be both inactive and at alpha 0, so simply switching it off early would fail.
  EXPECT_TRUE(cover.active_self());
  EXPECT_GT(image.color().a, 0.0f);
  game.step_frames(2);
  EXPECT_FALSE(cover.active_self());
  EXPECT_EQ(image.color().a, 0.0f);
}

TEST(load, hero_level_follows_the_prologue) {
  struct row {
    int intro;
    int stored_level;
    int loaded_level;
  };
  // On a store that shows no play past the prologue, only 100 marks it finished: an edited mark between
  // reads as none, so the prologue plays.
  for (const row r :
       {row{100, 0, 1}, row{100, 37, 37}, row{0, 37, 4159}, row{5, 37, 4159}, row{99, 37, 4159}}) {
    headless_game game;
    game.store().set_int("INTRO_CHK", r.intro);
    game.store().set_int("PLAYER_LEVEL", r.stored_level);
    game.start_play();
    EXPECT_EQ(game.state.player_level, r.loaded_level) << r.intro << " " << r.stored_level;
    // Only 100 survives as it is; 5 and 99 both load as 0, as if no mark had been stored.
    EXPECT_EQ(game.state.intro_chk, r.intro == 100 ? 100 : 0) << r.intro;
  }
}

// A damaged mark on a store past the prologue reads as finished: the prologue does not replay and its end
// does not put the run back to stage 1 and level 1.
TEST(load, a_damaged_prologue_mark_on_a_played_store_keeps_the_run) {
  const struct {
    int event_ok_count;
    // Each sign of play counts by itself: the second row has only a later stage, and the third
    // only a scene already seen at stage 1.
    int stage;
  } rows[] = {{299, 300}, {0, 2}, {1, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    headless_game game;
    game.store().set_int("INTRO_CHK", 5);
    game.store().set_int("EVENT_OK_COUNT", r.event_ok_count);
    game.store().set_int("STAGE_NUM", r.stage);
    game.store().set_int("PLAYER_LEVEL", 300);
    engine::logger::capture log;
    game.start_play();
    EXPECT_EQ(game.state.intro_chk, 100);
    EXPECT_EQ(game.state.player_level, 300);
    // The pause save runs as on a finished prologue and keeps the run.
    game.step_seconds(5);
    game.runtime.send_pause(true);
    EXPECT_EQ(game.store().get_int("STAGE_NUM"), r.stage);
    EXPECT_EQ(game.store().get_int("PLAYER_LEVEL"), 300);
    EXPECT_EQ(game.store().get_int("INTRO_CHK"), 100);
    int warnings = 0;
    for (const engine::log_line& line : log.lines()) {
      warnings +=
          line.text.find("INTRO_CHK = 5 is neither 0 nor 100, using 100") != std::string::npos ? 1 : 0;
    }
    // Exactly one warning over the start, the five seconds and the pause save: the mark is
    // repaired the first time and not reported again.
    EXPECT_EQ(warnings, 1);
  }
}

// A mark that is not the integer 0 or 100 reads by what the store shows of play: none (stage 1, no scene
// seen) plays the prologue, any shows it finished. A mark kept as a string or a float is damaged too.
TEST(load, a_damaged_prologue_mark_reads_by_the_play_the_store_shows) {
  enum class kept { as_int, as_string, as_float };
  const struct {
    kept how;
    int event_ok_count;
    int stage;
    int mark;
  } rows[] = {
      {kept::as_int, 0, 1, 0},          {kept::as_string, 0, 1, 0},  {kept::as_float, 0, 1, 0},
      {kept::as_string, 299, 300, 100}, {kept::as_float, 0, 2, 100}, {kept::as_float, 1, 1, 100},
  };
  for (const auto& r : rows) {
    // Indexed by the enum's value, so these texts must stay in the order of its members.
    constexpr const char* kinds[] = {"the int 5", "the string 100", "the float 100"};
    SCOPED_TRACE(std::string(kinds[static_cast<int>(r.how)]) + " at stage " + std::to_string(r.stage) +
                 ", scenes seen " + std::to_string(r.event_ok_count));
    headless_game game;
    engine::settings_store& store = game.store();
    switch (r.how) {
      case kept::as_int:
        store.set_int("INTRO_CHK", 5);
        break;
      // The text 100 looks like a finished mark but has the wrong kind. At stage 1 with no scene
      // seen it still means that the prologue plays.
      case kept::as_string:
        store.set_string("INTRO_CHK", "100");
        break;
      case kept::as_float:
        store.set_float("INTRO_CHK", 100.0f);
        break;
    }
    store.set_int("EVENT_OK_COUNT", r.event_ok_count);
    store.set_int("STAGE_NUM", r.stage);
    store.set_int("PLAYER_LEVEL", 300);
    game.start_play();
    EXPECT_EQ(game.state.intro_chk, r.mark);
    // The prologue plays at its own level; a finished one keeps the stored level.
    EXPECT_EQ(game.state.player_level, r.mark == 100 ? 300 : 4159);
    // Nothing was saved by hand here, so the start itself rewrote the mark as an int. The -1 below
    // tells a missing key from a stored 0.
    EXPECT_TRUE(store_reader(store).holds_int("INTRO_CHK"));
    EXPECT_EQ(store.get_int("INTRO_CHK", -1), r.mark);
  }
}

// Rebirths and claims add gems up to the int's end: every total the game can store loads back, and a
// bonus at the top neither wraps it nor cuts it back to the bonus cap.
TEST(load, every_gem_total_the_game_can_store_loads_back) {
  // The second value is the largest 32-bit int, where adding even one gem would overflow.
  for (const int gems : {1000000001, 2147483647}) {
    SCOPED_TRACE(gems);
    headless_game game;
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", 50);
    game.store().set_int("GEM_TOTAL", gems);
    engine::logger::capture log;
    game.start_play();
    EXPECT_EQ(game.state.gem_total, gems);
    // No line names the key, so the total was accepted as it stood and not loaded after a
    // correction.
    EXPECT_FALSE(log.contains("GEM_TOTAL"));
    // The click is queued and takes effect in the next frame. The pop-up check then proves that
    // the bonus really ran before the total is compared.
    game.runtime.input().click_named("bonus_time_go_1");
    game.step_frames(1);
    ASSERT_TRUE(game.object("bonus_pop").active_self());
    game.runtime.send_pause(true);
    // The bonus adds no gem at either total, and the save writes the total back unchanged.
    EXPECT_EQ(game.store().get_int("GEM_TOTAL"), gems);
  }
}

TEST(load, a_stray_character_costs_a_collection_only_itself_and_unowned_gear_is_taken_off) {
  struct row {
    const char* key;
    const char* stored;
    const char* kept;  // the saved string without its fill characters
  };
  // Two literals are split after their hex escape because the next character is itself a hex
  // digit: written in one piece, \x1b followed by 1 would be read as a single, longer escape.
  const row rows[] = {
      {"ARMOR_SAVE_STRING", "abc?", "abc"},
      {"TREASURE_SAVE_STRING",
       "ab\x1b"
       "1",
       "ab1"},
      {"SUMMON_SAVE_STRING", "a!b", "ab"},
      {"DARK_ITEM_GET_STRING",
       "d\xff"
       "e",
       "de"},
  };
  struct worn {
    int armor;
    const char* summon;
    int armor_kept;
    const char* summon_kept;
  };
  // Armor 7 and summon c are missing from the cleaned strings abc and ab, so they are taken off
  // and read as 0 and empty. Armor 3 and summon b are owned and stay on.
  for (const worn w : {worn{7, "c", 0, ""}, worn{3, "b", 3, "b"}}) {
    SCOPED_TRACE(w.armor);
    headless_game game;
    game.store_prologue_done();
    for (const row& r : rows) {
      game.store().set_string(r.key, r.stored);
    }
    game.store().set_int("ARMOR_NOW_NUM", w.armor);
    game.store().set_string("SUMMON_NOW_STRING", w.summon);
    engine::logger::capture log;
    game.start_play();
    game.runtime.send_pause(true);
    for (const row& r : rows) {
      // A missing key would give the question mark, which survives the removal of the fill
      // characters and fails the comparison.
      std::string saved = game.store().get_string(r.key, "?");
      // The saved string is padded with the character 0. Dropping the padding compares only the
      // owned letters and leaves the padding's layout open.
      std::erase(saved, '0');
      EXPECT_EQ(saved, r.kept) << r.key;
    }
    EXPECT_TRUE(log.contains(engine::log_level::warning, "ARMOR_SAVE_STRING = \"abc?\""));
    EXPECT_EQ(game.state.armor_now_num, w.armor_kept);
    EXPECT_EQ(game.store().get_int("ARMOR_NOW_NUM", -1), w.armor_kept);
    EXPECT_EQ(game.state.summon_now_string, w.summon_kept);
    EXPECT_EQ(game.store().get_string("SUMMON_NOW_STRING", "?"), w.summon_kept);
  }
}

TEST(load, amounts_and_counters_survive_a_save_and_a_load) {
  headless_game game;
  game.store_prologue_done();
  // An empty amount must load as zero instead of upsetting the load.
  game.store().set_string("GOLD_TOTAL", "");
  game.start_play();
  EXPECT_EQ(game.state.gold_total, engine::decimal());

  // Twenty digits are more than an unsigned 64-bit integer can hold, so the amount has to pass
  // through the store as text.
  game.state.gold_total = *engine::decimal::parse("98765432109876543210");
  // Below the level's requirement (32078 at level 10), so the refresh after the load raises no level.
  game.state.player_level = 10;
  game.state.player_now_exp = *engine::decimal::parse("1234.5");
  game.state.archive.monster_kill_count = 9000000000LL;
  // One more than 2 to the power of 32: a counter cut to 32 bits on the way would come back as 1.
  game.state.archive.monster_kill_count_2 = 4294967297LL;
  game.state.stage_num = 321;
  game.state.sword_level[44] = 12;
  game.manager().game_save();

  // A new process: a fresh state reads the same store.
  game.state = game_state();
  game.runtime.scenes().load_now("play");
  game.step_frames(1);
  EXPECT_EQ(game.state.gold_total.to_string(), "98765432109876543210");
  EXPECT_EQ(game.state.player_now_exp.to_string(), "1234.5");
  EXPECT_EQ(game.state.archive.monster_kill_count, 9000000000LL);
  EXPECT_EQ(game.state.archive.monster_kill_count_2, 4294967297LL);
  EXPECT_EQ(game.state.stage_num, 321);
  EXPECT_EQ(game.state.sword_level[44], 12);
}

TEST(load, pet_3_comes_only_from_the_dark_item_string) {
  for (const char* items : {"", "bc", "cab"}) {
    headless_game game;
    game.store_prologue_done();
    game.store().set_string("DARK_ITEM_GET_STRING", items);
    // Set by hand before the start, so the strings without an a must clear it and not merely leave
    // it alone. In cab the letter counts although it is not first.
    game.state.pet_3_level = 1;
    game.start_play();
    EXPECT_EQ(game.state.pet_3_level, std::string(items).find('a') != std::string::npos ? 1 : 0) << items;
  }
}

TEST(load, a_stored_making_is_finished_during_the_start) {
  headless_game game;
  game.store_prologue_done();
  // A making with 20 of 900 done, for sword 9 at level -1. The start fills the progress up to 900
  // and raises the sword to level 1.
  game.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  game.store().set_int("BLACKSMITH_TIME_TOTAL", 900);
  game.store().set_int("BLACKSMITH_TIME_PROGRESS", 20);
  game.store().set_int("SELECT_MAKE_SWORD_NUM", 9);
  game.store().set_int("SWORD_9_LEVEL", -1);
  game.start_play();
  EXPECT_EQ(game.state.blacksmith_making_now, 0);
  // The store already holds the finished making although no save was asked for. The default of -1
  // would reveal a missing key, which a plain 0 would hide.
  EXPECT_EQ(game.store().get_int("BLACKSMITH_MAKING_NOW", -1), 0);
  EXPECT_EQ(game.state.blacksmith_time_progress, 900);
  EXPECT_EQ(game.store().get_int("BLACKSMITH_TIME_PROGRESS"), 900);
  EXPECT_EQ(game.object("blacksmith_maje_time_text_home").get_component<engine::ui_text>()->text(), "Hazır!");
  EXPECT_EQ(game.state.sword_level[9], 1);
}

TEST(load, an_unreadable_close_time_means_no_time_away_and_the_load_goes_on) {
  headless_game game;
  game.store_prologue_done();
  // Written day first with dots, a form the load cannot read as a time.
  game.store().set_string("SAVE_GAME_CLOSE_TIME", "10.03.2024 11:00:00");
  game.store().set_int("STAGE_NUM", 44);
  game.store().set_int("BONUS_TIME_ACT_CHK", 1);
  game.store().set_int("BONUS_TIME_PROGRESS", 100);
  engine::logger::capture log;
  game.start_play();
  EXPECT_TRUE(log.contains(engine::log_level::warning, "SAVE_GAME_CLOSE_TIME"));
  EXPECT_EQ(game.state.comback_second_bonus, 0);
  EXPECT_EQ(game.state.stage_num, 44);
  // The running bonus timer goes from 100 to 101 through the start itself; no time away is added
  // on top.
  EXPECT_EQ(game.state.bonus_time_progress, 101);
}

// Every saved key holds the wrong kind or a wild value: the game still starts, plays and saves sane
// values.
TEST(load, a_store_of_wrong_kinds_and_wild_values_starts_plays_and_saves_sane_values) {
  headless_game game;
  engine::settings_store& store = game.store();
  for (const whole_save::entry& e : whole_save::entries()) {
    // Gives every int entry a string and the others an int, so each read first meets the wrong
    // kind. The lines after the loop then replace some of these with values of a wild size or
    // form.
    if (e.kind == whole_save::kind::int_entry) {
      store.set_string(e.key, "12");
    } else {
      store.set_int(e.key, 12);
    }
  }
  // The mark is made valid again so that the damage is judged on a game past its prologue.
  store.set_int("INTRO_CHK", 100);
  store.set_int("STAGE_NUM", -5);
  store.set_int("STAGE_SUB_NUM", 9);
  store.set_int("SWORD_NOW_NUM", 99);
  store.set_float("PLAYER_LEVEL", 3.5f);
  store.set_int("SWORD_3_LEVEL", -40);
  store.set_int("ARTIFACT_4_LEVEL", 5000);
  store.set_int("X2_INT", 7);
  store.set_int("BONUS_TIME_ACT_CHK", 3);
  store.set_int("BONUS_TIME_ACT_CHK_2", 1);
  store.set_string("BONUS_TIME_PROGRESS_2", "soon");
  store.set_int("GEM_TOTAL", -9);
  store.set_string("GOLD_TOTAL", "12,5");
  store.set_string("IRON_TOTAL", "-300");
  store.set_string("PLAYER_NOW_EXP", "12a");
  store.set_string("MONSTER_KILL_COUNT", "99999999999999999999999");
  store.set_string("DARK_ITEM_GET_STRING", "abz");
  store.set_string("ARMOR_SAVE_STRING", "ab!");
  store.set_string("SUMMON_NOW_STRING", "zz");
  store.set_string("SAVE_GAME_CLOSE_TIME", "yesterday");
  store.set_int("AUTO_STAT_INT", 12);
  store.set_int("BLACKSMITH_MAKING_NOW", 1);
  store.set_int("SELECT_MAKE_SWORD_NUM", 500);

  engine::logger::capture log;
  game.start_play();
  game.step_seconds(3);
  // Taking the bonus does arithmetic on the repaired totals, so a bad amount that slipped through
  // would show in the saved sums.
  game.manager().bonus_time_go_1();
  game.runtime.send_pause(true);

  const game_state& s = game.state;
  EXPECT_EQ(s.stage_num, 1);
  EXPECT_EQ(s.stage_sub_num, 1);
  EXPECT_EQ(s.sword_now_num, 0);
  EXPECT_EQ(s.player_level, 1);
  EXPECT_EQ(s.sword_level[3], 0);
  // Level 5000 becomes 0 and is not lowered to some highest level; the sword number 99 is likewise
  // replaced by 0.
  EXPECT_EQ(s.artifact_level[4], 0);
  EXPECT_EQ(s.x2_int, 1);
  EXPECT_EQ(s.auto_stat_int, 0);
  // The collections are repaired letter by letter: z goes and a and b stay, whereas a bad number
  // is replaced as a whole.
  EXPECT_EQ(s.dark_shop.dark_item_get_string, "ab");
  EXPECT_EQ(s.armor_save_string, "ab");
  EXPECT_TRUE(s.summon_now_string.empty());
  EXPECT_EQ(s.archive.monster_kill_count, 0);
  EXPECT_EQ(s.comback_second, 0);
  EXPECT_FALSE(log.contains(engine::log_level::error, ""));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "SWORD_NOW_NUM"));

  EXPECT_EQ(store.get_int("STAGE_NUM"), 1);
  EXPECT_EQ(store.get_int("SWORD_NOW_NUM"), 0);
  EXPECT_EQ(store.get_int("PLAYER_LEVEL"), 1);
  // A missing key would return -1, so the 0 shows that the save wrote this stat.
  EXPECT_EQ(store.get_int("STAT_HP", -1), 0);
  EXPECT_EQ(store.get_string("GOLD_TOTAL"), "204");  // bonus 1 at stage 1 on top of nothing
  // The stored -300 counts as nothing, so the 13 is the bonus alone; had it been kept, the sum
  // would be -287.
  EXPECT_EQ(store.get_string("IRON_TOTAL"), "13");
  EXPECT_EQ(store.get_int("GEM_TOTAL"), 1);
  EXPECT_EQ(store.get_string("PLAYER_NOW_EXP"), "0");
  EXPECT_EQ(store.get_string("MONSTER_KILL_COUNT"), "0");
  EXPECT_EQ(store.get_string("DARK_ITEM_GET_STRING", "?"), "ab");
}

}  // namespace
