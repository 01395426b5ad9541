#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace kit {

/// The pending callbacks of a simulated network, each due at a moment of the network's clock and
/// kept on behalf of an owner (an ad object) that can cancel its own. Main thread only.
class AdTimeline {
 public:
  using Callback = std::function<void()>;

  /// Runs `callback` at the first RunDue at or after `due`.
  void At(double due, const void* owner, Callback callback);
  /// Forgets every pending callback of `owner`.
  void Cancel(const void* owner);
  /// Forgets every pending callback.
  void Clear();
  /// Runs the callbacks due by `now`, earliest first and in scheduling order for equal moments.
  /// Callbacks scheduled meanwhile wait for the next RunDue, even when they are due already.
  void RunDue(double now);
  /// True while a callback of `owner` waits.
  bool Has(const void* owner) const;
  /// Callbacks waiting.
  std::size_t PendingCount() const { return entries_.size(); }

 private:
  struct Entry {
    const void* owner;
    Callback callback;
  };
  std::map<std::pair<double, std::uint64_t>, Entry> entries_;  // by (due, scheduling order)
  std::uint64_t nextOrder_ = 0;
};

}  // namespace kit
