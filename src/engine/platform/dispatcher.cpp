/*
 * Passes calls in posting order to whichever thread runs run_pending, through a locked queue and a
 * flag that lets an empty run skip the lock.
 */
#include "engine/platform/dispatcher.h"

#include <utility>

namespace engine::platform {

void dispatcher::post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(call));
  has_calls_.store(true, std::memory_order_release);
}

std::size_t dispatcher::run_pending() {
  if (!has_calls_.load(std::memory_order_acquire)) {
    return 0;
  }
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(mutex_);
    batch.swap(queue_);
    has_calls_.store(false, std::memory_order_relaxed);
  }
  // The lock is free by now, so a call may itself post without deadlocking.
  for (auto& call : batch) {
    call();
  }
  return batch.size();
}

bool dispatcher::empty() const {
  const std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace engine::platform
