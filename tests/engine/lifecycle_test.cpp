#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/runtime.h"

namespace {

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
  rt.scenes().register_scene("play", [&](engine::scene& s) {
    rest = &s.create_object("hero").add_component<recorder>(trace, "hero");
    auto& gm = s.create_object("gm").add_component<recorder>(trace, "gm");
    gm.set_start_group(engine::behaviour::game_manager);
    auto& text = s.create_object("text").add_component<recorder>(trace, "text");
    text.set_start_group(engine::behaviour::key_owners);
  });
  rt.scenes().load_now("play");
  EXPECT_EQ(trace, (std::vector<std::string>{"hero.awake", "gm.awake", "text.awake"}));
  rest->log_updates = true;
  rt.step_frame(1.0 / 60);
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
    late->set_active(false);
  });
  rt.scenes().load_now("s");
  r->log_updates = true;
  rt.step_frame(1.0 / 60);
  EXPECT_TRUE(trace.empty());
  late->set_active(true);
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"late.awake", "late.start", "late.update"}));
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
  EXPECT_NEAR(r->fixed_steps, 100, 1);
}

TEST(lifecycle, survivors_outlive_loads_and_unload_clears_statics) {
  std::vector<std::string> trace;
  engine::runtime rt;
  int builds = 0;
  static recorder* instance = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    ++builds;
    auto& keeper = s.create_object("keeper");
    keeper.add_component<recorder>(trace, "keeper");
    s.create_object("child", &keeper);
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
  EXPECT_NE(instance, nullptr);
  EXPECT_NE(rt.scenes().persistent().find("keeper"), nullptr);
  EXPECT_NE(rt.scenes().persistent().find("child"), nullptr);
}

TEST(lifecycle, a_wake_that_moves_its_object_to_the_survivors_skips_no_other_wake) {
  std::vector<std::string> trace;
  engine::runtime rt;
  struct mover : recorder {
    using recorder::recorder;
    void awake() override {
      recorder::awake();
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

TEST(lifecycle, application_events_and_store_flush) {
  std::vector<std::string> trace;
  engine::runtime rt;
  rt.scenes().register_scene(
      "s", [&](engine::scene& s) { s.create_object("o").add_component<recorder>(trace, "o"); });
  rt.scenes().load_now("s");
  rt.step_frame(1.0 / 60);
  trace.clear();
  rt.store().set_int("K", 1);
  rt.send_focus(false);
  rt.send_pause(true);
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
    s.destroy(*o);
  });
  rt.scenes().load_now("s");
  rt.step_frame(1.0 / 60);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rt.scenes().active()->find("dup"), nullptr);
}

TEST(lifecycle, named_clicks_press_the_first_shown_interactable_button) {
  engine::runtime rt;
  std::vector<std::string> pressed;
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
  rt.input().click_named("ok_btn");
  rt.input().click_named("ok_click");
  rt.input().click_named("missing");
  rt.step_frame(1.0 / 60);
  engine::logger::set_stderr_enabled(true);
  EXPECT_EQ(pressed, (std::vector<std::string>{"shown", "shown"}));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "missing"));
}

}  // namespace
