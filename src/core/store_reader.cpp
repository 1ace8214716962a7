/*
 * Reads settings entries by first looking up the raw value, then checking its kind, its form and
 * finally its range or sign. A missing key leaves at the first step without a warning, while a
 * failed check goes through refuse, which logs the reason and the replacement. Nothing is written
 * back to the store, so a damaged entry is judged again at each read. The reader holds a reference
 * to the store, which therefore has to outlive it.
 */
#include "core/store_reader.h"

#include <charconv>

#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

// A stored text as a line quotes it, cut when long.
std::string in_quotes(std::string_view text) {
  return '"' + engine::logger::clipped(text) + '"';
}

// The one stored form of an Amount: an optional "-", digits, and an optional "." with fraction digits. No
// group separators or blanks, so a text written under another culture ("12,5") is refused rather than
// misread as 125.
bool is_plain_decimal(std::string_view text) {
  // A leading minus is stepped over here, so "-" alone has no digit after it and fails just below,
  // as does ".5".
  std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
  const std::size_t first_digit = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    ++at;
  }
  if (at == first_digit) {
    return false;
  }
  if (at < text.size() && text[at] == '.') {
    // The increment moves past the point first, so "12." finds no fraction digit and is refused,
    // while "-3.50" passes.
    const std::size_t first_fraction = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      ++at;
    }
    if (at == first_fraction) {
      return false;
    }
  }
  // Anything left over refuses the text: "12,5" stops at the comma, index 2 of 4.
  return at == text.size();
}

}  // namespace

// An entry of another kind is read once more through the store's getter, which logs the mismatch (once
// per key).
const int* store_reader::as_int(const engine::settings_store::value& held, std::string_view key) const {
  // The pointer leads into the store's own value, so it is to be used before that entry can
  // change.
  if (const int* v = std::get_if<int>(&held)) {
    return v;
  }
  (void)store_.get_int(key, 0);
  return nullptr;
}

const std::string* store_reader::as_text(const engine::settings_store::value& held,
                                         std::string_view key) const {
  if (const std::string* v = std::get_if<std::string>(&held)) {
    return v;
  }
  (void)store_.get_string(key, "");
  return nullptr;
}

// A missing key is false without a log line; an entry of another kind is false after the getter
// has logged it.
bool store_reader::holds_int(std::string_view key) const {
  const engine::settings_store::value* held = store_.find(key);
  return held != nullptr && as_int(*held, key) != nullptr;
}

bool store_reader::holds_text(std::string_view key) const {
  const engine::settings_store::value* held = store_.find(key);
  return held != nullptr && as_text(*held, key) != nullptr;
}

// Gives lines such as "stored STAGE_NUM = 0 is out of range, using 1". An empty value leaves out
// the " = " part, as when the entry is of another kind and has no text to quote.
void store_reader::refuse(std::string_view key, std::string_view value, std::string_view why,
                          std::string_view replacement) const {
  std::string line = "stored ";
  line += key;
  if (!value.empty()) {
    line += " = ";
    line += value;
  }
  line += ' ';
  line += why;
  line += ", using ";
  line += replacement;
  engine::logger::warning(line);
}

int store_reader::read_int(std::string_view key, int lo, int hi, int fallback) const {
  const engine::settings_store::value* held = store_.find(key);
  // A missing key gives 0, not fallback, and skips the range check: with lo 1, hi 10 and fallback
  // 1, no entry reads 0 but a stored 11 reads 1.
  if (held == nullptr) {
    return 0;
  }
  const int* stored = as_int(*held, key);
  if (stored == nullptr) {
    refuse(key, "", "is not an integer", std::to_string(fallback));
    return fallback;
  }
  const int value = *stored;
  // Both bounds belong to the range.
  if (value < lo || value > hi) {
    refuse(key, std::to_string(value), "is out of range", std::to_string(fallback));
    return fallback;
  }
  return value;
}

engine::decimal store_reader::read_amount(std::string_view key) const {
  const engine::settings_store::value* held = store_.find(key);
  if (held == nullptr) {
    return engine::decimal();
  }
  const std::string* stored = as_text(*held, key);
  if (stored == nullptr) {
    refuse(key, "", "is not a text", "0");
    return engine::decimal();
  }
  const std::string& text = *stored;
  if (text.empty()) {
    return engine::decimal();
  }
  // The form is checked before parse sees the text, so what counts as a number is decided here and
  // not by the parser's own leniency.
  const std::optional<engine::decimal> value =
      is_plain_decimal(text) ? engine::decimal::parse(text) : std::optional<engine::decimal>();
  if (!value) {
    refuse(key, in_quotes(text), "is not a number", "0");
    return engine::decimal();
  }
  if (*value < engine::decimal()) {
    refuse(key, engine::logger::clipped(text), "is negative", "0");
    return engine::decimal();
  }
  return *value;
}

std::int64_t store_reader::read_counter(std::string_view key) const {
  const engine::settings_store::value* held = store_.find(key);
  if (held == nullptr) {
    return 0;
  }
  const std::string* stored = as_text(*held, key);
  if (stored == nullptr) {
    refuse(key, "", "is not a text", "0");
    return 0;
  }
  const std::string& text = *stored;
  if (text.empty()) {
    return 0;
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12a" parses as 12 without an error but ends before the "a", while a
  // number too large for 64 bits sets the error code. Blanks or a plus sign in front fail as well.
  if (ec != std::errc() || end != text.data() + text.size()) {
    refuse(key, in_quotes(text), "is not a whole number", "0");
    return 0;
  }
  if (value < 0) {
    refuse(key, engine::logger::clipped(text), "is negative", "0");
    return 0;
  }
  return value;
}

std::string store_reader::read_collection(std::string_view key, std::string_view alphabet) const {
  const engine::settings_store::value* held = store_.find(key);
  if (held == nullptr) {
    return {};
  }
  const std::string* stored = as_text(*held, key);
  if (stored == nullptr) {
    refuse(key, "", "is not a text", "\"\"");
    return {};
  }
  const std::string& text = *stored;
  // A text wholly within the alphabet, the empty one included, is returned untouched.
  if (text.find_first_not_of(alphabet) == std::string::npos) {
    return text;
  }
  std::string known;
  // Order and repeats survive: with the alphabet "ABC", "AxBA" becomes "ABA".
  for (const char c : text) {
    if (alphabet.find(c) != std::string_view::npos) {
      known += c;
    }
  }
  refuse(key, in_quotes(text), "holds characters outside its alphabet", in_quotes(known));
  return known;
}

std::string store_reader::read_text(std::string_view key, std::string_view fallback) const {
  const engine::settings_store::value* held = store_.find(key);
  if (held == nullptr) {
    return std::string(fallback);
  }
  const std::string* stored = as_text(*held, key);
  if (stored == nullptr) {
    refuse(key, "", "is not a text", in_quotes(fallback));
    return std::string(fallback);
  }
  // A stored empty text is returned as such; fallback does not replace it.
  return *stored;
}
