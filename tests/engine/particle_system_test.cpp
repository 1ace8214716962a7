/*
 * Advances a particle system by fixed frames to check when it stops by itself, restarts, loops or
 * stands still.
 */
#include "engine/particle_system.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double frame = 1.0 / 60.0;

// Returns the number of the frame in which playing ended, counted from 1, or -1 if it was still
// playing after the limit.
int frames_until_stopped(particle_system& p, int limit) {
  for (int i = 1; i <= limit; ++i) {
    p.advance(frame);
    if (!p.is_playing()) {
      return i;
    }
  }
  return -1;
}

TEST(particle_system, stops_by_itself_after_its_duration) {
  particle_system p(0.5);
  EXPECT_FALSE(p.is_playing());
  p.play();
  EXPECT_TRUE(p.is_playing());
  EXPECT_EQ(frames_until_stopped(p, 600), 30);
}

TEST(particle_system, play_restarts_the_duration) {
  particle_system p(0.5);
  p.play();
  for (int i = 0; i < 20; ++i) {
    p.advance(frame);
  }
  p.play();
  EXPECT_EQ(p.play_count(), 2);
  // Without a restart only 10 of the 30 frames would be left after the first 20.
  EXPECT_EQ(frames_until_stopped(p, 600), 30);
}

TEST(particle_system, stop_loop_and_frozen_time) {
  particle_system looping(0.5, true);
  looping.play();
  EXPECT_EQ(frames_until_stopped(looping, 600), -1);
  looping.stop();
  EXPECT_FALSE(looping.is_playing());

  particle_system frozen(0.5);
  frozen.play();
  for (int i = 0; i < 600; ++i) {
    frozen.advance(0);
  }
  EXPECT_TRUE(frozen.is_playing());
}

}  // namespace
}  // namespace engine
