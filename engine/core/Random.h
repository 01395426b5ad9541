#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The game's one source of randomness, so a seed replays a whole session. The generator
/// (xoshiro256**, seeded through splitmix64) and the mappings onto ranges are our own integer
/// code rather than <random> distributions, whose output differs between standard libraries.
class Random {
 public:
  /// Starts the sequence that `seed` selects.
  explicit Random(std::uint64_t seed);

  /// Restarts at the beginning of the sequence that `seed` selects.
  void Seed(std::uint64_t seed);

  /// Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  /// Uniform between the bounds, both included, in either order.
  float Range(float minInclusive, float maxInclusive);
  /// Uniform in [0, 1], both ends included.
  float Value();

 private:
  std::uint64_t Next();

  std::array<std::uint64_t, 4> state{};
};

}  // namespace engine
