/*
 * Checks engine::decimal in two ways: against a tab-separated table of reference results, and with
 * hand-written cases for limits, warnings, signed zeros and parsing. The table is read once and
 * shared; check_cases picks the rows of the wanted ops, and the test's lambda computes a result
 * and hands back its text only when it differs. Results are mostly compared as text or raw bits,
 * because equality of decimals ignores the scale and would let 1.5 pass for 1.50. The overflow and
 * division tests also count log lines, so they control the logger's clock and its memory of
 * repeats, which are shared between tests.
 */
#include "engine/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/logger.h"

namespace {

using engine::decimal;

// One line of the reference table: op, a, b, expected result.
struct reference_case {
  // Counted from 1 over all lines of the file, comments and blanks included, so that a failure
  // message leads straight to the row.
  int line;
  std::string op;
  std::string a;
  // Empty for ops that take one operand.
  std::string b;
  // Decimal text, an integer, hex digits of a float or double, or a marker such as OVERFLOW,
  // depending on the op.
  std::string result;
};

// Keeps empty fields, so a one-operand row still splits into four: "a\t\tb" gives "a", "" and "b".
// Text without a tab comes back as a single field.
std::vector<std::string> split_tabs(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = text.find('\t', start);
    // For the last field tab is npos; npos - start is still far longer than the text, and substr
    // cuts it off at the end.
    fields.push_back(text.substr(start, tab - start));
    if (tab == std::string::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

const std::vector<reference_case>& reference_cases() {
  // A static local is filled on first use, so the file is read once and the returned reference
  // stays valid for the rest of the run. If the file cannot be opened the list is simply empty,
  // which the size check and the count in check_cases turn into failures.
  static const std::vector<reference_case> cases = [] {
    std::vector<reference_case> loaded;
    std::ifstream in(std::string(HALDO_TEST_DATA) + "/decimal-cases.tsv");
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      // Counted before the skip below, or the reported numbers would drift from the file's.
      ++line;
      if (text.empty() || text[0] == '#') {
        continue;
      }
      const std::vector<std::string> fields = split_tabs(text);
      if (fields.size() != 4) {
        // A malformed row is reported and left out while loading goes on. The failure lands in
        // whichever test asked for the table first.
        ADD_FAILURE() << "line " << line << ": expected 4 fields, got " << fields.size();
        continue;
      }
      loaded.push_back({line, fields[0], fields[1], fields[2], fields[3]});
    }
    return loaded;
  }();
  return cases;
}

// The table escapes tab, backslash and the no-break space; the parser sees UTF-8.
std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size()) {
      if (text[i + 1] == 't') {
        out.push_back('\t');
        // Steps over the escaped character; the loop's own increment steps over the backslash.
        ++i;
        continue;
      }
      if (text[i + 1] == '\\') {
        out.push_back('\\');
        ++i;
        continue;
      }
      // The escape is six characters long, so its last digit is at i + 5 and must lie inside the
      // text.
      if (text[i + 1] == 'u' && i + 5 < text.size()) {
        const unsigned code = std::stoul(text.substr(i + 2, 4), nullptr, 16);
        // Encodes the code point as UTF-8 in one, two or three bytes. For 00A0: 0xA0 >> 6 is 2,
        // giving C2, and the low six bits are 0x20, giving A0. Four hex digits cannot exceed FFFF,
        // so there is no four-byte form.
        if (code < 0x80) {
          out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
          out.push_back(static_cast<char>(0xC0 | (code >> 6)));
          out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
          out.push_back(static_cast<char>(0xE0 | (code >> 12)));
          out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
          out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        // Five here and one from the loop pass the whole escape.
        i += 5;
        continue;
      }
    }
    // Also reached by a backslash before some other character: both are then copied unchanged.
    out.push_back(text[i]);
  }
  return out;
}

std::string show(const std::optional<decimal>& value) {
  return value ? value->to_string() : "nullopt";
}

std::string hex(std::uint64_t bits, int width) {
  std::ostringstream out;
  out << std::uppercase << std::hex;
  // The width holds for the next output alone, so it is set right before the number. It pads but
  // never cuts: 0x3F with width 8 gives 0000003F.
  out.width(width);
  out.fill('0');
  out << bits;
  return out.str();
}

