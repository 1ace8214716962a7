#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class routine_scheduler;

// Waits a routine can co_await. Each is a plain value: one wait object may be awaited by any number of
// routines, each keeping its own deadline from the moment it yields.
struct wait_seconds {  // game time: stretched by the time scale, never ends at scale 0
  double seconds = 0;
};
struct wait_realtime {  // unscaled time
  double seconds = 0;
};
struct next_frame {};
struct end_of_frame {};
struct wait_until {
  std::function<bool()> condition;
};

// The result of an operation that completes later (a web request, a platform answer).
template <typename T>
class async_result {
 public:
  async_result() : state_(std::make_shared<state>()) {}
  bool done() const { return state_->done; }
  const T& value() const { return state_->value; }
  void complete(T v) const {
    state_->value = std::move(v);
    state_->done = true;
  }
  // A wait that ends once the result is in.
  wait_until wait() const {
    return {[s = state_] { return s->done; }};
  }

 private:
  struct state {
    bool done = false;
    T value{};
  };
  std::shared_ptr<state> state_;
};

enum class wait_kind : std::uint8_t {
  none,
  game_seconds,
  real_seconds,
  next_frame,
  end_of_frame,
  condition,
  child
};

struct wait_state {
  wait_kind kind = wait_kind::none;
  double target = 0;
  double elapsed = 0;
  long long yield_frame = 0;
  bool yielded_at_end_of_frame = false;
  std::function<bool()> condition;
  std::shared_ptr<const bool> child_done;
};

// A resumable routine. Made suspended: nothing runs until a behaviour starts it, and then its first
// slice runs inside the start call.
class routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct yield_awaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct child_awaiter;

  struct promise_type {
    wait_state wait;
    routine_scheduler* scheduler = nullptr;

    routine get_return_object() { return routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    yield_awaiter await_transform(wait_seconds w);
    yield_awaiter await_transform(wait_realtime w);
    yield_awaiter await_transform(next_frame);
    yield_awaiter await_transform(end_of_frame);
    yield_awaiter await_transform(wait_until w);
    // Waiting for a nested routine: it starts at once and this routine resumes after it ends.
    yield_awaiter await_transform(routine child);

   private:
    void begin_wait(wait_kind kind, double target);
  };

  routine() = default;
  explicit routine(handle_type h) : handle_(h) {}
  routine(routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  routine& operator=(routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  handle_type release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  handle_type handle_;
};

// Names a started routine so that it can be stopped. Zero is no routine.
struct routine_handle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(routine_handle, routine_handle) = default;
};

}  // namespace engine
