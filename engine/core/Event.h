#pragma once
// A typed notification that handlers are added to and removed from.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Identifies an added handler; 0 is none.
using EventHandle = std::uint64_t;

/// Handlers run in the order they were added. A handler may add or remove handlers (itself
/// included) while the event is being raised: removed ones are skipped, added ones wait for the
/// next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; keep the handle to remove it.
  EventHandle Add(Handler handler) {
    (depth_ == 0 ? handlers_ : added_).push_back({++lastHandle_, std::move(handler)});
    return lastHandle_;
  }

  /// Removes a handler; unknown handles are ignored.
  void Remove(EventHandle handle) {
    for (std::vector<Entry>* list : {&handlers_, &added_}) {
      for (Entry& e : *list) {
        if (e.handle == handle) {
          e.handle = 0;
          removed_ = true;
        }
      }
    }
    if (depth_ == 0) Compact();
  }

  /// Removes every handler.
  void Clear() {
    for (Entry& e : handlers_) e.handle = 0;
    for (Entry& e : added_) e.handle = 0;
    removed_ = true;
    if (depth_ == 0) Compact();
  }

  /// Number of handlers added and not removed.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const Entry& e : handlers_) n += e.handle != 0 ? 1 : 0;
    for (const Entry& e : added_) n += e.handle != 0 ? 1 : 0;
    return n;
  }

  /// Calls every handler with the arguments.
  void Raise(Args... args) {
    if (handlers_.empty()) return;  // nothing added, or everything compacted away
    // Handlers added meanwhile go to a side list, so the list being walked never moves and the
    // handlers are called in place, without copies.
    struct Depth {
      Event& event;
      explicit Depth(Event& e) : event(e) { ++event.depth_; }
      ~Depth() {
        if (--event.depth_ == 0) event.Compact();
      }
    } depth(*this);
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].handle != 0) handlers_[i].handler(args...);
    }
  }

 private:
  struct Entry {
    EventHandle handle;
    Handler handler;
  };

  void Compact() {
    if (!added_.empty()) {
      for (Entry& e : added_) handlers_.push_back(std::move(e));
      added_.clear();
    }
    if (!removed_) return;
    std::erase_if(handlers_, [](const Entry& e) { return e.handle == 0; });
    removed_ = false;
  }

  std::vector<Entry> handlers_;
  std::vector<Entry> added_;  // added while raising; joins handlers_ when the raise ends
  EventHandle lastHandle_ = 0;
  int depth_ = 0;
  bool removed_ = false;
};

/// Keeps one handler on an event and takes it off when destroyed, for holders that the event
/// outlives (an engine's per-run services on the engine's own events).
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  /// Puts `handler` on `event`, taking off the one it held before.
  void Subscribe(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    Reset();
    handle_ = event.Add(std::move(handler));
    event_ = &event;
  }
  /// Takes the handler off.
  void Reset() {
    if (event_ != nullptr) event_->Remove(handle_);
    event_ = nullptr;
  }
  /// True while a handler is on.
  bool Active() const { return event_ != nullptr; }

 private:
  Event<Args...>* event_ = nullptr;
  EventHandle handle_ = 0;
};

}  // namespace engine
