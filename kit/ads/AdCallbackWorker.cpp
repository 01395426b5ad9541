/*
 * Runs queued callbacks on one thread, with a mutex guarding the queue, the stop flag and the
 * record of whose callback is running. Run appends an item and wakes Loop, which takes one item,
 * releases the lock while the callback runs, then wakes the waiters in Cancel and Drain.
 */
#include "kit/ads/AdCallbackWorker.h"

#include <utility>

namespace kit {

AdCallbackWorker::~AdCallbackWorker() { Stop(); }

void AdCallbackWorker::Stop() {
  std::deque<Item> dropped;  // destroyed after the thread has ended: they may cancel on us
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  changed_.notify_all();
  if (thread_.joinable() && !OnWorkerThread()) thread_.join();
}

bool AdCallbackWorker::Has(const void* owner) {
  const std::lock_guard lock(mutex_);
  if (busy_ && running_ == owner) return true;
  for (const Item& item : queue_) {
    if (item.owner == owner) return true;
  }
  return false;
}

void AdCallbackWorker::Run(const void* owner, std::function<void()> callback) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back({owner, std::move(callback)});
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  changed_.notify_all();
}

void AdCallbackWorker::Cancel(const void* owner) {
  std::deque<Item> dropped;  // destroyed outside the lock
  std::unique_lock lock(mutex_);
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->owner == owner) {
      dropped.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // On the worker's own thread the running callback is the one making this call, so waiting for it
  // would never end.
  if (OnWorkerThread()) return;
  changed_.wait(lock, [&] { return !busy_ || running_ != owner; });
}

void AdCallbackWorker::Drain() {
  std::unique_lock lock(mutex_);
  if (OnWorkerThread()) return;
  changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void AdCallbackWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Item item = std::move(queue_.front());
    queue_.pop_front();
    running_ = item.owner;
    busy_ = true;
    lock.unlock();
    item.callback();
    // The captures are destroyed while busy_ is still set, so a waiting Cancel returns only after
    // they are gone too, and without the lock, so their destructors may call Cancel.
    item.callback = nullptr;
    lock.lock();
    busy_ = false;
    running_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace kit
