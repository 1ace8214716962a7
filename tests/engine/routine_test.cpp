/*
 * Runs coroutine routines on a real runtime and compares the order in which they write to a string
 * trace. A routine is made by calling a coroutine, handed to a behaviour's start_routine, and then
 * resumed by the passes of step_frame, so time moves only when a test asks for frames. The
 * fixture's owner lives in the loaded scene and its trace is shared by the routines of one test.
 * Most checks count frames of 1/60 s, so a wait of 0.05 s means three of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/runtime.h"

namespace {

using engine::routine;

struct host : engine::behaviour {};

class routine_test : public ::testing::Test {
 protected:
  // load_now runs the registered builder before it returns, so owner is set when a test body
  // begins. Loading "s" again runs the builder again and points owner at the new scene's host.
  routine_test() {
    rt.scenes().register_scene(
        "s", [this](engine::scene& s) { owner = &s.create_object("host").add_component<host>(); });
    rt.scenes().load_now("s");
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      rt.step_frame(dt);
    }
  }
  engine::runtime rt;
  host* owner = nullptr;
  // Members are destroyed in reverse order, so the trace goes before the runtime. A routine whose
  // locals write to the trace must therefore be freed while the test is still running.
  std::vector<std::string> trace;
};

// The name is taken by value because the coroutine outlives the call: its own copy is still there
// after the wait. The trace is a reference and has to outlive the routine.
routine record_then_wait(std::vector<std::string>& trace, std::string name, double seconds) {
  trace.push_back(name + ":begin");
  co_await engine::wait_seconds{seconds};
  trace.push_back(name + ":end");
}

TEST_F(routine_test, first_slice_runs_inside_start_and_creation_runs_nothing) {
  routine r = record_then_wait(trace, "a", 1.0);
  EXPECT_TRUE(trace.empty());
  owner->start_routine(std::move(r));
  EXPECT_EQ(trace, (std::vector<std::string>{"a:begin"}));
}

TEST_F(routine_test, game_wait_ends_on_first_frame_at_or_past_deadline) {
  // 0.05 s at 60 fps: 3 frames is 0.05 s exactly (within tolerance), so it ends on the third.
  owner->start_routine(record_then_wait(trace, "a", 0.05));
  frames(2);
  EXPECT_EQ(trace.size(), 1u);
  frames(1);
  EXPECT_EQ(trace.back(), "a:end");
}

// A wait of 0 s is already over when it begins, yet the routine still gives way until the next
// frame and does not run on inside start_routine.
TEST_F(routine_test, wait_lasts_at_least_one_frame) {
  for (double d : {0.0, 0.001, 1.0 / 60}) {
    trace.clear();
    owner->start_routine(record_then_wait(trace, "a", d));
    EXPECT_EQ(trace.size(), 1u) << d;
    frames(1);
    EXPECT_EQ(trace.back(), "a:end") << d;
  }
}

TEST_F(routine_test, time_scale_zero_freezes_game_waits_but_not_real_ones) {
  auto real = [](std::vector<std::string>& t) -> routine {
    co_await engine::wait_realtime{0.1};
    t.push_back("real");
  };
  owner->start_routine(record_then_wait(trace, "game", 0.1));
  owner->start_routine(real(trace));
  rt.time().set_time_scale(0.0f);
  frames(60);
  EXPECT_EQ(trace, (std::vector<std::string>{"game:begin", "real"}));
  rt.time().set_time_scale(1.0f);
  // No game time passed while the scale was zero, so the whole 0.1 s is still to come: six frames
  // of 1/60 s.
  frames(6);
  EXPECT_EQ(trace.back(), "game:end");
}

TEST_F(routine_test, tiny_time_scale_sums_without_drift) {
  // 0.0000005 s of game time at scale 0.000001 is 0.5 s real: 30 frames at 60 fps.
  rt.time().set_time_scale(0.000001f);
  owner->start_routine(record_then_wait(trace, "a", 0.0000005));
  int n = 0;
  // The cap of 100 frames ends the loop if the wait never finishes, so a broken sum fails the
  // check below instead of hanging.
  while (trace.size() < 2 && n < 100) {
    frames(1);
    ++n;
  }
  EXPECT_NEAR(n, 30, 1);
}

TEST_F(routine_test, a_shared_wait_object_keeps_a_deadline_per_routine) {
  const engine::wait_seconds shared{0.1};
  auto user = [](std::vector<std::string>& t, engine::wait_seconds w, std::string name) -> routine {
    co_await w;
    t.push_back(name);
  };
  owner->start_routine(user(trace, shared, "first"));
  frames(3);
  // The second routine starts after frame 3, so its 0.1 s ends at frame 9, while the first ends at
  // frame 6. A deadline stored in the shared object would make them end together.
  owner->start_routine(user(trace, shared, "second"));
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(routine_test, routines_due_together_resume_in_start_order_and_chains_start_in_a_slice) {
  auto chained = [](std::vector<std::string>& t, host& h) -> routine {
    co_await engine::next_frame{};
    t.push_back("outer");
    // The inner routine runs its first slice before start_routine returns, which puts
    // "inner:first" ahead of "c". The trace is passed as a parameter, not captured, because this
    // lambda is a temporary that is gone before the inner routine resumes.
    h.start_routine([](std::vector<std::string>& t2) -> routine {
      t2.push_back("inner:first");
      co_await engine::next_frame{};
      t2.push_back("inner:second");
    }(t));
  };
  auto plain = [](std::vector<std::string>& t, std::string name) -> routine {
    co_await engine::next_frame{};
    t.push_back(name);
  };
  owner->start_routine(plain(trace, "a"));
  owner->start_routine(chained(trace, *owner));
  owner->start_routine(plain(trace, "c"));
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "outer", "inner:first", "c"}));
  frames(1);
  EXPECT_EQ(trace.back(), "inner:second");
}

TEST_F(routine_test, end_of_frame_runs_after_frame_routines_in_the_same_frame) {
  auto eof = [](std::vector<std::string>& t) -> routine {
    co_await engine::end_of_frame{};
    t.push_back("eof");
    // This wait begins inside the end-of-frame pass, so it belongs to the next frame's pass;
    // resumed in the same one, "eof2" would appear a frame early.
    co_await engine::end_of_frame{};
    t.push_back("eof2");
  };
  auto frame = [](std::vector<std::string>& t) -> routine {
    co_await engine::next_frame{};
    t.push_back("frame");
  };
  owner->start_routine(eof(trace));
  owner->start_routine(frame(trace));
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame", "eof"}));
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame", "eof", "eof2"}));
}

// Quiet frames between the rows leave no routine waiting for the end of a frame; a wait begun after them,
// from wherever, is still resumed by that frame's end-of-frame pass (or the next one, when begun inside it).
TEST_F(routine_test, an_end_of_frame_wait_begun_after_quiet_frames_is_resumed) {
  using starter = std::function<routine(std::vector<std::string>&, host&)>;
  // Being static, it can be called from the rows' lambdas, which capture nothing.
  static const auto eof_then = [](std::vector<std::string>& t, std::string name) -> routine {
    co_await engine::end_of_frame{};
    t.push_back(name);
  };
  struct row {
    const char* name;
    starter start;
    // The whole trace expected after each frame, not just what that frame added.
    std::vector<std::vector<std::string>> per_frame;
  };
  const row rows[] = {
      {"started between frames", [](auto& t, host&) { return eof_then(t, "eof"); }, {{"eof"}}},
      {"begun in a frame routine",
       [](auto& t, host&) -> routine {
         co_await engine::next_frame{};
         t.push_back("frame");
         co_await engine::end_of_frame{};
         t.push_back("eof");
       },
       {{"frame", "eof"}}},
      {"begun by a routine started at the end of a frame",
       [](auto& t, host& h) -> routine {
         co_await engine::end_of_frame{};
         t.push_back("outer");
         h.start_routine(eof_then(t, "inner"));
       },
       {{"outer"}, {"outer", "inner"}}},
      {"begun in a nested routine",
       [](auto& t, host&) -> routine {
         // The child ends in the end-of-frame pass of frame 1, and its parent goes on one frame
         // later.
         co_await eof_then(t, "child");
         t.push_back("parent");
       },
       {{"child"}, {"child", "parent"}}},
  };
  for (const row& r : rows) {
    frames(3);
    trace.clear();
    owner->start_routine(r.start(trace, *owner));
    for (std::size_t f = 0; f < r.per_frame.size(); ++f) {
      frames(1);
      EXPECT_EQ(trace, r.per_frame[f]) << r.name << ", frame " << f + 1;
    }
  }
}

TEST_F(routine_test, nested_routine_runs_first_slice_at_once_and_parent_waits_for_it) {
  auto child = [](std::vector<std::string>& t) -> routine {
    t.push_back("child:begin");
    co_await engine::wait_seconds{0.05};
    t.push_back("child:end");
  };
  auto parent = [&](std::vector<std::string>& t) -> routine {
    co_await child(t);
    t.push_back("parent:after");
  };
  owner->start_routine(parent(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"child:begin"}));
  // Three frames cover the child's 0.05 s. The parent is not resumed in the frame that ends the
  // child, hence the extra frame below.
  frames(3);
  EXPECT_EQ(trace.back(), "child:end");
  frames(1);
  EXPECT_EQ(trace.back(), "parent:after");
}

TEST_F(routine_test, stop_by_handle_and_by_condition_and_async) {
  engine::async_result<int> answer;
  // The routine holds a copy of the result, and completing the original still reaches it, so
  // copies share one state.
  auto awaiting = [](std::vector<std::string>& t, engine::async_result<int> a) -> routine {
    co_await a.wait();
    t.push_back("answer " + std::to_string(a.value()));
  };
  owner->start_routine(awaiting(trace, answer));
  engine::routine_handle h = owner->start_routine(record_then_wait(trace, "stopped", 0.05));
  EXPECT_TRUE(owner->routine_running(h));
  owner->stop_routine(h);
  EXPECT_FALSE(owner->routine_running(h));
  // Ten frames are well past the stopped routine's 0.05 s, so a "stopped:end" would have shown up
  // by now.
  frames(10);
  answer.complete(7);
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"stopped:begin", "answer 7"}));
}

// A stopped routine is freed (what it holds let go) by the next pass, whether stopped by its handle, by its
// owner or with its object; one still waiting is not.
TEST_F(routine_test, a_stopped_routine_lets_go_of_what_it_holds_by_the_next_pass) {
  struct held {
    std::vector<std::string>* trace;
    std::string name;
    // Runs when the coroutine's frame is destroyed, which makes the moment of freeing visible in
    // the trace.
    ~held() { trace->push_back(name + " freed"); }
  };
  auto holding = [](std::vector<std::string>& t, std::string name) -> routine {
    const held h{&t, std::move(name)};
    co_await engine::wait_seconds{100};
  };
  engine::scene& s = *rt.scenes().active();
  host& other = s.create_object("other").add_component<host>();
  host& doomed = s.create_object("doomed").add_component<host>();
  const engine::routine_handle by_handle = owner->start_routine(holding(trace, "by handle"));
  other.start_routine(holding(trace, "by owner"));
  doomed.start_routine(holding(trace, "with object"));
  owner->start_routine(holding(trace, "waiting"));
  frames(2);
  EXPECT_TRUE(trace.empty());
  struct step {
    std::function<void()> stop;
    const char* freed;
  };
  const step steps[] = {
      {[&] { owner->stop_routine(by_handle); }, "by handle freed"},
      {[&] { other.stop_all_routines(); }, "by owner freed"},
      {[&] { s.destroy(doomed.object()); }, "with object freed"},
  };
  // The trace is cleared before each stop, so each step must free exactly its own routine and
  // leave the others, "waiting" included, alone.
  for (const step& st : steps) {
    trace.clear();
    st.stop();
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{st.freed}));
  }
  // Freed here rather than with the runtime, after the trace is gone.
  trace.clear();
  owner->stop_all_routines();
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"waiting freed"}));
}

TEST_F(routine_test, routines_end_with_their_scene) {
  owner->start_routine(record_then_wait(trace, "a", 0.05));
  // The reload frees the scene that owned the routine, so its wait never ends although ten frames
  // pass the deadline.
  rt.scenes().load_now("s");
  frames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:begin"}));
  EXPECT_EQ(rt.routines().running_count(), 0u);
}

}  // namespace
