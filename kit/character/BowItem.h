#pragma once
// A bow: drawn, then loosed; its arrows fly straight until they hit something or reach their range.

#include "kit/character/Item.h"

namespace kit {

/// Drawing takes `drawSeconds`; the arrow flies at `arrowSpeed` metres a second for at most
/// `range` metres and deals `damage` to a character of the other side it hits. The next draw can
/// start `recovery` seconds after the loosing.
class BowItem : public Item {
  ENGINE_CLASS(BowItem)

  float damage = 15.0f;
  float arrowSpeed = 30.0f;
  float range = 35.0f;
  float drawSeconds = 0.7f;
  float recovery = 0.4f;

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace kit
