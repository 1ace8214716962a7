/*
 * Writes the clock's local time as text with a UTC offset and turns such text back into UTC ticks,
 * so that two moments can be subtracted whatever zone each was written in. Both directions share
 * one offset calculation, which compares the clock's local and UTC readings. Nothing is kept
 * between calls, and a text that cannot be read comes back as an empty result, which the caller
 * has to check before asking for the seconds passed.
 */
#include "core/close_time.h"

#include "engine/float_math.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"

namespace {

using engine::platform::date_time;

constexpr std::int64_t ticks_per_minute = 60 * date_time::ticks_per_second;

// The clock's offset from UTC in whole minutes.
std::int64_t offset_minutes(const engine::platform::clock& clock) {
  // The two readings are separate calls, so their difference can miss a whole minute by a little.
  // Rounding to the nearest minute absorbs that: 119.99 minutes still gives 120, or +02:00.
  const std::int64_t difference = clock.now().ticks() - clock.utc_ticks();
  const std::int64_t half = ticks_per_minute / 2;
  return difference >= 0 ? (difference + half) / ticks_per_minute
                         : -((-difference + half) / ticks_per_minute);
}

bool two_digits(std::string_view text, std::size_t at, int& value) {
  if (at + 2 > text.size() || text[at] < '0' || text[at] > '9' || text[at + 1] < '0' || text[at + 1] > '9') {
    return false;
  }
  value = (text[at] - '0') * 10 + (text[at + 1] - '0');
  return true;
}

void append_two_digits(std::string& out, std::int64_t value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

std::string close_time::format(const engine::platform::clock& clock) {
  std::string text = clock.now().to_iso_text();
  std::int64_t offset = offset_minutes(clock);
  text += offset < 0 ? '-' : '+';
  if (offset < 0) {
    offset = -offset;
  }
  append_two_digits(text, offset / 60 % 100);
  text += ':';
  append_two_digits(text, offset % 60);
  return text;
}

std::optional<std::int64_t> close_time::parse_utc_ticks(std::string_view text,
                                                        const engine::platform::clock& clock) {
  std::int64_t offset = 0;
  std::string_view local = text;
  if (!text.empty() && text.back() == 'Z') {
    local = text.substr(0, text.size() - 1);
  } else if (text.size() > 6 && (text[text.size() - 6] == '+' || text[text.size() - 6] == '-')) {
    // A bare date such as 2024-05-01 also has a '-' six characters from its end; the missing colon
    // then turns it away.
    const std::size_t at = text.size() - 6;
    int hours = 0, minutes = 0;
    if (!two_digits(text, at + 1, hours) || text[at + 3] != ':' || !two_digits(text, at + 4, minutes) ||
        hours > 23 || minutes > 59) {
      return std::nullopt;
    }
    offset = (text[at] == '-' ? -1 : 1) * (hours * 60 + minutes);
    local = text.substr(0, at);
  } else {
    offset = offset_minutes(clock);
  }
  const std::optional<date_time> parsed = date_time::parse_iso(local);
  if (!parsed) {
    return std::nullopt;
  }
  // Local time is UTC plus the offset, so the offset comes off: 13:45 at +02:00 is 11:45 UTC.
  return parsed->ticks() - offset * ticks_per_minute;
}

std::int32_t close_time::seconds_since(std::int64_t then_utc_ticks, const engine::platform::clock& clock) {
  const std::int64_t ticks = clock.utc_ticks() - then_utc_ticks;
  // Whole seconds cut toward zero, as integer division does.
  return engine::float_math::saturate_to_int32(static_cast<double>(ticks / date_time::ticks_per_second));
}
