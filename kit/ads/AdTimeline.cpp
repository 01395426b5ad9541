/*
 * Keeps callbacks in a map sorted by due time, then by a rising order number. Entries leave the
 * map before their callbacks run or are destroyed, so a callback or its captures may call back
 * into the timeline.
 */
#include "kit/ads/AdTimeline.h"

#include <utility>
#include <vector>

namespace kit {

void AdTimeline::At(double due, const void* owner, Callback callback) {
  entries_.emplace(std::pair{due, nextOrder_++}, Entry{owner, std::move(callback)});
}

void AdTimeline::Cancel(const void* owner) {
  // Moved out before they die: a callback may own an ad whose destructor cancels again.
  std::vector<Entry> cancelled;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner == owner) {
      cancelled.push_back(std::move(it->second));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

bool AdTimeline::Has(const void* owner) const {
  for (const auto& [key, entry] : entries_) {
    if (entry.owner == owner) return true;
  }
  return false;
}

void AdTimeline::Clear() {
  auto cancelled = std::exchange(entries_, {});
  cancelled.clear();
}

void AdTimeline::RunDue(double now) {
  // Callbacks scheduled during this run are numbered from here up and passed over, so one that
  // reschedules itself with no delay cannot loop forever.
  const std::uint64_t limit = nextOrder_;
  for (;;) {
    // The search restarts each round because the last callback may have added or erased entries.
    auto it = entries_.begin();
    while (it != entries_.end() && it->first.first <= now && it->first.second >= limit) ++it;
    if (it == entries_.end() || it->first.first > now) return;
    Callback callback = std::move(it->second.callback);
    entries_.erase(it);
    callback();
  }
}

}  // namespace kit
