#pragma once
// The horses of one run.

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Engine;
}

namespace kit {

class HorseController;

/// Every active horse, so that a mount goes to the nearest one. Main thread only.
class HorseStable {
 public:
  /// The stable of `engine`, made on first use.
  static HorseStable& Of(engine::Engine& engine);

  /// Active horses, in the order they became active.
  const std::vector<HorseController*>& Horses() const { return horses_; }
  /// The horse without rider nearest to `place` on the ground within `reach`, or null.
  HorseController* NearestFree(engine::Vector3 place, float reach) const;

 private:
  friend class HorseController;

  void Add(HorseController& horse) { horses_.push_back(&horse); }
  void Remove(HorseController& horse);

  std::vector<HorseController*> horses_;
};

}  // namespace kit
