/*
 * Reads colours from hex text and tints one colour by another, channel by channel.
 */
#include "engine/ui/Colour.h"

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  // Adding 127 rounds to nearest: 10 * 20 gives 327 / 255 = 1, where plain division gives 0. A
  // factor of 255 leaves the other unchanged.
  return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

}  // namespace

std::optional<Colour> Colour::Parse(std::string_view text) {
  // Checking the length first keeps text[0] valid for empty input and guarantees complete digit
  // pairs below.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha stays 255 when only six digits are given.
  std::uint8_t channels[4] = {255, 255, 255, 255};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[c] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

Colour Colour::Times(Colour other) const {
  return {Multiply(r, other.r), Multiply(g, other.g), Multiply(b, other.b), Multiply(a, other.a)};
}

}  // namespace engine
