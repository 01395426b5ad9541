#pragma once
// The virtual buttons of the touch controls.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

/// A button of the on-screen controls. Keep Jump last: kTouchButtonCount follows from it.
enum class TouchButton { Attack, Block, Shoot, Action, Mount, Dismount, Jump };

/// How many virtual buttons there are.
inline constexpr std::size_t kTouchButtonCount = static_cast<std::size_t>(TouchButton::Jump) + 1;

/// The button's name as scripts and content spell it ("attack", "dismount").
std::string_view TouchButtonName(TouchButton button);
/// The button called `name` (exact, lower case); nullopt for an unknown name.
std::optional<TouchButton> TouchButtonFromName(std::string_view name);
/// Every name, separated by '|', for usage lines and messages.
std::string TouchButtonNames();

}  // namespace kit
