/*
 * Checks that typewriter uncovers a string letter by letter at a fixed rate of game time. The
 * string comes from a callable, so a test can change it and call restart to reveal the new one
 * from the start. Steps of 1/60 s drive the reveal, and the tests compare the count, the visible
 * part and completion.
 */
#include "engine/typewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double frame = 1.0 / 60.0;

void run_frames(typewriter& t, int frames) {
  for (int i = 0; i < frames; ++i) {
    t.advance(frame);
  }
}

struct reveal_case {
  std::string text;
  double letters_per_second;
  int frames;
  // Equals rate times time, rounded down and capped at the text's length: 10 letters per second
  // over 15 frames give 2.5, so 2.
  std::size_t revealed;
  std::string visible;
};

TEST(typewriter, reveals_letters_at_a_constant_speed) {
  const std::vector<reveal_case> cases = {
      {"Hello", 10, 0, 0, ""},
      {"Hello", 10, 15, 2, "He"},
      {"Hello", 10, 60, 5, "Hello"},
      // Two frames at 30 letters per second make exactly one letter, despite the summed frame times.
      {"Okay ... I'll try again!", 30, 2, 1, "O"},
      {"Okay ... I'll try again!", 30, 30, 15, "Okay ... I'll t"},
      // Letters are code points: two, three and four bytes each.
      {"héllo wörld", 20, 15, 5, "héllo"},
      {"こんにちは", 20, 6, 2, "こん"},
      {"a😀b", 10, 12, 2, "a😀"},
      {"مرحبا", 5, 36, 3, "مرح"},
      {"", 20, 30, 0, ""},
  };
  for (const reveal_case& c : cases) {
    SCOPED_TRACE(c.text + " after " + std::to_string(c.frames) + " frames");
    typewriter t([&] { return c.text; }, c.letters_per_second);
    t.restart();
    run_frames(t, c.frames);
    EXPECT_EQ(t.revealed_count(), c.revealed);
    EXPECT_EQ(t.visible_text(), c.visible);
    // An empty text is complete with 0 letters revealed.
    EXPECT_EQ(t.complete(), c.revealed == typewriter::letter_count(c.text));
  }
}

TEST(typewriter, restart_reveals_the_current_string_from_its_first_letter) {
  std::string text = "first line";
  // The callable refers to text, so assigning text later changes what the next restart reveals.
  typewriter t([&] { return text; }, 10);
  EXPECT_TRUE(t.complete());  // nothing is hidden before the first restart
  EXPECT_EQ(t.visible_text(), "first line");

  t.restart();
  run_frames(t, 120);
  EXPECT_TRUE(t.complete());

  text = "ünd weiter";
  t.restart();
  EXPECT_EQ(t.revealed_count(), 0u);
  run_frames(t, 12);
  EXPECT_EQ(t.visible_text(), "ün");
}

TEST(typewriter, stands_still_without_game_time) {
  typewriter t([] { return std::string("abc"); }, 10);
  t.restart();
  for (int i = 0; i < 100; ++i) {
    t.advance(0);
  }
  EXPECT_EQ(t.revealed_count(), 0u);
}

}  // namespace
}  // namespace engine
