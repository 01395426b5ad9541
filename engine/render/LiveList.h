#pragma once
// A list of the components of one class that are live now.

#include <algorithm>
#include <vector>

namespace engine {

/// Components that are enabled on active objects, in the order they were enabled. They add and
/// remove themselves, so a frame that draws walks only what is live (an inactive level adds nothing).
template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
  const std::vector<T*>& Items() const { return items_; }
  /// The first live item, or null.
  T* First() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
