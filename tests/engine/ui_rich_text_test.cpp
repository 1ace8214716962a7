/*
 * Checks how rich_text turns a string with colour and size tags into styled runs and plain text.
 * The constructor takes the raw string with a base colour and size, which apply wherever no tag is
 * open. Malformed input has to yield text instead of an error, and the static strip must agree
 * with the parsed result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rich_text.h"

namespace {

using engine::color;
using engine::rich_text;
using engine::text_run;

const color white{1, 1, 1, 1};
// Written as bytes over 255 because the runs are compared for exact equality.
const color green{0x5C / 255.0f, 0xCC / 255.0f, 0x30 / 255.0f, 1};
const color violet{0xe0 / 255.0f, 0, 1, 1};

TEST(ui_rich_text, splits_colour_runs_and_keeps_raw_blanks) {
  const rich_text t("ATK <color=#5CCC30>+10%</color>\nDEF  <color=#e000ff>5</color>  ", white, 20);
  // Blanks and line breaks stay in the run they were written in, even when a run holds nothing
  // else.
  const std::vector<text_run> want = {
      {"ATK ", white, 20}, {"+10%", green, 20}, {"\nDEF  ", white, 20}, {"5", violet, 20}, {"  ", white, 20}};
  EXPECT_EQ(t.runs(), want);
  EXPECT_EQ(t.plain(), "ATK +10%\nDEF  5  ");
}

struct lenient_case {
  const char* raw;
  const char* plain;
};

TEST(ui_rich_text, malformed_markup_never_fails) {
  // A rejected opening tag stays as text, but its closing tag then matches nothing and is dropped.
  // The Arabic row splits its literal because a hex escape would otherwise swallow the 5.
  const lenient_case cases[] = {
      {"</color>50%", "50%"},                                  // closing tag with nothing open
      {"<color=#5CCC30>+</color>10%</color>", "+10%"},         // text after a closing tag, extra close
      {"<color=#5CCC30>unclosed", "unclosed"},                 // colour to the end
      {"<color=#5CCC3>short</color>", "<color=#5CCC3>short"},  // bad value: drawn as written
      {"<colour=#5CCC30>x", "<colour=#5CCC30>x"},              // unknown tag
      {"a < b > c", "a < b > c"},                              // not tags at all
      {"<color=#5CCC30", "<color=#5CCC30"},                    // never closed bracket
      {"<size=1>\n</size>Cafe\xCC\x81", "\nCafe\xCC\x81"},     // combining acute kept
      {"\xD9\xAA<color=#43B02F>5</color>",
       "\xD9\xAA"
       "5"},                                      // Arabic per cent sign
      {"<color=#FF40DA80>half</color>", "half"},  // with alpha
      {"", ""},
  };
  for (const auto& c : cases) {
    const rich_text t(c.raw, white, 20);
    EXPECT_EQ(t.plain(), c.plain) << c.raw;
    // strip works without a style, yet has to give the same text as the full parse.
    EXPECT_EQ(rich_text::strip(c.raw), c.plain) << c.raw;
  }
}

TEST(ui_rich_text, nested_tags_restore_the_outer_style) {
  const rich_text t("<color=#5CCC30>a<size=30><color=#e000ff>b</color>c</size>d</color></color>e", white, 20);
  // The first </color> brings back green but leaves size 30 in force for c; </size> then restores
  // 20 for d, and the surplus </color> changes nothing for e.
  const std::vector<text_run> want = {
      {"a", green, 20}, {"b", violet, 30}, {"c", green, 30}, {"d", green, 20}, {"e", white, 20}};
  EXPECT_EQ(t.runs(), want);
}

TEST(ui_rich_text, hex_colours_with_and_without_alpha) {
  color c;
  // Asserted because the next line reads c.
  ASSERT_TRUE(rich_text::parse_hex_color("#FF40DA80", c));
  EXPECT_EQ(c, (color{1, 0x40 / 255.0f, 0xDA / 255.0f, 0x80 / 255.0f}));
  EXPECT_FALSE(rich_text::parse_hex_color("#GG0000", c));
  EXPECT_FALSE(rich_text::parse_hex_color("5CCC30", c));
}

}  // namespace
