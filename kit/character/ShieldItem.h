#pragma once
// A shield carried in the other hand.

#include "kit/character/Item.h"

namespace kit {

/// Stops `frontDefense` of every blow from the front, and `blockDefense` while its bearer blocks.
class ShieldItem : public Item {
  ENGINE_CLASS(ShieldItem)

  float frontDefense = 0.3f;
  float blockDefense = 0.8f;

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace kit
