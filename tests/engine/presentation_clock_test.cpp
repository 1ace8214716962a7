/*
 * Checks how a frame step moves skeleton animations, typewriters, particle systems and audio
 * sources along on game time. Components on hidden objects, and disabled ones, must stand still
 * and then carry on when they are shown or enabled. The later tests use steppers, components that
 * run a given action during their own tick, to change other tickers in the middle of a frame. The
 * order in which tickers were created then decides whether a change counts in that frame or the
 * next.
 */
#include "engine/presentation_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio_log.h"
#include "engine/audio_source.h"
#include "engine/logger.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/typewriter.h"
#include "engine/ui_text.h"

namespace engine {
namespace {

// One frame in seconds; the tests express expected times as multiples of it.
constexpr double frame = 1.0 / 60.0;

struct presentation_scene : ::testing::Test {
  void SetUp() override {
    // The audio log is shared between tests, and building the scene already starts the music, so
    // it must be emptied before the scene loads.
    audio_log::clear();
    rt.scenes().register_scene("play", [this](scene& s) {
      game_object& hero = s.create_object("hero");
      shown_skeleton = &hero.add_component<skeleton_animation>("hero");
      game_object& hidden = s.create_object("hidden");
      // Two separate ways to rest: this figure's object is hidden, while the next one's object is
      // shown but its component is disabled.
      hidden.set_active(false);
      hidden_skeleton = &hidden.add_component<skeleton_animation>("hero");
      game_object& disabled = s.create_object("disabled");
      disabled_skeleton = &disabled.add_component<skeleton_animation>("hero");
      disabled_skeleton->set_enabled(false);

      game_object& box = s.create_object("box");
      label = &box.add_component<ui_text>();
      writer = &box.add_component<typewriter>(*label, 10);
      fx = &s.create_object("FX_hit").add_component<particle_system>(0.5);

      // The music sits under a parent so that a test can silence it by hiding the parent and
      // leaving the source itself alone.
      music_root = &s.create_object("Music_Obj");
      game_object& house = s.create_object("house_music", music_root);
      music = &house.add_component<audio_source>();
      music->set_clip("village");
      music->set_loop(true);
      music->play();
      sound = &s.create_object("sound").add_component<audio_source>();
    });
    // The builder above runs during this call, so the pointers are set once it returns. They point
    // into the scene, which owns the objects.
    rt.scenes().load_now("play");
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      rt.step_frame(frame);
    }
  }

