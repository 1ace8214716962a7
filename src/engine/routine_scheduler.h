#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class behaviour;
class game_time;

// Runs every started routine. Routines due in one frame resume in the order they were started; routines
// started while others resume join the same list and wait from their own first yield.
class routine_scheduler {
 public:
  explicit routine_scheduler(const game_time& time) : time_(time) {}
  routine_scheduler(const routine_scheduler&) = delete;
  routine_scheduler& operator=(const routine_scheduler&) = delete;
  ~routine_scheduler();

  // Runs the first slice now. Returns no handle when the routine ended in that slice.
  routine_handle start(behaviour* owner, routine r);
  // Starts a nested routine for a parent that waits on it; done turns true when it ends.
  void start_child(behaviour* owner, routine::handle_type child, std::shared_ptr<bool> done);
  void stop(routine_handle h);
  void stop_all(const behaviour* owner);
  bool is_running(routine_handle h) const;

  // After update: every wait except end-of-frame.
  void resume_frame();
  // After the frame's routines: end-of-frame waits.
  void resume_end_of_frame();
  // Frees routines that ended or were stopped; call only when no routine is running.
  void collect();

  std::size_t running_count() const;
  long long frame() const;
  bool in_end_of_frame_pass() const { return in_end_of_frame_; }
  // The owner of the routine whose slice is running now (children inherit it).
  behaviour* current_owner() const { return current_owner_; }
  // A routine began an end-of-frame wait: the end-of-frame pass looks at the routines again.
  void note_end_of_frame_wait() { end_of_frame_waits_ = true; }

 private:
  struct entry {
    routine::handle_type handle;
    behaviour* owner = nullptr;
    std::uint64_t id = 0;
    bool alive = true;
    std::shared_ptr<bool> done;
  };
  bool run_slice(std::size_t index);
  bool due(entry& e, bool end_of_frame_pass);

  const game_time& time_;
  std::vector<entry> entries_;
  std::uint64_t next_id_ = 1;
  bool in_end_of_frame_ = false;
  int depth_ = 0;
  // Some routine ended or was stopped since the last collect (a routine ends only inside run_slice).
  bool has_dead_ = false;
  // Some routine may wait for the end of the frame: set by each such wait, worked out again by each
  // end-of-frame pass. While clear, that pass would resume nothing and is skipped.
  bool end_of_frame_waits_ = false;
  behaviour* current_owner_ = nullptr;
};

}  // namespace engine