// Runs `check` on every case of the given ops; it returns the actual text when it differs from the expected
// one, nullopt when it matches. Every mismatch is reported with its line.
void check_cases(const std::set<std::string>& ops,
                 const std::function<std::optional<std::string>(const reference_case&)>& check) {
  // Counts the rows that ran, so that a misspelt op or an empty table fails instead of passing
  // with nothing checked.
  int checked = 0;
  for (const reference_case& c : reference_cases()) {
    if (ops.count(c.op) == 0) {
      continue;
    }
    ++checked;
    const std::optional<std::string> actual = check(c);
    if (actual) {
      // Not fatal, so one run lists all the rows that differ.
      ADD_FAILURE() << "line " << c.line << ": " << c.op << " '" << c.a << "' '" << c.b << "': expected "
                    << c.result << ", got " << *actual;
    }
  }
  EXPECT_GT(checked, 0);
}

// Returns 0 after reporting an operand that does not parse, which lets the caller carry on. The
// fatal assertions of the test library are no option in a function that returns a value.
decimal operand(const reference_case& c, const std::string& text) {
  const std::optional<decimal> value = decimal::parse(text);
  if (!value) {
    ADD_FAILURE() << "line " << c.line << ": operand '" << text << "' does not parse";
    return decimal{};
  }
  return *value;
}

// Matches a checked result against a decimal text or the OVERFLOW / DIVZERO markers.
std::optional<std::string> match(const reference_case& c, const std::optional<decimal>& actual) {
  // The markers all stand for "no value" here and are not told apart, so a caller that cares about
  // the reason has to check it itself, as checked_arithmetic does for DIVZERO.
  if (c.result == "OVERFLOW" || c.result == "DIVZERO" || c.result == "FAIL") {
    if (actual) {
      return actual->to_string();
    }
    return std::nullopt;
  }
  // Text is compared, not value, so the number of decimals has to match as well: 0.3 does not pass
  // for 0.3000.
  if (!actual || actual->to_string() != c.result) {
    return show(actual);
  }
  return std::nullopt;
}

TEST(decimal_reference, every_op_in_the_table_is_checked) {
  // A row whose op is missing from this set would be picked by no test and go unnoticed. A name
  // added here also needs a check_cases call that runs it.
  const std::set<std::string> known = {"parse",
                                       "add",
                                       "sub",
                                       "mul",
                                       "div",
                                       "rem",
                                       "cmp",
                                       "round",
                                       "round2",
                                       "round_away",
                                       "floor",
                                       "ceiling",
                                       "truncate",
                                       "to_float_bits",
                                       "to_double_bits",
                                       "to_int",
                                       "to_long",
                                       "to_n0",
                                       "from_float_bits",
                                       "from_double_bits"};
  // Fatal, because with a missing or shortened table the loop below would prove little.
  ASSERT_GT(reference_cases().size(), 13000u);
  for (const reference_case& c : reference_cases()) {
    EXPECT_EQ(known.count(c.op), 1u) << "line " << c.line << ": unknown op " << c.op;
  }
}

TEST(decimal_reference, parse) {
  // Only parse rows go through unescape; the operands of other ops are handed to the parser as
  // they stand.
  check_cases({"parse"}, [](const reference_case& c) { return match(c, decimal::parse(unescape(c.a))); });
}

TEST(decimal_reference, canonical_text_round_trips) {
  // Every operand and decimal result is canonical text, so parsing and printing it gives it back.
  check_cases({"add", "sub", "mul", "div", "rem", "round", "floor", "to_n0"},
              [](const reference_case& c) -> std::optional<std::string> {
                for (const std::string& text : {c.a, c.b}) {
                  if (text.empty()) {
                    continue;  // one-operand ops
                  }
                  // Printing must bring back trailing zeros too, so 1.50 may not return as 1.5.
                  const std::optional<decimal> value = decimal::parse(text);
                  if (!value || value->to_string() != text) {
                    return "'" + text + "' printed as " + show(value);
                  }
                }
                return std::nullopt;
              });
}

TEST(decimal_reference, checked_arithmetic) {
  check_cases({"add", "sub", "mul", "div", "rem"}, [](const reference_case& c) -> std::optional<std::string> {
    const decimal a = operand(c, c.a);
    const decimal b = operand(c, c.b);
    // match would accept any missing result, so the divisor is checked first; otherwise an
    // overflow could pass for a division by zero. The returned text appears after "got" in the
    // message.
    if (c.result == "DIVZERO" && !b.is_zero()) {
      return "a non-zero divisor";
    }
    if (c.op == "add") {
      return match(c, decimal::checked_add(a, b));
    }
    if (c.op == "sub") {
      return match(c, decimal::checked_sub(a, b));
    }
    if (c.op == "mul") {
      return match(c, decimal::checked_mul(a, b));
    }
    if (c.op == "div") {
      return match(c, decimal::checked_div(a, b));
    }
    // The ops passed to check_cases leave only rem for this line.
    return match(c, decimal::checked_rem(a, b));
  });
}

