/*
 * Puts raw values into a settings_store and checks what store_reader makes of them: a valid value
 * comes back, a malformed or out-of-range one turns into a fallback, and a value of the wrong kind
 * also leaves warnings. The reader is built once per test over a store that keeps changing, so
 * each read must see the latest value.
 */
#include <gtest/gtest.h>

#include "core/store_reader.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

TEST(store_reader, amounts_are_read_only_in_their_one_stored_form) {
  // The warnings provoked here would clutter the test output. The switch is global, so it is
  // turned back on at the end; the EXPECT checks do not leave the test early, so that line is
  // reached after a failed check too.
  engine::logger::set_stderr_enabled(false);
  engine::settings_store store;
  const store_reader reader(store);
  // Leading zeros are dropped, but a comma, space, sign, exponent or a point without digits on
  // both sides turns the whole text into 0, not just the bad part. The last two rows straddle the
  // decimal's maximum, 2^96 - 1: one more reads as 0 and is not clamped.
  const struct {
    const char* stored;
    const char* read;
  } rows[] = {
      {"0", "0"},
      {"", "0"},
      {"12.5", "12.5"},
      {"00012", "12"},
      {"12,5", "0"},
      {"1,000", "0"},
      {" 12", "0"},
      {"12.", "0"},
      {".5", "0"},
      {"1e5", "0"},
      {"-300", "0"},
      {"12a", "0"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"79228162514264337593543950336", "0"},
  };
  for (const auto& r : rows) {
    store.set_string("GOLD_TOTAL", r.stored);
    EXPECT_EQ(reader.read_amount("GOLD_TOTAL").to_string(), r.read) << '"' << r.stored << '"';
  }
  engine::logger::set_stderr_enabled(true);
}

TEST(store_reader, integers_outside_their_range_or_of_another_kind_give_the_default) {
  engine::logger::set_stderr_enabled(false);
  engine::settings_store store;
  const store_reader reader(store);
  engine::logger::capture log;
  EXPECT_EQ(reader.read_int("STAGE_NUM", 0, 100, 1), 0);  // missing reads 0
  store.set_int("STAGE_NUM", -4);
  EXPECT_EQ(reader.read_int("STAGE_NUM", 0, 100, 1), 1);
  // The digits would fit 0 to 100, but the kind is text, so the default 1 is used without
  // converting it.
  store.set_string("STAGE_NUM", "7");
  EXPECT_EQ(reader.read_int("STAGE_NUM", 0, 100, 1), 1);
  store.set_int("STAGE_NUM", 7);
  EXPECT_EQ(reader.read_int("STAGE_NUM", 0, 100, 1), 7);
  EXPECT_TRUE(log.contains(engine::log_level::warning, "STAGE_NUM = -4"));
  // Letters outside the given set are dropped one by one: "abcQ" keeps "abc", while "QQ" keeps
  // nothing.
  store.set_string("DARK_ITEM_GET_STRING", "abcQ");
  EXPECT_EQ(reader.read_collection("DARK_ITEM_GET_STRING", "abc"), "abc");
  store.set_string("DARK_ITEM_GET_STRING", "QQ");
  EXPECT_EQ(reader.read_collection("DARK_ITEM_GET_STRING", "abc"), "");
  // This is 2^32, which a 32-bit read would turn into 0.
  store.set_string("MONSTER_KILL_COUNT", "4294967296");
  EXPECT_EQ(reader.read_counter("MONSTER_KILL_COUNT"), 4294967296LL);
  store.set_string("MONSTER_KILL_COUNT", "-1");
  EXPECT_EQ(reader.read_counter("MONSTER_KILL_COUNT"), 0);
  engine::logger::set_stderr_enabled(true);
}

// A value of another kind is named twice in the log: the store says what it holds, the reader what it used.
TEST(store_reader, a_value_of_another_kind_is_logged_by_the_store_and_the_reader) {
  engine::logger::set_stderr_enabled(false);
  engine::settings_store store;
  const store_reader reader(store);
  engine::logger::capture log;
  store.set_string("STAGE_NUM", "7");
  store.set_int("GOLD_TOTAL", 5);
  EXPECT_EQ(reader.read_int("STAGE_NUM", 0, 100, 1), 1);
  EXPECT_EQ(reader.read_amount("GOLD_TOTAL"), engine::decimal());
  EXPECT_TRUE(reader.holds_int("GOLD_TOTAL") && reader.holds_text("STAGE_NUM"));
  EXPECT_FALSE(reader.holds_int("STAGE_NUM") || reader.holds_text("GOLD_TOTAL") ||
               reader.holds_int("GEM_TOTAL"));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "\"STAGE_NUM\" holds a string, read as int"));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "stored STAGE_NUM is not an integer, using 1"));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "\"GOLD_TOTAL\" holds an int, read as string"));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "stored GOLD_TOTAL is not a text, using 0"));
  engine::logger::set_stderr_enabled(true);
}

}  // namespace
