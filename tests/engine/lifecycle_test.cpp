/*
 * Runs whole frames of the engine runtime and checks which behaviour callbacks fire, how often and
 * in what order. Each test registers a scene with a builder lambda, loads it with load_now and
 * checks state before or after step_frame. Most behaviours are recorders that append to one trace
 * vector, which is compared with an exact list, so an extra, missing or reordered call fails the
 * test. Longer tests clear the trace between phases so that each list covers one phase. The later
 * tests cover name lookup, application events and named clicks through the same load and step
 * path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/runtime.h"

namespace {

// Writes its callbacks into a vector it holds by reference, so the tests declare the vector before
// the runtime and it outlives the recorders. Updates are traced only on request, because otherwise
// every stepped frame would add an entry. Fixed updates are only counted, since their number
// depends on the elapsed time.
struct recorder : engine::behaviour {
  recorder(std::vector<std::string>& t, std::string n) : trace(t), name(std::move(n)) {}
  void awake() override { trace.push_back(name + ".awake"); }
  void start() override { trace.push_back(name + ".start"); }
  void update() override {
    if (log_updates) {
      trace.push_back(name + ".update");
    }
  }
  void fixed_update(float) override { ++fixed_steps; }
  void on_application_focus(bool f) override { trace.push_back(name + (f ? ".focus" : ".blur")); }
  void on_application_pause(bool p) override { trace.push_back(name + (p ? ".pause" : ".resume")); }
  void on_application_quit() override { trace.push_back(name + ".quit"); }
  std::vector<std::string>& trace;
  std::string name;
  bool log_updates = false;
  int fixed_steps = 0;
};

TEST(lifecycle, awakes_then_starts_by_group_then_first_focus_then_updates) {
  std::vector<std::string> trace;
  engine::runtime rt;
  recorder* rest = nullptr;
  // The objects join in the order hero, gm, text, the reverse of the order in which their groups
  // start, so the trace can tell sorting by group from joining order. The hero keeps the default
  // group and starts last.
  rt.scenes().register_scene("play", [&](engine::scene& s) {
    rest = &s.create_object("hero").add_component<recorder>(trace, "hero");
    auto& gm = s.create_object("gm").add_component<recorder>(trace, "gm");
    gm.set_start_group(engine::behaviour::game_manager);
    auto& text = s.create_object("text").add_component<recorder>(trace, "text");
    text.set_start_group(engine::behaviour::key_owners);
  });
  rt.scenes().load_now("play");
  // Loading alone has already woken the behaviours; the starts wait for the first frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"hero.awake", "gm.awake", "text.awake"}));
  rest->log_updates = true;
  rt.step_frame(1.0 / 60);
  // Only the starts are sorted by group. The first focus goes out in joining order again, after
  // the last start and before the first update.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"hero.awake", "gm.awake", "text.awake", "text.start", "gm.start",
                                      "hero.start", "hero.focus", "gm.focus", "text.focus", "hero.update"}));
}

TEST(lifecycle, hidden_objects_wake_and_start_when_first_shown_and_do_not_update) {
  std::vector<std::string> trace;
  engine::runtime rt;
  engine::game_object* late = nullptr;
  recorder* r = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    late = &s.create_object("late");
    r = &late->add_component<recorder>(trace, "late");
    // The builder finishes before any wake, so hiding the object here is early enough to hold its
    // wake back.
    late->set_active(false);
  });
  rt.scenes().load_now("s");
  r->log_updates = true;
  rt.step_frame(1.0 / 60);
  EXPECT_TRUE(trace.empty());
  late->set_active(true);
  rt.step_frame(1.0 / 60);
  // There is no late.focus: the first focus went out in the earlier frame, while the object was
  // hidden, and is not repeated for it.
  EXPECT_EQ(trace, (std::vector<std::string>{"late.awake", "late.start", "late.update"}));
}

TEST(lifecycle, a_behaviour_wakes_and_starts_once_ready_and_before_its_first_update) {
  // Each way a behaviour becomes ready: shown through a parent, placed under a shown parent, enabled
  // after its wake, added during another behaviour's update.
  std::vector<std::string> trace;
  engine::runtime rt;
  engine::game_object* panel = nullptr;
  engine::game_object* loose = nullptr;
  engine::game_object* holder = nullptr;
  recorder* off = nullptr;
  struct adder : recorder {
    using recorder::recorder;
    // Does not call the base update, so the spawner never traces one. The flag limits it to a
    // single addition; without it every frame would add another recorder.
    void update() override {
      if (!added) {
        added = true;
        object().add_component<recorder>(trace, "added").log_updates = true;
      }
    }
    bool added = false;
  };
  adder* spawner = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    panel = &s.create_object("panel");
    panel->set_active(false);
    s.create_object("row", panel).add_component<recorder>(trace, "row").log_updates = true;
    // Hidden by its own flag as well as by the panel, so showing the panel is not enough and it
    // must stay out of every later trace.
    auto& hidden_row = s.create_object("hidden_row", panel);
    hidden_row.add_component<recorder>(trace, "hidden_row");
    hidden_row.set_active(false);
    auto& closed = s.create_object("closed");
    closed.set_active(false);
    // Active itself but under a hidden parent, so it becomes ready only when it is moved under the
    // shown holder.
    loose = &s.create_object("loose", &closed);
    loose->add_component<recorder>(trace, "loose");
    off = &s.create_object("off").add_component<recorder>(trace, "off");
    // Disabling the component holds back its start but not its wake, which is why off.awake is the
    // only entry after the first frame.
    off->set_enabled(false);
    holder = &s.create_object("holder");
  });
  rt.scenes().load_now("s");
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"off.awake"}));

  trace.clear();
  panel->set_active(true);
  loose->set_parent(holder);
  off->set_enabled(true);
  spawner = &holder->add_component<adder>(trace, "spawner");
  rt.step_frame(1.0 / 60);
  // The three wakes precede all the starts, and both runs keep joining order. off starts without
  // waking a second time. The spawner's update adds its recorder in this frame, but nothing of
  // that recorder shows until the next one.
  EXPECT_EQ(trace, (std::vector<std::string>{"row.awake", "loose.awake", "spawner.awake", "row.start",
                                             "loose.start", "off.start", "spawner.start", "row.update"}));

  trace.clear();
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"added.awake", "added.start", "row.update", "added.update"}));
  EXPECT_TRUE(spawner->added);
}

TEST(lifecycle, a_wake_that_shows_or_adds_behaviours_wakes_them_before_any_start) {
  // A wake showing a behaviour later in joining order wakes it in the same round; one earlier in the
  // order, or one just added, in the round after. Every wake still comes before the first start.
  std::vector<std::string> trace;
  engine::runtime rt;
  struct opener : recorder {
    using recorder::recorder;
    void awake() override {
      // Traced before anything is shown or added, so opener.awake stands first whatever those
      // calls set off.
      recorder::awake();
      for (engine::game_object* o : to_show) {
        o->set_active(true);
      }
      // A plain recorder, so its own wake adds nothing further and the rounds of waking come to an
      // end.
      object().add_component<recorder>(trace, "added");
    }
    std::vector<engine::game_object*> to_show;
  };
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    auto& early = s.create_object("early");
    early.add_component<recorder>(trace, "early");
    early.set_active(false);
    auto& o = s.create_object("opener").add_component<opener>(trace, "opener");
    auto& late = s.create_object("late");
    late.add_component<recorder>(trace, "late");
    late.set_active(false);
    s.create_object("plain").add_component<recorder>(trace, "plain");
    // The list can be filled after the component is added because the wake that reads it runs only
    // once the builder has returned.
    o.to_show = {&early, &late};
  });
  rt.scenes().load_now("s");
  rt.step_frame(1.0 / 60);
  // The first round wakes opener, late and plain, and the second wakes early and added. Starts and
  // focus then follow joining order, so early comes first there although it woke fourth.
  EXPECT_EQ(trace, (std::vector<std::string>{"opener.awake", "late.awake", "plain.awake", "early.awake",
                                             "added.awake", "early.start", "opener.start", "late.start",
                                             "plain.start", "added.start", "early.focus", "opener.focus",
                                             "late.focus", "plain.focus", "added.focus"}));
}

TEST(lifecycle, fixed_steps_follow_game_time) {
  std::vector<std::string> trace;
  engine::runtime rt;
  recorder* r = nullptr;
  rt.scenes().register_scene(
      "s", [&](engine::scene& s) { r = &s.create_object("o").add_component<recorder>(trace, "o"); });
  rt.scenes().load_now("s");
  for (int i = 0; i < 60; ++i) {
    rt.step_frame(1.0 / 60);
  }
  // Sixty frames of 1/60 s make one second of game time, which holds 50 fixed steps of 0.02 s.
  EXPECT_EQ(r->fixed_steps, 50);
  rt.time().set_time_scale(0.0f);
  for (int i = 0; i < 60; ++i) {
    rt.step_frame(1.0 / 60);
  }
  EXPECT_EQ(r->fixed_steps, 50);
  rt.time().set_time_scale(0.1f);
  for (int i = 0; i < 600; ++i) {
    rt.step_frame(1.0 / 60);
  }
  // Ten real seconds at scale 0.1 add one game second, so 50 more steps on top of the 50 already
  // run. The tolerance of one allows for rounding, as 0.1f is not exact and the sum may end just
  // before or after a step boundary.
  EXPECT_NEAR(r->fixed_steps, 100, 1);
}

TEST(lifecycle, survivors_outlive_loads_and_unload_clears_statics) {
  std::vector<std::string> trace;
  engine::runtime rt;
  int builds = 0;
  // Static so that the unload callback can reset it without capturing anything.
  static recorder* instance = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    ++builds;
    auto& keeper = s.create_object("keeper");
    keeper.add_component<recorder>(trace, "keeper");
    s.create_object("child", &keeper);
    // Only the first build moves its keeper to the survivors. The second build's keeper stays in
    // the scene, where the lookup below finds it.
    if (builds == 1) {
      rt.scenes().dont_destroy_on_load(keeper);
    }
    engine::game_object* found = s.find("keeper");
    instance = found != nullptr ? found->get_component<recorder>() : nullptr;
    s.on_unload([] { instance = nullptr; });
  });
  rt.scenes().load_now("s");
  EXPECT_EQ(instance, nullptr) << "the survivor moved out of the scene before the lookup";
  rt.scenes().request_load("s");
  rt.step_frame(1.0 / 60);
  // Holds only if the old scene's unload callback runs before the new build: run afterwards, it
  // would set the fresh pointer back to null.
  EXPECT_NE(instance, nullptr);
  EXPECT_NE(rt.scenes().persistent().find("keeper"), nullptr);
  // The child was never moved by name; it went along with its parent and survived the load with
  // it.
  EXPECT_NE(rt.scenes().persistent().find("child"), nullptr);
}

TEST(lifecycle, a_wake_that_moves_its_object_to_the_survivors_skips_no_other_wake) {
  std::vector<std::string> trace;
  engine::runtime rt;
  struct mover : recorder {
    using recorder::recorder;
    void awake() override {
      recorder::awake();
      // Takes the object out of the scene while that scene's behaviours are being woken. A loop
      // that went on by position alone would step over the neighbour that moved up into the gap.
      runtime().scenes().dont_destroy_on_load(object());
    }
  };
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    s.create_object("keeper").add_component<mover>(trace, "keeper");
    s.create_object("next").add_component<recorder>(trace, "next");
  });
  rt.scenes().load_now("s");
  EXPECT_EQ(trace, (std::vector<std::string>{"keeper.awake", "next.awake"}));
}

// The update loops walk only started behaviours that have an update: they follow one that moves to the
// survivors in its start, pass over hidden and disabled ones until shown or enabled, and keep the joining
// order.
TEST(lifecycle, updates_follow_starts_moves_shows_and_enables_in_joining_order) {
  std::vector<std::string> trace;
  engine::runtime rt;
  // Moves its object in start rather than in awake, so the move falls between the starts and the
  // first updates of the same frame.
  struct mover : recorder {
    using recorder::recorder;
    void start() override {
      recorder::start();
      runtime().scenes().dont_destroy_on_load(object());
    }
  };
  mover* keeper = nullptr;
  recorder* hidden = nullptr;
  recorder* off = nullptr;
  engine::game_object* panel = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    keeper = &s.create_object("keeper").add_component<mover>(trace, "keeper");
    panel = &s.create_object("panel");
    hidden = &s.create_object("hidden", panel).add_component<recorder>(trace, "hidden");
    panel->set_active(false);
    off = &s.create_object("off").add_component<recorder>(trace, "off");
    s.create_object("last").add_component<recorder>(trace, "last").log_updates = true;
  });
  rt.scenes().load_now("s");
  // The list type is spelled out because keeper is a mover pointer and the other two are recorder
  // pointers, from which a plain braced list could not deduce one type.
  for (recorder* r : std::initializer_list<recorder*>{keeper, hidden, off}) {
    r->log_updates = true;
  }
  rt.step_frame(1.0 / 60);
  // off was enabled during the first frame and has started, so enabling it again later brings back
  // its updates without a second start.
  off->set_enabled(false);
  trace.clear();
  rt.step_frame(1.0 / 60);
  // The survivors' scene runs first.
  EXPECT_EQ(trace, (std::vector<std::string>{"keeper.update", "last.update"}));
  panel->set_active(true);
  off->set_enabled(true);
  trace.clear();
  rt.step_frame(1.0 / 60);
  rt.step_frame(1.0 / 60);
  // The lists cover two frames. hidden started last of all, yet it updates before off and last,
  // because its place comes from when it joined and not from when it started.
  EXPECT_EQ(trace, (std::vector<std::string>{"hidden.awake", "hidden.start", "keeper.update", "hidden.update",
                                             "off.update", "last.update", "keeper.update", "hidden.update",
                                             "off.update", "last.update"}));
  const int keeper_steps = keeper->fixed_steps;
  // A frame of 1/60 s is shorter than a fixed step and might run none, while 0.1 s spans several.
  rt.step_frame(0.1);
  EXPECT_GT(keeper->fixed_steps, keeper_steps) << "the survivor's fixed update runs";
}

// What an update changes reaches the behaviours after it in the same frame: one hidden, disabled or destroyed
// there is passed over, one shown again or enabled again runs; one without its own update is called once.
TEST(lifecycle, an_update_that_hides_shows_enables_or_destroys_others_holds_in_that_frame) {
  std::vector<std::string> trace;
  engine::runtime rt;
  // Has no update of its own and sits between first and a, so the update walk has to get past it.
  // Its start entry is cleared with the first frame's trace.
  struct plain : engine::behaviour {
    explicit plain(std::vector<std::string>& t) : trace(t) {}
    void start() override { trace.push_back("plain.start"); }
    std::vector<std::string>& trace;
  };
  struct changer : recorder {
    using recorder::recorder;
    void update() override {
      recorder::update();
      // Empty during the first frame and in the last step, and calling an empty std::function
      // throws.
      if (change) {
        change();
      }
    }
    std::function<void()> change;
  };
  changer* first = nullptr;
  std::vector<recorder*> others;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    first = &s.create_object("first").add_component<changer>(trace, "first");
    s.create_object("plain").add_component<plain>(trace);
    for (const char* name : {"a", "b", "c", "d"}) {
      others.push_back(&s.create_object(name).add_component<recorder>(trace, name));
    }
  });
  rt.scenes().load_now("s");
  first->log_updates = true;
  for (recorder* r : others) {
    r->log_updates = true;
  }
  rt.step_frame(1.0 / 60);
  others[1]->object().set_active(false);
  others[2]->set_enabled(false);
  trace.clear();
  engine::scene& s = *rt.scenes().active();
  struct step {
    std::function<void()> change;
    std::vector<std::string> updates;
  };
  // The steps build on one another, starting with b hidden and c disabled. Hiding a leaves only d;
  // the second step brings a, b and c back; the third disables b and destroys d. The last changes
  // nothing and shows that the result holds in the next frame. After the third step others[3] must
  // not be used.
  const step steps[] = {
      {[&] { others[0]->object().set_active(false); }, {"first.update", "d.update"}},
      {[&] {
         others[0]->object().set_active(true);
         others[1]->object().set_active(true);
         others[2]->set_enabled(true);
       },
       {"first.update", "a.update", "b.update", "c.update", "d.update"}},
      {[&] {
         others[1]->set_enabled(false);
         s.destroy(others[3]->object());
       },
       {"first.update", "a.update", "c.update"}},
      {nullptr, {"first.update", "a.update", "c.update"}},
  };
  for (const step& st : steps) {
    first->change = st.change;
    trace.clear();
    rt.step_frame(1.0 / 60);
    EXPECT_EQ(trace, st.updates);
  }
}

TEST(lifecycle, application_events_and_store_flush) {
  std::vector<std::string> trace;
  engine::runtime rt;
  rt.scenes().register_scene(
      "s", [&](engine::scene& s) { s.create_object("o").add_component<recorder>(trace, "o"); });
  rt.scenes().load_now("s");
  // Gets the start and the first focus out of the way, so that the trace cleared below holds only
  // the events sent by hand.
  rt.step_frame(1.0 / 60);
  trace.clear();
  rt.store().set_int("K", 1);
  rt.send_focus(false);
  rt.send_pause(true);
  // The written value is flushed by the time the application has lost focus and paused, with no
  // explicit save call.
  EXPECT_FALSE(rt.store().dirty());
  rt.send_pause(false);
  rt.send_focus(true);
  rt.send_quit();
  EXPECT_EQ(trace, (std::vector<std::string>{"o.blur", "o.pause", "o.resume", "o.focus", "o.quit"}));
}

TEST(lifecycle, destroyed_object_runs_nothing_more) {
  std::vector<std::string> trace;
  engine::runtime rt;
  engine::game_object* o = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    o = &s.create_object("dup");
    o->add_component<recorder>(trace, "dup").log_updates = true;
    // Destroyed while the scene is still being built, before any wake, so not even dup.awake may
    // appear.
    s.destroy(*o);
  });
  rt.scenes().load_now("s");
  rt.step_frame(1.0 / 60);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rt.scenes().active()->find("dup"), nullptr);
}

TEST(lifecycle, find_by_name_follows_renames_destruction_and_moves) {
  engine::runtime rt;
  engine::game_object* first = nullptr;
  engine::game_object* second = nullptr;
  engine::game_object* third = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    first = &s.create_object("a");
    second = &s.create_object("a");
    third = &s.create_object("c");
  });
  rt.scenes().load_now("s");
  engine::scene& s = *rt.scenes().active();
  EXPECT_EQ(s.find("a"), first);
  third->set_name("a");
  first->set_name("b");
  // first has given up the name, and second comes before third in the scene although third took
  // the name only now.
  EXPECT_EQ(s.find("a"), second);
  EXPECT_EQ(s.find("b"), first);
  EXPECT_EQ(s.find("c"), nullptr);
  second->set_name("x");
  second->set_name("a");
  // If a rename put the object at the end of the list for its new name, third would be found here
  // instead.
  EXPECT_EQ(s.find("a"), second) << "a rename keeps the object's place in the scene";
  s.destroy(*second);
  // Checked before a frame is stepped: the destroyed object stops being found at once, not when it
  // is finally removed.
  EXPECT_EQ(s.find("a"), third) << "an object being destroyed is not found";
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(s.find("a"), third);
  rt.scenes().dont_destroy_on_load(*third);
  EXPECT_EQ(s.find("a"), nullptr);
  EXPECT_EQ(rt.scenes().persistent().find("a"), third);
}

TEST(lifecycle, named_clicks_press_the_first_shown_interactable_button) {
  engine::runtime rt;
  std::vector<std::string> pressed;
  // The three buttons share the object name and the click name, so only being hidden or locked can
  // decide which one is pressed.
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    auto& hidden = s.create_object("ok_btn");
    hidden.add_component<engine::button>().add_listener("ok_click", [&] { pressed.push_back("hidden"); });
    hidden.set_active(false);
    auto& locked = s.create_object("ok_btn");
    auto& lb = locked.add_component<engine::button>();
    lb.add_listener("ok_click", [&] { pressed.push_back("locked"); });
    lb.set_interactable(false);
    s.create_object("ok_btn").add_component<engine::button>().add_listener(
        "ok_click", [&] { pressed.push_back("shown"); });
  });
  rt.scenes().load_now("s");
  engine::logger::set_stderr_enabled(false);
  engine::logger::capture log;
  // A click can be named by the button's object or by its listener, and each way presses the shown
  // button once. The unknown name presses nothing and leaves a warning.
  rt.input().click_named("ok_btn");
  rt.input().click_named("ok_click");
  rt.input().click_named("missing");
  rt.step_frame(1.0 / 60);
  // The switch is global to the logger, so it is put back for the tests that follow.
  engine::logger::set_stderr_enabled(true);
  EXPECT_EQ(pressed, (std::vector<std::string>{"shown", "shown"}));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "missing"));
}

}  // namespace
