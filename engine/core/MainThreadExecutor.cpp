/*
 * Post appends under the mutex, and RunPending swaps the whole queue out, so actions run with the
 * lock released and may call Post themselves.
 */
#include "engine/core/MainThreadExecutor.h"

namespace engine {

void MainThreadExecutor::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
  posted_.store(true, std::memory_order_release);
}

void MainThreadExecutor::RunPending() {
  if (!posted_.load(std::memory_order_acquire)) return;
  {
    std::lock_guard lock(mutex_);
    // Lowered under the mutex that Post holds while raising it, so no queued action is left with
    // the flag down.
    posted_.store(false, std::memory_order_relaxed);
    if (queue_.empty()) return;
    running_.swap(queue_);
  }
  // Cleared even when an action throws, so a batch never runs twice.
  struct Clear {
    std::vector<std::function<void()>>& batch;
    ~Clear() { batch.clear(); }
  } clear{running_};
  for (auto& action : running_) action();
}

std::size_t MainThreadExecutor::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
