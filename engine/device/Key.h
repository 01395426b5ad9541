#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// A key the game reacts to. Back is the phone's back key; the desktop reports Escape as both
/// Escape and Back, so menus only need to listen for Back.
enum class Key {
  Back,
  Escape,
  Space,
  Return,
  Tab,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Menu,  // Keep last: kKeyCount is derived from it.
};

/// How many keys there are; every Key converts to an index below this.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Menu) + 1;

/// The key's lower-case name ("escape", "a", "0", "f1", "page-up"); empty for a value outside the enum.
std::string_view KeyName(Key key);

/// The key called `name`, ignoring ASCII case; nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
