#pragma once

#include <cstdint>

// Money and counters are 32-bit signed values that wrap around in two's complement when a total
// runs past a limit, rather than saturating or trapping. Signed overflow is undefined in C++,
// so the arithmetic happens in unsigned, where wrapping is defined, and converts back, which
// C++20 defines as modulo 2^32.
namespace engine {

/// a + b, wrapping: INT32_MAX + 1 == INT32_MIN.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// a - b, wrapping: INT32_MIN - 1 == INT32_MAX.
constexpr std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// a * b, wrapping to the low 32 bits of the product.
constexpr std::int32_t WrappingMul(std::int32_t a, std::int32_t b) {
  /// Widened first: were int wider than 32 bits, uint32_t operands would promote to signed int
  /// and the product could overflow it.
  const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(a)} * static_cast<std::uint32_t>(b);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(product));
}

/// value + 1, wrapping: INT32_MAX becomes INT32_MIN.
constexpr std::int32_t WrappingIncrement(std::int32_t value) { return WrappingAdd(value, 1); }

}  // namespace engine
