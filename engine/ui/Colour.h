#pragma once
// Colours of the interface as scene files write them: "#RRGGBB" or "#RRGGBBAA".

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// An 8-bit RGBA colour.
struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(const Colour&, const Colour&) = default;

  /// The colour of "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); nullopt for anything else.
  static std::optional<Colour> Parse(std::string_view text);
  /// The colour of `text`, or white when it is no colour (content checks report that case).
  static Colour Or(std::string_view text) { return Parse(text).value_or(Colour{}); }
  /// This colour with every channel multiplied by `other`'s (as 0..1).
  Colour Times(Colour other) const;
};

}  // namespace engine
