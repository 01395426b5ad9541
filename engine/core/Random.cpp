#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t value, int bits) {
  return (value << bits) | (value >> (64 - bits));
}

// splitmix64 spreads any seed, even 0 or 1, over the whole state; it never yields four zero words
// in a row, which is the one state xoshiro cannot leave.
std::uint64_t SplitMix64(std::uint64_t& counter) {
  counter += 0x9E3779B97F4A7C15u;
  std::uint64_t mixed = counter;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  return mixed ^ (mixed >> 31);
}

// [0, 1] from the top 24 bits of a draw: as many as a float carries, and dividing by 2^24 - 1
// rather than 2^24 makes 1 reachable.
double UnitFromBits(std::uint64_t bits) {
  constexpr int kUnitBits = 24;
  constexpr auto kSteps = static_cast<double>((std::uint64_t{1} << kUnitBits) - 1);
  return static_cast<double>(bits >> (64 - kUnitBits)) / kSteps;
}

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
  for (std::uint64_t& word : state) {
    word = SplitMix64(seed);
  }
}

std::uint64_t Random::Next() {
  const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
  const std::uint64_t shifted = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= shifted;
  state[3] = RotateLeft(state[3], 45);
  return result;
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // Lemire's multiply-and-shift: the high half of draw * span is the result, and draws whose
  // low half falls below 2^32 mod span are redrawn, so every result is hit by as many draws.
  const std::uint32_t span =
      static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
  std::uint64_t product = (Next() >> 32) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const auto threshold = static_cast<std::uint32_t>(((std::uint64_t{1} << 32) - span) % span);
    while (low < threshold) {
      product = (Next() >> 32) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  const auto offset = static_cast<std::uint32_t>(product >> 32);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(minInclusive) + offset);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float low = std::min(minInclusive, maxInclusive);
  const float high = std::max(minInclusive, maxInclusive);
  // Double keeps high - low finite for any pair of floats; the clamp absorbs the last rounding.
  const double value = low + (static_cast<double>(high) - low) * UnitFromBits(Next());
  return std::clamp(static_cast<float>(value), low, high);
}

float Random::Value() { return static_cast<float>(UnitFromBits(Next())); }

}  // namespace engine