TEST(decimal_reference, plain_operators_saturate_or_give_zero) {
  // Plain operators give the table's result; an overflow saturates towards the sign of the true result and
  // a division by zero gives 0, each with one warning.
  engine::logger::set_stderr_enabled(false);
  // Collects the log lines written from here on, so it must exist before the first operation.
  engine::logger::capture capture;
  std::size_t expected_warnings = 0;
  // A minute apart, so that the once-a-minute limit lets every warning through.
  double clock = 0;
  // The assignment yields the new time. It runs twice for a row, before the plain and before the
  // compound operator, so neither warning is held back because of the other.
  const auto next_minute = [&clock] { engine::logger::set_clock(clock += 60); };
  check_cases({"add", "sub", "mul", "div", "rem"},
              [&](const reference_case& c) -> std::optional<std::string> {
                const decimal a = operand(c, c.a);
                const decimal b = operand(c, c.b);
                decimal compound = a;
                decimal plain;
                // The sign of a is right for add and sub: a sum overflows only if both signs
                // agree, a difference only if they differ, and either way the result lies on a's
                // side. For min - 1, a is negative and the result saturates at min. Products and
                // quotients replace it with the rule of unlike signs.
                bool negative = a.is_negative();
                next_minute();
                if (c.op == "add") {
                  plain = a + b;
                  next_minute();
                  compound += b;
                } else if (c.op == "sub") {
                  plain = a - b;
                  next_minute();
                  compound -= b;
                } else if (c.op == "mul") {
                  plain = a * b;
                  next_minute();
                  compound *= b;
                  negative = a.is_negative() != b.is_negative();
                } else if (c.op == "div") {
                  plain = a / b;
                  next_minute();
                  compound /= b;
                  negative = a.is_negative() != b.is_negative();
                } else {
                  plain = a % b;
                  next_minute();
                  compound %= b;
                }
                std::string expected = c.result;
                if (c.result == "OVERFLOW") {
                  expected = (negative ? decimal::min_value() : decimal::max_value()).to_string();
                  // One warning from the plain operator and one from the compound form.
                  expected_warnings += 2;
                } else if (c.result == "DIVZERO") {
                  expected = "0";
                  expected_warnings += 2;
                }
                if (plain.to_string() != expected || compound.to_string() != expected) {
                  return plain.to_string() + " / compound " + compound.to_string();
                }
                return std::nullopt;
              });
  engine::logger::set_stderr_enabled(true);
  // The clock has run two minutes ahead for each row. The logger is shared, so time and remembered
  // warnings go back to the start for the tests that follow.
  engine::logger::set_clock(0);
  engine::logger::forget_repeats();
  // Without a row that overflows or divides by zero, the count below would agree at 0 and show
  // nothing.
  EXPECT_GT(expected_warnings, 0u);
  EXPECT_EQ(capture.lines().size(), expected_warnings);
  for (const engine::log_line& line : capture.lines()) {
    EXPECT_EQ(line.level, engine::log_level::warning) << line.text;
  }
}

TEST(decimal_reference, comparison) {
  check_cases({"cmp"}, [](const reference_case& c) -> std::optional<std::string> {
    const decimal a = operand(c, c.a);
    const decimal b = operand(c, c.b);
    // Weak rather than strong ordering: 1.5 and 1.50 are equivalent yet can be told apart by their
    // scale.
    const std::weak_ordering order = a <=> b;
    const int actual = order < 0 ? -1 : (order > 0 ? 1 : 0);
    // Three conditions: the order is the table's, == agrees with it, and swapping the operands
    // mirrors it. If a message shows the same number as expected and got, one of the last two has
    // failed.
    if (std::to_string(actual) != c.result || (a == b) != (actual == 0) || (b <=> a) != (0 <=> order)) {
      return std::to_string(actual);
    }
    return std::nullopt;
  });
}

