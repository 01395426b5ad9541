#pragma once
// The item list of a kind of character: the items its item manager equips by position.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/DataAsset.h"

namespace kit {

class Item;

/// Items by entry number (their position). Every entry is an item.
class ItemList : public engine::DataAsset {
  ENGINE_CLASS(ItemList)

  std::vector<const Item*> items;

  /// The item at `entry`, or null when the entry is outside the list.
  const Item* At(std::int32_t entry) const;
  /// Number of entries.
  std::int32_t Count() const { return static_cast<std::int32_t>(items.size()); }

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace kit
