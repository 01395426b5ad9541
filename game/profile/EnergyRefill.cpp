/*
 * Holds the refill arithmetic apart from clock and profile, so results depend on the arguments
 * alone.
 */
#include "game/profile/EnergyRefill.h"

#include "engine/core/Wrapping.h"
#include "engine/device/LocalTime.h"

namespace game {

std::optional<std::int32_t> EnergyAfterHours(std::int32_t energy, std::int64_t hours) {
  if (hours >= 11) return FullEnergy;
  if (hours >= 1) return engine::WrappingAdd(energy, static_cast<std::int32_t>(hours));
  return std::nullopt;
}

bool EnergyPointDue(std::int64_t elapsedTicks, std::int32_t secondsToWait) {
  // Multiplies in 64 bits; exactly `secondsToWait` seconds is not yet due.
  return elapsedTicks > static_cast<std::int64_t>(secondsToWait) * engine::kTicksPerSecond;
}

}  // namespace game
