#pragma once
// One entry of a character's item list: something it can hold in an equip area.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/DataAsset.h"

namespace kit {

/// Base of the items. Equipping one takes `equipSeconds` (its animation); it goes into equip area
/// `equipArea` unless the caller names another: 0 is the weapon hand, 1 the other hand.
class Item : public engine::DataAsset {
  ENGINE_CLASS(Item)

  std::string label;           // the name players read
  std::int32_t equipArea = 0;  // 0 or 1
  float equipSeconds = 0.6f;

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  /// Adds a problem when `value` is negative (or not a number).
  static void RequireNotNegative(std::vector<std::string>& problems, const char* field, float value);
  /// Adds a problem when `value` is outside 0..1.
  static void RequireFraction(std::vector<std::string>& problems, const char* field, float value);
};

}  // namespace kit
