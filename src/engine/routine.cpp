/*
 * Turns each awaited value into a wait_state on the routine's promise. The awaiter then suspends
 * the routine, and the scheduler reads that state to decide when to resume it.
 */
#include "engine/routine.h"

#include "engine/logger.h"
#include "engine/routine_scheduler.h"

namespace engine {

void routine::promise_type::begin_wait(wait_kind kind, double target) {
  wait.kind = kind;
  wait.target = target;
  wait.elapsed = 0;
  wait.condition = nullptr;
  wait.child_done = nullptr;
  // The scheduler compares this with the current frame, which keeps a wait from ending in the
  // frame's ordinary pass that began it.
  wait.yield_frame = scheduler != nullptr ? scheduler->frame() : 0;
  wait.yielded_at_end_of_frame = scheduler != nullptr && scheduler->in_end_of_frame_pass();
}

routine::yield_awaiter routine::promise_type::await_transform(wait_seconds w) {
  begin_wait(wait_kind::game_seconds, w.seconds);
  return {};
}

routine::yield_awaiter routine::promise_type::await_transform(wait_realtime w) {
  begin_wait(wait_kind::real_seconds, w.seconds);
  return {};
}

routine::yield_awaiter routine::promise_type::await_transform(next_frame) {
  begin_wait(wait_kind::next_frame, 0);
  return {};
}

routine::yield_awaiter routine::promise_type::await_transform(end_of_frame) {
  begin_wait(wait_kind::end_of_frame, 0);
  if (scheduler != nullptr) {
    scheduler->note_end_of_frame_wait();
  }
  return {};
}

routine::yield_awaiter routine::promise_type::await_transform(wait_until w) {
  begin_wait(wait_kind::condition, 0);
  wait.condition = std::move(w.condition);
  return {};
}

routine::yield_awaiter routine::promise_type::await_transform(routine child) {
  begin_wait(wait_kind::child, 0);
  auto done = std::make_shared<bool>(false);
  // Stored before the child starts, because start_child runs its first slice at once and may set
  // the flag there.
  wait.child_done = done;
  if (scheduler == nullptr || !child.valid()) {
    logger::warning("A nested routine was awaited outside the scheduler; it does not run");
    *done = true;
    return {};
  }
  scheduler->start_child(scheduler->current_owner(), child.release(), done);
  return {};
}

}  // namespace engine
