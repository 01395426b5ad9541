/*
 * Checks that 32-bit signed addition, subtraction, multiplication and increment wrap modulo 2^32
 * instead of overflowing. Two cases are settled at compile time, and a table of operands and
 * expected results covers the rest at run time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Wrapping.h"

namespace engine {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Usable in constant expressions, which also proves no overflow happens on the way.
static_assert(WrappingIncrement(kMax) == kMin);
// The true product is 2^31, one more than the largest value, so it wraps round to the smallest.
static_assert(WrappingMul(kMin, -1) == kMin);

TEST(WrappingTest, WrapsAtTheLimits) {
  struct Case {
    const char* operation;
    std::int32_t (*apply)(std::int32_t, std::int32_t);
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
  };
  // Lambdas without captures convert to the plain function pointer in Case, which lets one table
  // hold all four operations.
  const auto add = [](std::int32_t a, std::int32_t b) { return WrappingAdd(a, b); };
  const auto sub = [](std::int32_t a, std::int32_t b) { return WrappingSub(a, b); };
  const auto mul = [](std::int32_t a, std::int32_t b) { return WrappingMul(a, b); };
  // Takes a second operand only to fit the shared signature, and ignores it.
  const auto increment = [](std::int32_t a, std::int32_t) { return WrappingIncrement(a); };
  // Expected values are the true result reduced modulo 2^32 into the signed range: 46341 * 46341
  // is 2147488281, and subtracting 4294967296 gives -2147479015.
  const std::vector<Case> cases{
      {"add", add, 2, 3, 5},
      {"add", add, -7, 3, -4},
      {"add", add, kMax, 1, kMin},
      {"add", add, kMin, -1, kMax},
      {"add", add, kMax, kMax, -2},
      {"add", add, kMin, kMin, 0},
      {"sub", sub, 5, 7, -2},
      {"sub", sub, kMin, 1, kMax},
      {"sub", sub, kMax, -1, kMin},
      {"sub", sub, 0, kMin, kMin},
      {"sub", sub, -1, kMax, kMin},
      {"mul", mul, -3, 4, -12},
      {"mul", mul, kMax, 2, -2},
      {"mul", mul, kMin, -1, kMin},
      {"mul", mul, 65536, 65536, 0},
      {"mul", mul, 46341, 46341, -2147479015},
      {"mul", mul, kMax, kMax, 1},
      {"mul", mul, kMin, kMin, 0},
      {"increment", increment, -1, 0, 0},
      {"increment", increment, kMax, 0, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.apply(c.a, c.b), c.expected) << c.operation << "(" << c.a << ", " << c.b << ")";
  }
}

}  // namespace
}  // namespace engine
