#pragma once
// The energy timer: keeps the profile's energy keys up to date across the run.

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace game {

/// Refills "Energy" from the time passed since "LastChestOpen". One instance lives across scene
/// loads; a later one removes its own object. Energy gates nothing in the game.
class EnergyBar : public engine::Component {
  ENGINE_CLASS(EnergyBar)

  /// The live timer, or null.
  // Static by design: the one timer that survives loads is reached without an object to ask.
  static EnergyBar* instance;

  std::int32_t secondsToWait = 5;  // seconds between single points while "Energy" is not 10

  /// The stored moment as ticks; nullopt when "LastChestOpen" holds no valid tick count.
  static std::optional<std::int64_t> StoredMoment();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

 private:
  void StoreNow();
};

}  // namespace game