TEST(decimal_reference, rounding) {
  check_cases({"round", "round2", "round_away", "floor", "ceiling", "truncate"},
              [](const reference_case& c) -> std::optional<std::string> {
                const decimal a = operand(c, c.a);
                decimal actual;
                if (c.op == "round") {
                  actual = a.round();
                } else if (c.op == "round2") {
                  actual = a.round(2);
                } else if (c.op == "round_away") {
                  actual = a.round_away_from_zero();
                } else if (c.op == "floor") {
                  actual = a.floor();
                } else if (c.op == "ceiling") {
                  actual = a.ceiling();
                } else {
                  // Takes whatever op is left, so an op added to the set above needs its own
                  // branch before this one.
                  actual = a.truncate();
                }
                // These results are plain decimals, so match receives a value and compares its
                // text, scale included.
                return match(c, actual);
              });
}

TEST(decimal_reference, to_n0) {
  check_cases({"to_n0"}, [](const reference_case& c) -> std::optional<std::string> {
    // The result is already text and is compared directly, without match.
    const std::string actual = operand(c, c.a).to_n0();
    if (actual != c.result) {
      return actual;
    }
    return std::nullopt;
  });
}

TEST(decimal_reference, to_float_and_double_bits) {
  check_cases({"to_float_bits", "to_double_bits"}, [](const reference_case& c) -> std::optional<std::string> {
    const decimal a = operand(c, c.a);
    std::string actual;
    if (c.op == "to_float_bits") {
      const float f = a.to_float();
      std::uint32_t bits = 0;
      // Comparing bits tells -0 from +0, which == treats as equal. Copying the bytes is the
      // well-defined way to read them.
      std::memcpy(&bits, &f, sizeof bits);
      actual = hex(bits, 8);
    } else {
      const double d = a.to_double();
      std::uint64_t bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      actual = hex(bits, 16);
    }
    if (actual != c.result) {
      return actual;
    }
    return std::nullopt;
  });
}

TEST(decimal_reference, to_int_and_long) {
  check_cases({"to_int", "to_long"}, [](const reference_case& c) -> std::optional<std::string> {
    const decimal a = operand(c, c.a);
    std::optional<std::int64_t> actual;
    if (c.op == "to_int") {
      const std::optional<std::int32_t> narrow = a.to_int32();
      if (narrow) {
        // Widened to 64 bits so that both ops share the printing below; an empty result stays
        // empty and prints as OVERFLOW.
        actual = *narrow;
      }
    } else {
      actual = a.to_int64();
    }
    const std::string text = actual ? std::to_string(*actual) : "OVERFLOW";
    if (text != c.result) {
      return text;
    }
    return std::nullopt;
  });
}

TEST(decimal_reference, from_float_and_double_bits) {
  check_cases({"from_float_bits", "from_double_bits"}, [](const reference_case& c) {
    const std::uint64_t bits = std::stoull(c.a, nullptr, 16);
    if (c.op == "from_float_bits") {
      // Cut to 32 bits first: copying four bytes straight out of the 64-bit number would take a
      // different half depending on byte order.
      const auto narrow = static_cast<std::uint32_t>(bits);
      float f = 0;
      std::memcpy(&f, &narrow, sizeof f);
      return match(c, decimal::from_float(f));
    }
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return match(c, decimal::from_double(d));
  });
}

// Gives each test a logger that remembers no earlier warnings. Otherwise a warning from a previous
// test could hold back the first one expected here, or add to its count of repeats.
class decimal_warnings : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::logger::set_stderr_enabled(false);
    engine::logger::forget_repeats();
  }
  void TearDown() override {
    engine::logger::set_stderr_enabled(true);
    // The tests move the clock forward, so it is set back for whatever runs next.
    engine::logger::set_clock(0);
    engine::logger::forget_repeats();
  }
};

