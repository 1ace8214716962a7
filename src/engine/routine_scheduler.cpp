/*
 * Keeps the started routines in a list in start order and resumes each one when its wait is due.
 * Stopping only marks an entry; collect destroys the coroutine later, when no slice is running. A
 * parent and its nested routine are separate entries, linked only by a shared done flag. Slices
 * can nest, since a running routine may start another.
 */
#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/game_time.h"

namespace engine {

routine_scheduler::~routine_scheduler() {
  for (entry& e : entries_) {
    if (e.handle) {
      e.handle.destroy();
    }
  }
}

long long routine_scheduler::frame() const {
  return time_.frame_count();
}

routine_handle routine_scheduler::start(behaviour* owner, routine r) {
  if (!r.valid()) {
    return {};
  }
  entry e;
  e.handle = r.release();
  e.handle.promise().scheduler = this;
  e.owner = owner;
  e.id = next_id_++;
  entries_.push_back(std::move(e));
  const std::size_t index = entries_.size() - 1;
  const std::uint64_t id = entries_[index].id;
  const bool still_running = run_slice(index);
  return still_running ? routine_handle{id} : routine_handle{};
}

void routine_scheduler::start_child(behaviour* owner, routine::handle_type child,
                                    std::shared_ptr<bool> done) {
  entry e;
  e.handle = child;
  e.handle.promise().scheduler = this;
  e.owner = owner;
  e.id = next_id_++;
  e.done = std::move(done);
  entries_.push_back(std::move(e));
  run_slice(entries_.size() - 1);
}

bool routine_scheduler::run_slice(std::size_t index) {
  // The vector may grow while the slice runs (it can start routines), so no reference is kept across it.
  routine::handle_type h = entries_[index].handle;
  // Saved because this slice may run inside another routine's slice, whose owner must be current
  // again afterwards.
  behaviour* const previous_owner = current_owner_;
  current_owner_ = entries_[index].owner;
  ++depth_;
  h.resume();
  --depth_;
  current_owner_ = previous_owner;
  // The index still holds: entries are only appended during a slice, as collect does nothing while
  // depth_ is above zero.
  entry& e = entries_[index];
  if (h.done()) {
    e.alive = false;
    has_dead_ = true;
    if (e.done) {
      *e.done = true;
    }
    return false;
  }
  // False if the routine stopped itself during the slice, so start then returns no handle either.
  return e.alive;
}

void routine_scheduler::stop(routine_handle h) {
  if (!h) {
    return;
  }
  for (entry& e : entries_) {
    if (e.id == h.id) {
      // Only marked, since the routine may be the one now running and its frame cannot be
      // destroyed under it. A child it waits on has its own id and keeps running.
      e.alive = false;
      has_dead_ = true;
    }
  }
}

void routine_scheduler::stop_all(const behaviour* owner) {
  for (entry& e : entries_) {
    if (e.owner == owner) {
      e.alive = false;
      has_dead_ = true;
    }
  }
}

bool routine_scheduler::is_running(routine_handle h) const {
  return h && std::any_of(entries_.begin(), entries_.end(),
                          [&](const entry& e) { return e.id == h.id && e.alive && !e.handle.done(); });
}

std::size_t routine_scheduler::running_count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const entry& e) { return e.alive && !e.handle.done(); }));
}

// Adds to the elapsed time as well as testing it, so call it at most once per entry in a pass.
bool routine_scheduler::due(entry& e, bool end_of_frame_pass) {
  wait_state& w = e.handle.promise().wait;
  const long long now = frame();
  if (w.kind == wait_kind::end_of_frame) {
    if (!end_of_frame_pass) {
      return false;
    }
    // A wait begun during frame 10's update ends in frame 10's pass; one begun inside that pass
    // ends in frame 11's.
    return w.yielded_at_end_of_frame ? now > w.yield_frame : now >= w.yield_frame;
  }
  if (end_of_frame_pass || now <= w.yield_frame) {
    return false;
  }
  switch (w.kind) {
    case wait_kind::none:
    case wait_kind::next_frame:
      return true;
    case wait_kind::game_seconds:
      // Counting starts the frame after the yield. A 0.5 s wait begun in frame 10 with 0.2 s
      // frames reaches 0.2, 0.4, then 0.6, and resumes in frame 13.
      w.elapsed += time_.delta_time_precise();
      return w.elapsed + game_time::tolerance >= w.target;
    case wait_kind::real_seconds:
      w.elapsed += time_.unscaled_delta_time_precise();
      return w.elapsed + game_time::tolerance >= w.target;
    case wait_kind::condition:
      return !w.condition || w.condition();
    case wait_kind::child:
      return !w.child_done || *w.child_done;
    case wait_kind::end_of_frame:
      return false;
  }
  return false;
}

void routine_scheduler::resume_frame() {
  // Releases the parents of stopped children before the pass, so they can resume in it.
  collect();
  // Routines started during the pass are appended and looked at too; their yield frame keeps them waiting.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].alive || entries_[i].handle.done()) {
      continue;
    }
    if (due(entries_[i], false)) {
      run_slice(i);
    }
  }
  collect();
}

void routine_scheduler::resume_end_of_frame() {
  if (!end_of_frame_waits_) {
    collect();
    return;
  }
  // Cleared before the loop, so that waits begun by the slices, or still pending after them, set
  // it again.
  end_of_frame_waits_ = false;
  in_end_of_frame_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].alive || entries_[i].handle.done()) {
      continue;
    }
    if (due(entries_[i], true)) {
      run_slice(i);
    }
    const entry& e = entries_[i];
    if (e.alive && !e.handle.done() && e.handle.promise().wait.kind == wait_kind::end_of_frame) {
      end_of_frame_waits_ = true;
    }
  }
  in_end_of_frame_ = false;
  collect();
}

void routine_scheduler::collect() {
  if (depth_ > 0 || !has_dead_) {
    return;
  }
  // Cleared before destroying: destructors of a routine's locals may stop other routines, and that
  // mark must survive for the next collect.
  has_dead_ = false;
  auto dead = [](const entry& e) { return !e.alive || e.handle.done(); };
  for (entry& e : entries_) {
    if (dead(e)) {
      if (e.done && !*e.done) {
        // A stopped child releases its parent, as the end of its owner would.
        *e.done = true;
      }
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(entries_, [](const entry& e) { return !e.handle; });
}

}  // namespace engine
