/*
 * Checks calendar arithmetic on 100 ns ticks, its text form, and the two clocks built on it. The
 * calendar tests come first because the clock tests use date_time to work out their expected
 * values. The fixed clock is driven by hand and checked exactly, while the wall clock reads real
 * time and can only be held to loose bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/fixed_clock.h"
#include "engine/platform/wall_clock.h"

namespace engine::platform {
namespace {

TEST(date_time, ticks_count_100ns_since_year_one) {
  struct tick_case {
    date_time at;
    std::int64_t ticks;
  };
  // The fraction field counts ticks within the second. For the 2024 row, 738,945 whole days of
  // 864,000,000,000 ticks, plus 49,530 seconds of 10,000,000, plus 1,234,567 give the listed
  // total.
  const tick_case cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1, 1, 2, 0, 0, 0, 0}, date_time::ticks_per_day},
      {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
      {{2000, 2, 29, 0, 0, 0, 0}, 630'873'792'000'000'000},
      {{2024, 3, 1, 13, 45, 30, 1'234'567}, 638'448'975'301'234'567},
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
  };
  for (const tick_case& c : cases) {
    SCOPED_TRACE(c.at.to_iso_text());
    EXPECT_EQ(c.at.ticks(), c.ticks);
    EXPECT_EQ(date_time::from_ticks(c.ticks), c.at);
  }
  // Out-of-range counts are clamped to the first or last instant, not wrapped or refused.
  EXPECT_EQ(date_time::from_ticks(-5), (date_time{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(date_time::from_ticks(INT64_MAX).ticks(), date_time::max_ticks);
}

TEST(date_time, day_arithmetic_crosses_months_years_and_leap_days) {
  EXPECT_EQ((date_time{2024, 3, 1, 0, 0, 0, 0}).add_days(-1), (date_time{2024, 2, 29, 0, 0, 0, 0}));
  EXPECT_EQ((date_time{2023, 3, 1, 5, 0, 0, 0}).add_days(-1), (date_time{2023, 2, 28, 5, 0, 0, 0}));
  EXPECT_EQ((date_time{2024, 12, 31, 23, 59, 59, 0}).add_ticks(date_time::ticks_per_second),
            (date_time{2025, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ((date_time{2024, 5, 6, 7, 8, 9, 10}).date(), (date_time{2024, 5, 6, 0, 0, 0, 0}));
  // One day is 86,400 seconds, and 5,000,000 ticks are half a second, hence 86,401.5.
  EXPECT_DOUBLE_EQ((date_time{2024, 1, 2, 0, 0, 1, 5'000'000}).seconds_since({2024, 1, 1, 0, 0, 0, 0}),
                   86'401.5);
  EXPECT_LT((date_time{2024, 1, 1, 23, 0, 0, 0}), (date_time{2024, 1, 2, 0, 0, 0, 0}));
}

TEST(date_time, iso_text_round_trips_and_rejects_anything_else) {
  const date_time t{2024, 3, 1, 13, 45, 30, 1'234'567};
  EXPECT_EQ(t.to_iso_text(), "2024-03-01T13:45:30.1234567");
  EXPECT_EQ(date_time::parse_iso(t.to_iso_text()), t);
  EXPECT_EQ(date_time::parse_iso("0001-01-01T00:00:00"), date_time{});
  // Fraction digits are read from the left, so ".5" is 5,000,000 ticks, not 5. Up to seven digits
  // fit.
  EXPECT_EQ(date_time::parse_iso("2024-03-01T13:45:30.5"), (date_time{2024, 3, 1, 13, 45, 30, 5'000'000}));
  EXPECT_EQ(t.to_day_text(), "01/03/2024");
  // Besides impossible dates and times, these cover a dot with no digits, an eighth digit, a zone
  // suffix, missing padding and a sign, which a lenient number parser would let through.
  for (const char* bad :
       {"", "2024-03-01", "2024-03-01 13:45:30", "2024-02-30T00:00:00", "2023-02-29T00:00:00",
        "2024-13-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00", "2024-01-01T00:00:00.",
        "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00Z", "0000-01-01T00:00:00", "01/03/2024",
        "2024-1-01T00:00:00", "+024-01-01T00:00:00"}) {
    EXPECT_FALSE(date_time::parse_iso(bad).has_value()) << bad;
  }
}

TEST(fixed_clock, gives_today_yesterday_and_utc_ticks_and_can_be_moved_back) {
  // The given time is local: 00:30 at UTC+9 is 15:30 UTC on the day before, so today() and the UTC
  // ticks fall on different dates.
  fixed_clock clock({2024, 3, 1, 0, 30, 0, 0}, 9 * 60);  // UTC+9
  EXPECT_EQ(clock.today(), (date_time{2024, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(clock.yesterday(), (date_time{2024, 2, 29, 0, 0, 0, 0}));
  EXPECT_EQ(date_time::from_ticks(clock.utc_ticks()), (date_time{2024, 2, 29, 15, 30, 0, 0}));
  // 00:30 less an hour is 23:30 on 29 February, so today() must follow the move.
  clock.advance_seconds(-3'600);
  EXPECT_EQ(clock.today(), (date_time{2024, 2, 29, 0, 0, 0, 0}));
  clock.advance_seconds(0.25);
  EXPECT_EQ(clock.now().fraction, 2'500'000);
}

TEST(fixed_clock, moves_as_its_calendar_time_stepped_by_ticks_would) {
  // Each row starts from a set time and moves it step by step; at each step the clock must read what the
  // calendar time moved by the same ticks reads, its UTC ticks too.
  struct row {
    date_time start;
    std::vector<double> steps;
  };
  // Rounding happens at each step: 1/60 s is 166,667 ticks, so two steps make 333,334, while
  // rounding their sum once would give 333,333. Movement past either end is dropped, not saved up:
  // in the last row 5 s goes to 2, then 0, then 2.
  const std::vector<row> rows = {
      {{2024, 3, 1, 0, 30, 0, 0}, {1.0 / 60, 1.0 / 60, 0.1, -3'600, 86'400.5, 0}},
      {{2024, 2, 28, 23, 59, 59, 9'999'999}, {1e-7, 0.5e-7, 0.49e-7, -1e-7}},
      {{9'999, 12, 31, 23, 59, 0, 0}, {30, 60, 1e9, -1}},  // held at the last tick, then back from it
      {{1, 1, 1, 0, 0, 5, 0}, {-3, -10, 2}},               // held at the first
  };
  for (const row& r : rows) {
    fixed_clock clock(r.start, -5 * 60);
    date_time expected = r.start;
    for (const double s : r.steps) {
      clock.advance_seconds(s);
      expected = expected.add_ticks(std::llround(s * static_cast<double>(date_time::ticks_per_second)));
      EXPECT_EQ(clock.now(), expected) << r.start.to_iso_text() << " + " << s;
      // At UTC-5 the UTC count runs five hours ahead. Near the end of year 9999 it passes
      // max_ticks, so raw ticks are compared; from_ticks would clamp them.
      EXPECT_EQ(clock.utc_ticks(), expected.ticks() + 5 * 3'600 * date_time::ticks_per_second);
    }
    // Set again, it reads exactly what it was given until it moves.
    clock.set(r.start);
    EXPECT_EQ(clock.now(), r.start);
    clock.advance_seconds(1);
    EXPECT_EQ(clock.now(), r.start.add_ticks(date_time::ticks_per_second));
  }
  // A time set as given is read back as given, not as its calendar form.
  const date_time unusual{2023, 2, 29, 0, 0, 0, 0};
  fixed_clock clock(unusual);
  EXPECT_EQ(clock.now(), unusual);
  EXPECT_EQ(clock.utc_ticks(), unusual.ticks());
  clock.advance_seconds(1);
  // Set again after a move, to show that the given fields replace the moved time.
  clock.set(unusual);
  EXPECT_EQ(clock.now(), unusual);
}

TEST(wall_clock, local_and_utc_agree_within_a_day) {
  const wall_clock clock;
  const std::int64_t local = clock.now().ticks();
  const std::int64_t utc = clock.utc_ticks();
  // Zone offsets are under a day, which also leaves room for the moment between the two reads.
  EXPECT_LT(std::llabs(local - utc), date_time::ticks_per_day);
  // Catches a wrong starting point: ticks counted from 1970 would fall far below this.
  EXPECT_GT(utc, (date_time{2020, 1, 1, 0, 0, 0, 0}).ticks());
}

}  // namespace
}  // namespace engine::platform