TEST_F(decimal_warnings, overflow_saturates_with_the_sign_of_the_result) {
  const decimal max = decimal::max_value();
  const decimal min = decimal::min_value();
  struct saturation_case {
    const char* name;
    decimal actual;
    decimal expected;
  };
  // Must come before the table: the operations run while the table is being built, from top to
  // bottom, which is why max + 1 supplies the one line that is written.
  engine::logger::capture capture;
  const std::vector<saturation_case> cases = {
      {"max + 1", max + decimal(1), max},
      {"min - 1", min - decimal(1), min},
      {"max * 2", max * decimal(2), max},
      {"max * -2", max * decimal(-2), min},
      {"min / 0.5", min / *decimal::parse("0.5"), min},
      {"-max / -0.1", min / *decimal::parse("-0.1"), max},
  };
  for (const saturation_case& c : cases) {
    EXPECT_EQ(c.actual.to_string(), c.expected.to_string()) << c.name;
  }
  // One warning of the kind a minute, the first of them.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, engine::log_level::warning);
  EXPECT_EQ(capture.lines()[0].text, "Decimal overflow: 79228162514264337593543950335 + 1, saturated");

  capture.clear();
  // A minute later the next overflow is written again and reports the ones held back: six cases
  // less the first make five.
  engine::logger::set_clock(60);
  decimal total = max;
  total += decimal(1);
  EXPECT_EQ(total, max);
  // Still in the same minute, so this overflow saturates without a line.
  total *= decimal(-3);
  EXPECT_EQ(total, min);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("+ 1, saturated (5 more of this kind"), std::string::npos)
      << capture.lines()[0].text;
}

TEST_F(decimal_warnings, a_saturated_sum_warns_once_a_minute_of_the_run_clock_per_kind) {
  engine::logger::capture capture;
  const decimal max = decimal::max_value();
  // A game minute of 60 frames a second, every frame adding to a saturated total and dividing by zero.
  for (int frame = 0; frame < 3600; ++frame) {
    // The last frame is at 3599 / 60 = 59.98 s, so the whole loop fits into one minute and each
    // kind writes a single line.
    engine::logger::set_clock(frame / 60.0);
    decimal total = max;
    // Starts at 1 because adding 0 to the maximum would not overflow; total is set back to max for
    // each frame, so all 3600 additions do.
    total += decimal(frame + 1);
    EXPECT_TRUE((decimal(frame) / decimal()).is_zero());
  }
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_TRUE(capture.contains("Decimal overflow"));
  EXPECT_TRUE(capture.contains("Decimal division by zero"));
  engine::logger::set_clock(60);
  decimal total = max;
  total += decimal(1);
  ASSERT_EQ(capture.lines().size(), 3u);
  // Of 3600 overflows one was written, which leaves 3599. The divisions by zero are counted apart
  // and do not show here.
  EXPECT_NE(capture.lines()[2].text.find("(3599 more of this kind"), std::string::npos)
      << capture.lines()[2].text;
  // A clock that starts again (the next runtime) writes at once.
  engine::logger::set_clock(0);
  total += decimal(1);
  EXPECT_EQ(capture.lines().size(), 4u);
}

TEST_F(decimal_warnings, division_by_zero_gives_zero) {
  engine::logger::capture capture;
  const decimal amount = *decimal::parse("12.50");
  EXPECT_EQ((amount / decimal()).to_string(), "0");
  // A zero with decimals is a zero divisor too, and the result is a bare 0 without the operand's
  // scale.
  EXPECT_EQ((amount % *decimal::parse("0.00")).to_string(), "0");
  decimal compound = amount;
  compound /= decimal();
  EXPECT_TRUE(compound.is_zero());
  // The quotient, the remainder and the compound form count as one kind.
  ASSERT_EQ(capture.lines().size(), 1u);  // one of the kind a minute
  EXPECT_TRUE(capture.contains(engine::log_level::warning, "division by zero"));
  // Moves past the limit of one line a minute, so that the silence below comes from the checked
  // forms and not from the limit.
  engine::logger::set_clock(60);
  EXPECT_FALSE(decimal::checked_div(amount, decimal()));
  EXPECT_FALSE(decimal::checked_rem(amount, decimal()));
  EXPECT_EQ(capture.lines().size(), 1u);  // the checked forms stay silent
}

TEST(decimal, integer_constructors_are_exact) {
  EXPECT_EQ(decimal().to_string(), "0");
  // The smallest value is written as -max - 1 because a minus sign is not part of a literal: for
  // 64 bits, 9223372036854775808 alone would not fit the signed type.
  EXPECT_EQ(decimal(std::int32_t{-2147483647 - 1}).to_string(), "-2147483648");
  EXPECT_EQ(decimal(std::int64_t{9223372036854775807}).to_string(), "9223372036854775807");
  EXPECT_EQ(decimal(std::int64_t{-9223372036854775807 - 1}).to_string(), "-9223372036854775808");
  EXPECT_EQ(decimal(std::int64_t{-9223372036854775807 - 1}).to_int64(),
            std::int64_t{-9223372036854775807 - 1});
  // One below the smallest 64-bit integer: the decimal still holds it, but the conversion has to
  // come back empty.
  EXPECT_FALSE((decimal(std::int64_t{-9223372036854775807 - 1}) - decimal(1)).to_int64());
  // The largest magnitude is 2^96 - 1, and the range is symmetric.
  EXPECT_EQ(decimal::max_value().to_string(), "79228162514264337593543950335");
  EXPECT_EQ(decimal::min_value().to_string(), "-79228162514264337593543950335");
}

