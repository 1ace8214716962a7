#include "engine/platform/dispatcher.h"

#include <utility>

namespace engine::platform {

void dispatcher::post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(call));
}

std::size_t dispatcher::run_pending() {
  std::vector<std::function<void()>> batch;
  {
    const std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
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
