/*
 * Checks which animation skeleton_animation has on its track at a given time, and how skin,
 * attachments, colour and lengths behave beside it. The queue rules sit in a table: each row sets
 * up a fresh object, and one test steps it in frames to the row's checkpoints and compares the
 * current name. Pairs of checkpoints close around a switch, such as 0.48 and 0.52 around 0.5. The
 * later tests drive the object directly and also read its queue and the captured log.
 */
#include "engine/skeleton_animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/logger.h"

namespace engine {
namespace {

// A checkpoint that falls between two frames is met on the next whole one: 0.48 s is checked after
// 29 frames, at about 0.4833 s.
constexpr double frame = 1.0 / 60.0;

struct checkpoint {
  double game_seconds;  // since the setup ran
  // Empty while no entry has started, since current_name() then returns an empty string.
  std::string name;
};

struct queue_case {
  std::string label;
  // May advance the object itself; that time is not counted in the checkpoints.
  std::function<void(skeleton_animation&)> setup;
  // Times must ascend, because the frame count carries over from one checkpoint to the next and
  // cannot go back.
  std::vector<checkpoint> checks;
  double time_scale = 1;
};

// Lengths from data/animation_lengths.tsv: swing 0.5, idle 1.0, run 0.6, attack_* 0.5, revival 1.0, die 1.2.
const std::vector<queue_case> queue_cases = {
    {"after a one-shot: at its end",
     [](skeleton_animation& a) {
       // swing ends after exactly 30 frames, and idle must be current on that very frame, not one
       // later.
       a.set_animation("swing", false);
       a.add_animation("idle", true, 0);
     },
     {{0.48, "swing"}, {0.5, "idle"}, {3.0, "idle"}}},
    {"a freshly set loop plays through once",
     [](skeleton_animation& a) {
       a.set_animation("die", true);
       a.add_animation("idle", true, 0);
     },
     {{1.18, "die"}, {1.22, "idle"}}},
    {"a loop part-way runs to the end of its cycle",
     [](skeleton_animation& a) {
       a.set_animation("swing", true);
       // 0.7 s is 0.2 s into the second cycle of 0.5 s, so 0.3 s remain before idle may start.
       a.advance(0.7);
       a.add_animation("idle", true, 0);
     },
     {{0.28, "swing"}, {0.32, "idle"}}},
    {"a negative delay counts as none",
     [](skeleton_animation& a) {
       a.set_animation("swing", false);
       // Taken literally, -0.3 would start idle at 0.2 s; the switch has to stay at the end of
       // swing, 0.5 s.
       a.add_animation("idle", true, -0.3);
     },
     {{0.48, "swing"}, {0.52, "idle"}}},
    {"a delay counts from the previous entry's start",
     [](skeleton_animation& a) {
       a.set_animation("run", true);
       a.advance(0.3);
       // 0.3 s of the 1.0 s have already passed, so idle starts 0.7 s after the setup and cuts the
       // second run cycle (0.6 to 1.2) short.
       a.add_animation("idle", true, 1.0);
     },
     {{0.68, "run"}, {0.72, "idle"}}},
    {"a delay on an empty track counts from now",
     [](skeleton_animation& a) { a.add_animation("idle", true, 0.5); },
     {{0.48, ""}, {0.52, "idle"}}},
    {"no delay on an empty track starts at once",
     [](skeleton_animation& a) { a.add_animation("idle", true, 0); },
     {{0.0, "idle"}}},
    {"a chain of three after a one-shot",
     [](skeleton_animation& a) {
       // The followers start at 0.5, 1.0 and 1.5 s; the last one loops with nothing behind it and
       // so stays.
       a.set_animation("attack_1", false);
       a.add_animation("attack_2", false, 0);
       a.add_animation("attack_4", false, 0);
       a.add_animation("swing", true, 0);
     },
     {{0.48, "attack_1"},
      {0.52, "attack_2"},
      {0.98, "attack_2"},
      {1.02, "attack_4"},
      {1.52, "swing"},
      {5.0, "swing"}}},
    {"a queued loop plays through once before the next",
     [](skeleton_animation& a) {
       a.set_animation("revival", false);
       // swing starts at 1.0 s and, with idle waiting, plays one cycle, so idle starts at 1.5 s.
       a.add_animation("swing", true, 0);
       a.add_animation("idle", true, 0);
     },
     {{0.98, "revival"}, {1.02, "swing"}, {1.48, "swing"}, {1.52, "idle"}}},
    {"a delayed entry after queued ones counts from the one before it",
     [](skeleton_animation& a) {
       a.set_animation("swing", false);
       a.add_animation("run", true, 0);
       // run starts at 0.5 s, so idle starts at 0.7 s, before the first run cycle would end at 1.1
       // s.
       a.add_animation("idle", true, 0.2);
     },
     {{0.52, "run"}, {0.68, "run"}, {0.72, "idle"}}},
    {"a finished one-shot with nothing queued keeps its name",
     [](skeleton_animation& a) { a.set_animation("die", false); },
     {{10.0, "die"}}},
    {"time scale 0.5 stretches the track",
     [](skeleton_animation& a) {
       a.set_animation("swing", false);
       a.add_animation("idle", true, 0);
     },
     {{0.48, "swing"}, {0.52, "idle"}},
     0.5},
    {"time scale 0 freezes the track",
     [](skeleton_animation& a) {
       a.set_animation("swing", false);
       a.add_animation("idle", true, 0);
     },
     {{0.0, "swing"}},
     0},
};

TEST(skeleton_animation, queue_rules) {
  for (const queue_case& c : queue_cases) {
    SCOPED_TRACE(c.label);
    skeleton_animation a("hero");
    c.setup(a);
    // Frames of 1/60 s real time; the game seconds they add are scaled.
    double game = 0;
    int frames = 0;
    for (const checkpoint& check : c.checks) {
      // 0.48 game seconds at scale 0.5 take 0.96 real seconds, or 58 frames. Scale 0 would divide
      // by zero, so it runs 10 real seconds (600 frames) in which no game time passes.
      const double real_target = c.time_scale > 0 ? check.game_seconds / c.time_scale : 10.0;
      // Multiplying the frame count avoids the error of summed frame times, and the tolerance
      // keeps a product a hair below the target from costing one more frame.
      while (frames * frame < real_target - 1e-12) {
        a.advance(frame * c.time_scale);
        game += frame * c.time_scale;
        ++frames;
      }
      EXPECT_EQ(a.current_name(), check.name) << "at " << game << " s of game time";
    }
    // After all those zero steps the track has not moved and idle is still waiting.
    if (c.time_scale == 0) {
      EXPECT_EQ(a.track_time(), 0);
      EXPECT_EQ(a.queue().size(), 1u);
    }
  }
}

TEST(skeleton_animation, set_replaces_the_entry_and_empties_the_queue) {
  skeleton_animation a("hero");
  a.set_animation("swing", false);
  a.add_animation("idle", true, 0);
  a.add_animation("run", true, 2);
  // Stops the test here on a wrong size, since the next lines index entry 1.
  ASSERT_EQ(a.queue().size(), 2u);
  EXPECT_EQ(a.queue()[1].name, "run");
  EXPECT_EQ(a.queue()[1].delay, 2);
  // Leaves swing part-way, so the zero track time below shows that the new entry starts afresh.
  a.advance(0.3);

  a.set_animation("damage", false);
  EXPECT_EQ(a.current_name(), "damage");
  EXPECT_FALSE(a.current_loop());
  EXPECT_EQ(a.track_time(), 0);
  EXPECT_TRUE(a.queue().empty());
  // Runs past 0.5 s and 2.5 s, when the dropped idle and run would have started.
  a.advance(5);
  EXPECT_EQ(a.current_name(), "damage");
}

TEST(skeleton_animation, clear_tracks_empties_the_track) {
  skeleton_animation a("hero");
  a.set_animation("swing", false);
  a.add_animation("idle", true, 0);
  a.clear_tracks();
  EXPECT_EQ(a.current_name(), "");
  EXPECT_FALSE(a.has_current());
  EXPECT_TRUE(a.queue().empty());
}

TEST(skeleton_animation, other_tracks_are_ignored_with_a_warning) {
  logger::capture log;
  skeleton_animation a("hero");
  // In this overload the first argument is the track; only track 0 takes effect, so the calls for
  // tracks 1 and 2 leave idle and the queue alone.
  a.set_animation(0, "idle", true);
  a.set_animation(1, "run", true);
  a.add_animation(2, "run", true, 0);
  EXPECT_EQ(a.current_name(), "idle");
  EXPECT_TRUE(a.queue().empty());
  EXPECT_TRUE(log.contains(log_level::warning, "track 1"));
  EXPECT_TRUE(log.contains(log_level::warning, "track 2"));
}

TEST(skeleton_animation, skin_then_setup_pose_resets_attachments) {
  skeleton_animation a("hero");
  a.set_skin("mdefault");
  a.set_attachment("weapon", "weapon/036");
  EXPECT_EQ(a.attachment("weapon"), "weapon/036");

  a.set_skin("soldier");
  EXPECT_EQ(a.skin(), "soldier");
  EXPECT_EQ(a.attachment("weapon"), "weapon/036");  // the skin alone keeps the override
  a.set_to_setup_pose();
  EXPECT_EQ(a.attachment("weapon"), "");
  EXPECT_TRUE(a.attachments().empty());

  a.set_attachment("weapon", "weapon/065");
  EXPECT_EQ(a.attachment("weapon"), "weapon/065");
}

TEST(skeleton_animation, alpha_is_part_of_the_colour_and_outlives_the_setup_pose) {
  skeleton_animation a("hero");
  EXPECT_EQ(a.alpha(), 1.0f);
  a.set_color({0.5f, 0.25f, 1, 1});
  // Has to follow set_color, whose own alpha of 1 would otherwise replace the 0.
  a.set_alpha(0);
  a.set_to_setup_pose();
  EXPECT_EQ(a.color(), (color{0.5f, 0.25f, 1, 0}));
}

TEST(skeleton_animation, lengths_come_from_the_table) {
  EXPECT_DOUBLE_EQ(skeleton_animation::animation_length("hero", "swing"), 0.5);
  EXPECT_DOUBLE_EQ(skeleton_animation::animation_length("hero", "die"), 1.2);
  EXPECT_DOUBLE_EQ(skeleton_animation::animation_length("boss", "die"), 1.5);  // own row over "*"
  EXPECT_DOUBLE_EQ(skeleton_animation::animation_length("any", "duncan_die"), 1.2);
}

TEST(skeleton_animation, unknown_animation_lasts_the_default_with_one_warning) {
  logger::capture log;
  skeleton_animation a("hero");
  EXPECT_DOUBLE_EQ(a.length_of("no_such_animation"), skeleton_animation::default_length);
  EXPECT_TRUE(log.contains(log_level::warning, "no_such_animation"));
  // Forgets the first warning, so the last check covers only what later uses of the same name log.
  log.clear();

  a.set_animation("no_such_animation", false);
  a.add_animation("idle", true, 0);
  // 0.99 s and then 1.01 s in total close around the default length, which also times the queue
  // for an unknown name.
  a.advance(0.99);
  EXPECT_EQ(a.current_name(), "no_such_animation");
  a.advance(0.02);
  EXPECT_EQ(a.current_name(), "idle");
  EXPECT_FALSE(log.contains("no_such_animation"));
}

}  // namespace
}  // namespace engine
