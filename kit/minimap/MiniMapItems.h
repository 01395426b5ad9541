#pragma once
// The minimap items of one run.

#include <vector>

namespace engine {
class Engine;
}

namespace kit {

class MiniMapItem;

/// Every active minimap item, in the order they became active. Main thread only.
class MiniMapItems {
 public:
  /// The items of `engine`, made on first use.
  static MiniMapItems& Of(engine::Engine& engine);

  const std::vector<const MiniMapItem*>& All() const { return items_; }

 private:
  friend class MiniMapItem;

  void Add(const MiniMapItem& item) { items_.push_back(&item); }
  void Remove(const MiniMapItem& item);

  std::vector<const MiniMapItem*> items_;
};

}  // namespace kit
