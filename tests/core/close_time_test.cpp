/*
 * Checks that a closing time written by close_time::format can be read back as UTC ticks and
 * compared with the clock, whatever the offset is by then.
 */
#include <gtest/gtest.h>

#include "core/close_time.h"
#include "engine/platform/fixed_clock.h"

namespace {

using engine::platform::fixed_clock;

TEST(close_time, round_trips_and_measures_in_utc) {
  // 01:30 at +01:00 is 00:30 UTC, and the later 03:30 at +02:00 is 01:30 UTC.
  fixed_clock clock({2024, 3, 31, 1, 30, 0, 0}, 60);
  const std::string closed = close_time::format(clock);
  EXPECT_EQ(closed, "2024-03-31T01:30:00.0000000+01:00");
  // Summer time starts while the game is closed: the wall clock moves two hours, one hour passes.
  clock.set({2024, 3, 31, 3, 30, 0, 0});
  clock.set_utc_offset_minutes(120);
  const std::optional<std::int64_t> then = close_time::parse_utc_ticks(closed, clock);
  ASSERT_TRUE(then);
  EXPECT_EQ(close_time::seconds_since(*then, clock), 3600);
  clock.advance_seconds(700.9);
  EXPECT_EQ(close_time::seconds_since(*then, clock), 4300);
  clock.advance_seconds(-5000);
  // 4300.9 - 5000 is -699.1, and the fraction is dropped toward zero.
  EXPECT_EQ(close_time::seconds_since(*then, clock), -699);
}

TEST(close_time, reads_utc_and_offset_free_forms_and_refuses_the_rest) {
  // Five hours behind UTC, so noon here is 17:00Z. A text without an offset is read as this local
  // time.
  fixed_clock clock({2024, 1, 1, 12, 0, 0, 0}, -300);
  EXPECT_EQ(close_time::seconds_since(*close_time::parse_utc_ticks("2024-01-01T17:00:00Z", clock), clock), 0);
  EXPECT_EQ(close_time::seconds_since(*close_time::parse_utc_ticks("2024-01-01T11:00:00", clock), clock),
            3600);
  EXPECT_EQ(
      close_time::seconds_since(*close_time::parse_utc_ticks("2024-01-01T12:00:00-05:00", clock), clock), 0);
  // These include a month 13, an offset of 25 hours, an offset without its colon and 30 February.
  for (const char* bad : {"", "yesterday", "01/01/2024 12:00:00", "2024-13-01T00:00:00+00:00",
                          "2024-01-01T12:00:00+25:00", "2024-01-01T12:00:00+0100", "2024-02-30T00:00:00"}) {
    EXPECT_FALSE(close_time::parse_utc_ticks(bad, clock)) << bad;
  }
}

}  // namespace