TEST(decimal, single_products_keep_seven_digits) {
  // The products are formed in single precision first, as the game's formulas do.
  const float a = 200.0f * 0.0100001f;
  const float b = 161.0f * 0.6f;
  // Seven significant digits are kept, so the rounding error of the single-precision product stays
  // visible in the second case: 96.60001, not 96.6.
  EXPECT_EQ(show(decimal::from_float(a)), "2.00002");
  EXPECT_EQ(show(decimal::from_float(b)), "96.60001");
  EXPECT_EQ(show(decimal::from_float(1.21f)), "1.21");
  // In double precision the sum is 0.30000000000000004; the conversion rounds that tail away.
  EXPECT_EQ(show(decimal::from_double(0.1 + 0.2)), "0.3");
}

TEST(decimal, scale_and_value_equality) {
  const decimal a = *decimal::parse("1.50");
  const decimal b = *decimal::parse("1.5");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.scale(), 2);
  EXPECT_EQ(b.scale(), 1);
  EXPECT_TRUE(a <= b && a >= b);
  EXPECT_EQ(a * *decimal::parse("0.0003"), *decimal::parse("0.00045"));
  // The scales add up, 0 + 4, and trailing zeros are kept, hence 0.3000 and not 0.3.
  EXPECT_EQ((decimal(1000) * *decimal::parse("0.0003")).to_string(), "0.3000");
  std::map<decimal, int, std::less<>> by_value;
  by_value[a] = 1;
  by_value[b] = 2;
  // The map orders keys by value, so 1.5 finds the entry made for 1.50 and overwrites it.
  EXPECT_EQ(by_value.size(), 1u);
}

TEST(decimal, signed_zero_prints_without_sign) {
  const decimal zero = *decimal::parse("-0.00");
  // The sign is dropped from the text while both decimals stay.
  EXPECT_EQ(zero.to_string(), "0.00");
  EXPECT_TRUE(zero.is_zero());
  EXPECT_FALSE(zero.is_negative());
  EXPECT_EQ(zero, decimal());
  EXPECT_EQ((-decimal()).to_string(), "0");
  EXPECT_TRUE(decimal(-1).is_negative());
  // The reference's double conversion keeps the sign of a zero.
  EXPECT_TRUE(std::signbit(zero.to_double()));
  EXPECT_EQ(decimal(-3).round(-1).to_string(), "-3");  // negative digits act as 0
}

TEST(decimal, parse_white_space_and_separators) {
  using namespace std::string_view_literals;
  struct parse_case {
    // A string_view keeps its length, so texts with zero characters inside reach the parser whole;
    // a plain C string would end at the first.
    std::string_view text;
    const char* expected;
  };
  // Commas are skipped once a digit has been read, even doubled, but fail before the first digit
  // or after the point. Zero characters are accepted at the end and not in the middle. In the last
  // text the 5 is a separate literal because a hex escape takes in all the hex digits that follow
  // it.
  const std::vector<parse_case> cases = {
      {"\t\n\v\f\r 7 \r\n"sv, "7"},
      {"- 5"sv, "FAIL"},
      {"-+5"sv, "FAIL"},
      {"5-"sv, "FAIL"},
      {"1,,000.5"sv, "1000.5"},
      {",5"sv, "FAIL"},
      {"1.000,5"sv, "FAIL"},
      {"(5)"sv, "FAIL"},
      {"."sv, "FAIL"},
      {"-.5"sv, "-0.5"},
      {"0.000"sv, "0.000"},
      {"12\0\0"sv, "12"},
      {"1\0 2"sv, "FAIL"},
      {"\xC2\xA0"
       "5"sv,
       "FAIL"},
  };
  for (const parse_case& c : cases) {
    const std::optional<decimal> value = decimal::parse(c.text);
    EXPECT_EQ(value ? value->to_string() : "FAIL", c.expected) << "'" << c.text << "'";
  }
}

}  // namespace
