#pragma once
// How "Energy" refills with the time passed since "LastChestOpen".

#include <cstdint>
#include <optional>

namespace game {

/// The value of a full bar; a full bar waits.
inline constexpr std::int32_t FullEnergy = 10;

/// "Energy" after `hours` whole hours since the stored moment: full after 11 hours or more, that many
/// points more (wrapping) after 1 to 10 hours; nullopt below one hour (a clock set back included),
/// when neither the energy nor the stored moment changes.
std::optional<std::int32_t> EnergyAfterHours(std::int32_t energy, std::int64_t hours);

/// True when one more point is due in a fixed step: more than `secondsToWait` seconds have passed
/// since the stored moment (`elapsedTicks` ago).
bool EnergyPointDue(std::int64_t elapsedTicks, std::int32_t secondsToWait);

}  // namespace game
