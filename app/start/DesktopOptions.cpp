#include "app/start/DesktopOptions.h"

#include <charconv>

namespace app {

namespace {

// A whole decimal number in range, with nothing before or after it (no sign, no spaces).
std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < DesktopOptions::kMinimumSize || value > DesktopOptions::kMaximumSize) return std::nullopt;
  return value;
}

}  // namespace

bool DesktopOptions::ParseWindowSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  const std::optional<int> w = ParseSide(text.substr(0, x));
  const std::optional<int> h = ParseSide(text.substr(x + 1));
  if (!w || !h) return false;
  width = *w;
  height = *h;
  return true;
}

}  // namespace app
