#pragma once
// Hands actions from any thread to the main thread's next frame.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// A queue of actions that the frame loop runs at the start of the next frame, in posting order.
class MainThreadExecutor {
 public:
  /// Queues an action; safe from any thread.
  void Post(std::function<void()> action);
  /// Runs the actions queued so far; main thread only. Actions posted meanwhile wait a frame.
  void RunPending();
  /// Number of actions waiting; safe from any thread.
  std::size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  std::atomic<bool> posted_{false};  // queue_ may be non-empty: a frame with nothing posted takes no lock
  std::vector<std::function<void()>> running_;  // kept to reuse its storage frame after frame
};

}  // namespace engine
