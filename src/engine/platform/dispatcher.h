#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::platform {

// The main-thread queue for service answers. Any thread may post; the frame loop empties it once per
// frame at one fixed point (run_pending), so every callback runs on the main thread. A call posted while
// the queue is being emptied waits for the next run: "next frame" answers stay a frame away.
class dispatcher {
 public:
  void post(std::function<void()> call);
  // Runs the calls queued before this run started; returns how many ran.
  std::size_t run_pending();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  // Whether the queue holds calls, written under the lock: most frames find it empty without taking the lock.
  std::atomic<bool> has_calls_{false};
};

}  // namespace engine::platform
