/*
 * Turns a failure count into a capped, doubling wait.
 */
#include "game/ads/BackOff.h"

#include <algorithm>

namespace game {

float BackOffSeconds(std::int32_t failures) {
  constexpr std::int32_t kLongest = 6;
  // Clamping first keeps the shift between 0 and 6.
  const std::int32_t exponent = failures < 0 ? kLongest : std::min(kLongest, failures);
  return static_cast<float>(1 << exponent);
}

}  // namespace game
