/*
 * Pins down the whole save: which keys it writes, in what order and of which kind, and how timers,
 * amounts and the close time are turned into stored values. The expected list is built by hand and
 * compared with whole_save::entries(), then a real game_save is checked against the same list
 * through store_reader. Most tests mark the prologue as done first, because a game still in it
 * stores nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store_reader.h"
#include "core/whole_save.h"
#include "headless_game.h"

namespace {

using kind = whole_save::kind;

// One key of the hand-made list. It is kept apart from the save's own entries so that a change
// there shows up as a difference.
struct expected_key {
  std::string key;
  kind k;
};

// The save's order as the game has always written it.
std::vector<expected_key> expected_order() {
  std::vector<expected_key> e = {
      {"LANGUAGE_STRING", kind::text_entry},
      {"SAVE_GAME_CLOSE_TIME", kind::text_entry},
      {"GOLD_TOTAL", kind::text_entry},
      {"IRON_TOTAL", kind::text_entry},
      {"KEY_TOTAL", kind::int_entry},
      {"GEM_TOTAL", kind::int_entry},
      {"PLAYER_NOW_EXP", kind::text_entry},
      {"PLAYER_LEVEL", kind::int_entry},
      {"STAGE_NUM", kind::int_entry},
      {"STAGE_SUB_NUM", kind::int_entry},
      {"BLACKSMITH_TIME_PROGRESS", kind::int_entry},
      {"X2_TIME_PROGRESS", kind::int_entry},
      {"BONUS_TIME_PROGRESS", kind::int_entry},
      {"BONUS_TIME_PROGRESS_2", kind::int_entry},
      {"MONSTER_KILL_COUNT", kind::text_entry},
      {"MONSTER_KILL_COUNT_2", kind::text_entry},
      {"UPGRADE_COUNT", kind::int_entry},
      {"BLACKSMITH_MAKE_COUNT", kind::int_entry},
      {"COMBO_MAX", kind::int_entry},
      {"DUNGEON_COUNT", kind::int_entry},
      {"HEAL_COUNT", kind::int_entry},
      {"MAGIC_COUNT", kind::int_entry},
      {"DARK_ITEM_GET_STRING", kind::text_entry},
      {"SWORD_NOW_NUM", kind::int_entry},
  };
  // 72 keys, as both 0 and 71 are included.
  for (int n = 0; n <= 71; ++n) {
    e.push_back({"SWORD_" + std::to_string(n) + "_LEVEL", kind::int_entry});
  }
  e.push_back({"TREASURE_SAVE_STRING", kind::text_entry});
  for (int n = 1; n <= 33; ++n) {
    // Numbers 25 and 26 have no key, so this loop adds 31 entries, not 33.
    if (n != 25 && n != 26) {
      e.push_back({"ARTIFACT_" + std::to_string(n) + "_LEVEL", kind::int_entry});
    }
  }
  for (int n = 1; n <= 8; ++n) {
    e.push_back({"ARTIFACT_SHOP_" + std::to_string(n), kind::int_entry});
  }
  for (int n = 1; n <= 3; ++n) {
    e.push_back({"ARTIFACT_SHOP_SET_" + std::to_string(n), kind::int_entry});
  }
  e.push_back({"ARTIFACT_LILITH", kind::int_entry});
  e.push_back({"ARTIFACT_MAMMON", kind::int_entry});
  for (int n = 1; n <= 5; ++n) {
    e.push_back({"FRIEND_" + std::to_string(n) + "_GET_BOOL", kind::int_entry});
  }
  // There is no PET_3_LEVEL here; the numbering jumps from 2 to 4.
  for (const char* key :
       {"PET_1_LEVEL", "PET_2_LEVEL", "PET_4_LEVEL", "FRIEND_1_UP_BOOL", "FRIEND_2_UP_BOOL"}) {
    e.push_back({key, kind::int_entry});
  }
  e.push_back({"ARMOR_SAVE_STRING", kind::text_entry});
  e.push_back({"ARMOR_NOW_NUM", kind::int_entry});
  for (const char* key : {"SUMMON_ENT_LV", "SUMMON_WOLF_LV", "SUMMON_WHITE_WOLF_LV", "SUMMON_LIZARD_LV",
                          "SUMMON_TURTLE_LV", "SUMMON_CRAB_LV", "SUMMON_GOLEM_LV", "SUMMON_ICE_GOLEM_LV",
                          "SUMMON_FIRE_GOLEM_LV", "SUMMON_SANDMAN_LV", "SUMMON_IRON_GOLEM_LV",
                          "SUMMON_SKELETON_LV", "SUMMON_OGER_LV", "SUMMON_OGER_KING_LV"}) {
    e.push_back({key, kind::int_entry});
  }
  e.push_back({"SUMMON_SAVE_STRING", kind::text_entry});
  e.push_back({"SUMMON_NOW_STRING", kind::text_entry});
  for (const char* key : {"STAT_TOTAL", "STAT_HP", "STAT_ATK", "STAT_CRI", "STAT_LUCKY"}) {
    e.push_back({key, kind::int_entry});
  }
  return e;
}

TEST(whole_save, writes_174_keys_in_order_with_their_kinds) {
  const std::vector<expected_key> expected = expected_order();
  const auto& entries = whole_save::entries();
  // 24 leading keys, 72 swords, 1 treasure text, 31 + 8 + 3 + 2 artifact keys, 5 + 5 for friends
  // and pets, 2 for armor, 14 + 2 for summons and 5 stats make 174. Adding a key to the save means
  // changing this number and the list at the right place.
  ASSERT_EQ(expected.size(), 174u);
  // An ASSERT, since the loop indexes both lists by the same i and would run past the shorter one.
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key) << "entry " << i + 1;
    EXPECT_EQ(entries[i].kind, expected[i].k) << expected[i].key;
  }

  headless_game game;
  game.store_prologue_done();
  game.start_play();
  // entries() only says what should be written; this save shows that each key really reaches the
  // store with the kind it declares.
  game.manager().game_save();
  const store_reader reader(game.store());
  for (const expected_key& e : expected) {
    if (e.k == kind::int_entry) {
      EXPECT_TRUE(reader.holds_int(e.key)) << e.key;
    } else {
      EXPECT_TRUE(reader.holds_text(e.key)) << e.key;
    }
  }
}

TEST(whole_save, writes_nothing_during_the_prologue_but_logs_the_pause) {
  headless_game game;
  game.start_play();
  // Captured only after play has started, so the line found below comes from the pause and not
  // from loading.
  engine::logger::capture log;
  game.runtime.send_pause(true);
  EXPECT_TRUE(log.contains("pause"));
  EXPECT_FALSE(game.store().has_key("SAVE_GAME_CLOSE_TIME"));
  EXPECT_FALSE(game.store().has_key("STAGE_NUM"));
  EXPECT_FALSE(game.store().has_key("PLAYER_LEVEL"));
}

TEST(whole_save, derives_timer_progress_from_the_time_left_shown) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game_manager& gm = game.manager();
  // 12:05 left is 12 * 60 + 5 = 725 s. Out of a length of 1800 s that makes 1800 - 725 = 1075 s of
  // progress, the value checked below.
  gm.timers.bonus_time_m = 12;
  gm.timers.bonus_time_s = 5;
  gm.game_save();
  EXPECT_EQ(game.store().get_int("BONUS_TIME_PROGRESS"), 1075);
  // The save also puts the derived progress into the state, so memory and store agree afterwards.
  EXPECT_EQ(game.state.bonus_time_progress, 1075);
  // Timers that never ran store their whole length.
  EXPECT_EQ(game.store().get_int("X2_TIME_PROGRESS"), 1800);
  EXPECT_EQ(game.store().get_int("BONUS_TIME_PROGRESS_2"), 3600);
}

TEST(whole_save, stores_amounts_counters_and_the_close_time_in_one_fixed_form) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  // This amount is above the signed 64-bit maximum of about 9.22e18, and the kill count below is
  // above 32 bits. Both must come out as plain digits, without an exponent, rounding or wrapping,
  // and 12.5 must keep its fraction.
  game.state.gold_total = *engine::decimal::parse("12345678901234567890");
  game.state.iron_total = *engine::decimal::parse("12.5");
  game.state.archive.monster_kill_count = 5000000000LL;
  game.manager().game_save();
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "12345678901234567890");
  EXPECT_EQ(game.store().get_string("IRON_TOTAL"), "12.5");
  EXPECT_EQ(game.store().get_string("MONSTER_KILL_COUNT"), "5000000000");
  // The fixed clock stands at noon with an offset of one hour.
  EXPECT_EQ(game.store().get_string("SAVE_GAME_CLOSE_TIME"), "2024-03-10T12:00:00.0000000+01:00");
}

}  // namespace
