#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kit {

/// A thread of a network's own that runs the callbacks handed to it, one at a time and in order,
/// each on behalf of an owner that can withdraw its callbacks. The thread starts with the first
/// callback and ends with the worker.
class AdCallbackWorker {
 public:
  AdCallbackWorker() = default;
  AdCallbackWorker(const AdCallbackWorker&) = delete;
  AdCallbackWorker& operator=(const AdCallbackWorker&) = delete;
  /// Drops what is queued, waits for the running callback and ends the thread.
  ~AdCallbackWorker();

  /// Queues `callback`; safe from any thread.
  void Run(const void* owner, std::function<void()> callback);
  /// Drops the queued callbacks of `owner` and, unless called from the worker itself, waits until
  /// none of its callbacks runs, so the owner can be destroyed afterwards.
  void Cancel(const void* owner);
  /// Waits until every callback queued so far has run.
  void Drain();
  /// Drops what is queued, waits for the running callback and refuses callbacks from now on.
  void Stop();
  /// True while a callback of `owner` is queued or running.
  bool Has(const void* owner);
  /// True on the worker's thread.
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  struct Item {
    const void* owner;
    std::function<void()> callback;
  };
  void Loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Item> queue_;
  const void* running_ = nullptr;  // owner of the callback running now
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kit