  runtime rt;
  skeleton_animation* shown_skeleton = nullptr;
  skeleton_animation* hidden_skeleton = nullptr;
  skeleton_animation* disabled_skeleton = nullptr;
  ui_text* label = nullptr;
  typewriter* writer = nullptr;
  particle_system* fx = nullptr;
  game_object* music_root = nullptr;
  audio_source* music = nullptr;
  audio_source* sound = nullptr;
};

TEST_F(presentation_scene, advances_enabled_components_of_shown_objects_on_game_time) {
  for (skeleton_animation* a : {shown_skeleton, hidden_skeleton, disabled_skeleton}) {
    a->set_animation("swing", false);
    a->add_animation("idle", true, 0);
  }
  label->set_text("<color=#FF0000>Hi</color> there");
  writer->restart();
  fx->play();

  frames(30);
  EXPECT_EQ(shown_skeleton->current_name(), "idle");
  EXPECT_EQ(hidden_skeleton->current_name(), "swing");
  EXPECT_EQ(disabled_skeleton->current_name(), "swing");
  // Thirty frames are half a second, which at 10 characters a second shows five. The colour tags
  // do not count and are not shown: "Hi", a space and "th".
  EXPECT_EQ(writer->visible_text(), "Hi th");
  // The system lasts 0.5 seconds, so it has just run out.
  EXPECT_FALSE(fx->is_playing());

  // At scale 0 a frame adds no game time, so after 60 frames the new animation is still at its
  // start.
  rt.time().set_time_scale(0);
  shown_skeleton->set_animation("swing", false);
  frames(60);
  EXPECT_EQ(shown_skeleton->track_time(), 0);
}

// The clock passes over what a tick would leave alone (a stopped system, a hidden or disabled figure), and
// takes each up again as soon as it is played, shown or enabled.
TEST_F(presentation_scene, takes_up_a_component_again_once_played_shown_or_enabled) {
  fx->play();
  frames(1);
  EXPECT_GT(fx->time(), 0);
  fx->object().set_active(false);
  frames(1);
  EXPECT_FALSE(fx->is_playing()) << "a system playing on a hidden object stops at its tick";
  fx->play();
  frames(1);
  EXPECT_FALSE(fx->is_playing()) << "played again while hidden";
  fx->object().set_active(true);
  frames(60);
  fx->play();
  frames(2);
  // Playing starts the time again from 0, so nothing is carried over from the first play.
  EXPECT_NEAR(fx->time(), 2 * frame, 1e-9) << "played again after it ended by itself";

  hidden_skeleton->object().set_active(true);
  disabled_skeleton->set_enabled(true);
  frames(3);
  // Only the three frames since it was shown count. The 65 frames it spent hidden are not made up
  // for.
  EXPECT_NEAR(hidden_skeleton->track_time(), 3 * frame, 1e-9);
  EXPECT_NEAR(disabled_skeleton->track_time(), 3 * frame, 1e-9);
  disabled_skeleton->set_enabled(false);
  frames(3);
  EXPECT_NEAR(disabled_skeleton->track_time(), 3 * frame, 1e-9);
}

// A ticker that runs the step it is given at its next tick, and counts its ticks.
struct stepper final : component {
  bool ticks_each_frame() const override { return true; }
  void frame_tick(double /*game_dt*/) override {
    ++ticks;
    if (step) {
      // The step is moved out and cleared before it is called, so it runs once and may set a new
      // step for the next tick without losing it.
      const std::function<void()> now = std::move(step);
      step = nullptr;
      now();
    }
  }
  std::function<void()> step;
  int ticks = 0;
};

// Tickers in this order: a stepper, a figure, a figure under a holder, a system, a stepper.
struct ticker_stage {
  ticker_stage() {
    rt.scenes().register_scene("play", [this](scene& s) {
      // The rows below rely on tick order following creation order: first comes before everything
      // it acts on, and last after.
      first = &s.create_object("first").add_component<stepper>();
      figure = &s.create_object("figure").add_component<skeleton_animation>("hero");
      holder = &s.create_object("holder");
      held = &s.create_object("held", holder).add_component<skeleton_animation>("hero");
      // Ten seconds is far longer than these tests run, so the system does not end by itself.
      fx = &s.create_object("fx").add_component<particle_system>(10.0);
      last = &s.create_object("last").add_component<stepper>();
    });
    rt.scenes().load_now("play");
    figure->set_animation("idle", true);
    held->set_animation("idle", true);
  }
  runtime rt;
  stepper* first = nullptr;
  skeleton_animation* figure = nullptr;
  game_object* holder = nullptr;
  skeleton_animation* held = nullptr;
  particle_system* fx = nullptr;
  stepper* last = nullptr;
};

// A tick that plays, shows, enables or hides another ticker holds in that very frame for one later in the
// order, and from the next frame for one earlier: as when every ticker is looked at in every frame.
TEST(presentation_clock, a_tick_that_wakes_or_hides_another_ticker_holds_from_its_turn) {
  using act = std::function<void(ticker_stage&)>;
  struct row {
    const char* name;
    act before;  // then two frames, in which the clock passes over what rests
    bool by_last;
    act step;
    std::function<double(ticker_stage&)> progress;
    double after_1;  // frames of progress after the frame of the step, and after one more
    double after_2;
  };
  const auto hide_figure = [](ticker_stage& t) { t.figure->object().set_active(false); };
  const auto show_figure = [](ticker_stage& t) { t.figure->object().set_active(true); };
  const auto disable_figure = [](ticker_stage& t) { t.figure->set_enabled(false); };
  const auto enable_figure = [](ticker_stage& t) { t.figure->set_enabled(true); };
  const auto figure_time = [](ticker_stage& t) { return t.figure->track_time(); };
  const auto hide_holder = [](ticker_stage& t) { t.holder->set_active(false); };
  const auto show_holder = [](ticker_stage& t) { t.holder->set_active(true); };
  const auto held_time = [](ticker_stage& t) { return t.held->track_time(); };
  const auto play_fx = [](ticker_stage& t) { t.fx->play(); };
  const auto fx_time = [](ticker_stage& t) { return t.fx->time(); };
  const auto nothing = [](ticker_stage&) {};
  // When first shows the figure, the figure's turn is still to come, so it gains a frame at once:
  // 1, then 2. When last shows it, that turn has passed: 0, then 1. In the hiding rows the figure
  // has already ticked for two frames. Hidden by first it stays at 2; hidden by last it has had
  // its third tick and stays at 3.
  const row rows[] = {
      {"shown by an earlier tick", hide_figure, false, show_figure, figure_time, 1, 2},
      {"shown by a later tick", hide_figure, true, show_figure, figure_time, 0, 1},
      {"enabled by an earlier tick", disable_figure, false, enable_figure, figure_time, 1, 2},
      {"enabled by a later tick", disable_figure, true, enable_figure, figure_time, 0, 1},
      {"parent shown by an earlier tick", hide_holder, false, show_holder, held_time, 1, 2},
      {"parent shown by a later tick", hide_holder, true, show_holder, held_time, 0, 1},
      {"played by an earlier tick", nothing, false, play_fx, fx_time, 1, 2},
      {"played by a later tick", nothing, true, play_fx, fx_time, 0, 1},
      {"hidden by an earlier tick", show_figure, false, hide_figure, figure_time, 2, 2},
      {"hidden by a later tick", show_figure, true, hide_figure, figure_time, 3, 3},
      {"hidden and shown again by an earlier tick", hide_figure, false,
       [](ticker_stage& t) {
         // Switching back and forth within one step must leave the figure ticking once per frame,
         // neither twice nor not at all.
         t.figure->object().set_active(true);
         t.figure->object().set_active(false);
         t.figure->object().set_active(true);
       },
       figure_time, 1, 2},
  };
  for (const row& r : rows) {
    auto t = std::make_unique<ticker_stage>();
    r.before(*t);
    t->rt.step_frame(frame);
    t->rt.step_frame(frame);
    stepper& acting = r.by_last ? *t->last : *t->first;
    ticker_stage& stage = *t;
    // The step holds references to the stage and the row; both outlive the next frame, in which it
    // runs.
    acting.step = [&stage, &r] { r.step(stage); };
    t->rt.step_frame(frame);
    EXPECT_NEAR(r.progress(*t), r.after_1 * frame, 1e-9) << r.name;
    t->rt.step_frame(frame);
    EXPECT_NEAR(r.progress(*t), r.after_2 * frame, 1e-9) << r.name;
    // Two frames before the step, one with it and one after: changing other tickers must not make
    // a stepper miss a tick or get an extra one.
    EXPECT_EQ(t->first->ticks, 4) << r.name;
    EXPECT_EQ(t->last->ticks, 4) << r.name;
  }
}

// Tickers resting or ticking leave the clock's lists with their objects, and the rest still tick.
TEST(presentation_clock, destroyed_tickers_leave_the_clock_whether_resting_or_not) {
  ticker_stage t;
  // This puts the held figure to rest while the other keeps ticking, so the two destroyed below
  // cover both states.
  t.holder->set_active(false);
  t.rt.step_frame(frame);
  scene& s = *t.rt.scenes().active();
  s.destroy(*t.holder);
  s.destroy(t.figure->object());
  t.rt.step_frame(frame);
  t.fx->play();
  t.rt.step_frame(frame);
  t.rt.step_frame(frame);
  // The system was played after the second frame, so it has two of the four.
  EXPECT_NEAR(t.fx->time(), 2 * frame, 1e-9);
  EXPECT_EQ(t.last->ticks, 4);
  // The two steppers and the system are left.
  EXPECT_EQ(s.tickers().size(), 3u);
}

TEST_F(presentation_scene, audio_follows_the_shown_state_and_game_time) {
  // This one play comes from the scene's builder.
  ASSERT_EQ(audio_log::plays().size(), 1u);
  EXPECT_EQ(audio_log::plays()[0].source, "house_music");
  EXPECT_TRUE(audio_log::plays()[0].audible);

  frames(60);
  music_root->set_active(false);  // music off
  // Hiding the parent stops the loop at once, without waiting for a frame.
  EXPECT_FALSE(music->is_playing());
  // A one-shot on a hidden source is still logged, but marked as not audible.
  music->play_one_shot("hit");
  frames(1);
  music_root->set_active(true);  // music on: the loop starts again
  frames(1);
  ASSERT_EQ(audio_log::plays().size(), 3u);
  EXPECT_FALSE(audio_log::plays()[1].audible);
  EXPECT_EQ(audio_log::plays()[2].clip, "village");
  EXPECT_TRUE(audio_log::plays()[2].audible);
  // The restart is logged in the frame after the parent is shown: 60 frames, one while hidden and
  // one more make 62.
  EXPECT_NEAR(audio_log::plays()[2].time, 62 * frame, 1e-9);
}

TEST_F(presentation_scene, a_source_names_the_object_it_was_added_to) {
  // No clip was set on this source; a one-shot brings its own.
  sound->play_one_shot("coin");
  EXPECT_EQ(audio_log::plays().back().source, "sound");
}

}  // namespace
}  // namespace engine
