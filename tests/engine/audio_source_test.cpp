/*
 * Checks engine::audio_source through the entries it leaves in the static audio_log, which keeps
 * clip, time, loop, one-shot and audible for a play. The log and its clock outlive a test, so the
 * fixture resets both before each one. Tests set the clock by hand, which makes the logged times
 * exact.
 */
#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio_log.h"

namespace engine {
namespace {

class audio_source_test : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_log::clear();
    audio_log::set_time(0);
  }
  // A listener may capture locals of the test body by reference, so it must be gone before another
  // test plays anything.
  void TearDown() override { audio_log::set_listener({}); }
};

TEST_F(audio_source_test, volume_is_clamped) {
  // NaN needs its own case: ordering comparisons with it are false, so a plain range check lets it
  // through. It has to end as 0.
  const std::vector<std::pair<float, float>> cases = {{100, 1}, {1, 1},  {0.35f, 0.35f},
                                                      {0, 0},   {-2, 0}, {std::nanf(""), 0}};
  audio_source s;
  for (const auto& [given, kept] : cases) {
    s.set_volume(given);
    EXPECT_EQ(s.volume(), kept) << given;
  }
}

TEST_F(audio_source_test, one_shots_overlap_and_are_logged) {
  audio_source s;
  s.set_clip("village");
  s.set_loop(true);
  s.play();
  audio_log::set_time(2.5);
  s.play_one_shot("hit");
  s.play_one_shot("hit");
  s.play_one_shot("coin");

  const auto& plays = audio_log::plays();
  // Fatal on a wrong count, since the lines below index up to entry 3.
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[0].clip, "village");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FALSE(plays[0].one_shot);
  for (std::size_t i = 1; i < plays.size(); ++i) {
    EXPECT_TRUE(plays[i].audible);
    EXPECT_TRUE(plays[i].one_shot);
    EXPECT_FALSE(plays[i].loop);
    EXPECT_EQ(plays[i].time, 2.5);
  }
  EXPECT_EQ(plays[3].clip, "coin");
  EXPECT_TRUE(s.is_playing());  // one-shots leave the clip playing
}

TEST_F(audio_source_test, a_disabled_source_plays_nothing) {
  audio_source s;
  s.set_clip("battle");
  s.set_enabled(false);
  s.play();
  s.play_one_shot("hit");
  EXPECT_FALSE(s.is_playing());
  // Both attempts are logged although neither is heard.
  ASSERT_EQ(audio_log::plays().size(), 2u);
  EXPECT_FALSE(audio_log::plays()[0].audible);
  EXPECT_FALSE(audio_log::plays()[1].audible);
}

TEST_F(audio_source_test, enabling_a_playing_loop_restarts_its_clip) {
  audio_source s;
  s.set_clip("village");
  s.set_loop(true);
  s.play();
  s.set_enabled(false);
  EXPECT_FALSE(s.is_playing());
  // A volume change on a disabled source must not count as a play; the total below stays at 2.
  s.set_volume(1);
  audio_log::set_time(7);
  s.set_enabled(true);
  EXPECT_TRUE(s.is_playing());
  ASSERT_EQ(audio_log::plays().size(), 2u);
  EXPECT_EQ(audio_log::plays()[1].clip, "village");
  EXPECT_TRUE(audio_log::plays()[1].audible);
  EXPECT_EQ(audio_log::plays()[1].time, 7);

  // Through the base class the restart waits for the frame's advance.
  component& base = s;
  base.set_enabled(false);
  // This advance runs while the source is off; the one after enabling logs the third play.
  s.advance();
  base.set_enabled(true);
  EXPECT_EQ(audio_log::plays().size(), 2u);
  s.advance();
  EXPECT_EQ(audio_log::plays().size(), 3u);
}

TEST_F(audio_source_test, volume_changes_and_silenced_clips) {
  audio_source music;
  music.set_clip("battle");
  music.set_loop(true);
  music.play();
  // A fade changes the volume in steps without restarting the clip, so the log keeps its single
  // entry and the clip plays on even near 0.
  for (float v = 1; v >= 0; v -= 0.1f) {
    music.set_volume(v);
  }
  EXPECT_TRUE(music.is_playing());
  EXPECT_EQ(audio_log::plays().size(), 1u);

  // A clip that does not loop ends when its source is silenced.
  audio_source jingle;
  jingle.set_clip("fanfare");
  jingle.play();
  jingle.set_enabled(false);
  jingle.set_enabled(true);
  EXPECT_FALSE(jingle.is_playing());
  music.stop();
  EXPECT_FALSE(music.is_playing());
  // One entry for each clip: neither enabling the jingle again nor stopping the music adds a play.
  EXPECT_EQ(audio_log::plays().size(), 2u);
}

TEST_F(audio_source_test, listener_hears_every_play) {
  std::vector<std::string> heard;
  // The suffix records audibility: "a+" was heard, "b-" came from the disabled source.
  audio_log::set_listener([&](const audio_play& p) { heard.push_back(p.clip + (p.audible ? "+" : "-")); });
  audio_source s;
  s.play_one_shot("a");
  s.set_enabled(false);
  s.play_one_shot("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"a+", "b-"}));
}

}  // namespace
}  // namespace engine
