#include "kit/touch/TouchButton.h"

#include <array>

namespace kit {

namespace {

constexpr std::array<std::string_view, kTouchButtonCount> kNames = {"attack", "block",    "shoot", "action",
                                                                    "mount",  "dismount", "jump"};

}  // namespace

std::string_view TouchButtonName(TouchButton button) {
  const auto index = static_cast<std::size_t>(button);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<TouchButton> TouchButtonFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<TouchButton>(i);
  }
  return std::nullopt;
}

std::string_view TouchButtonNames() { return "attack|block|shoot|action|mount|dismount|jump"; }

}  // namespace kit
