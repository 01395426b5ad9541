#pragma once
// The keyboard, turned into the game's keys and its virtual movement stick.

#include <SDL_events.h>

#include <array>
#include <cstdint>
#include <optional>

#include "engine/device/Key.h"

namespace engine {
class Device;
class InputAxes;
}  // namespace engine

namespace app {

/// WASD and the arrow keys hold the axes "Horizontal" and "Vertical" (-1 to 1) for as long as they are
/// down; every key the engine knows is also pressed on the device, Escape as both Escape and Back.
class DesktopKeyboard {
 public:
  DesktopKeyboard(engine::Device& device, engine::InputAxes& axes) : device_(device), axes_(axes) {}

  /// Takes a key going down or up. While `typing` (a text field has the keyboard) presses are the
  /// field's; releases always count, so a movement key let go while typing does not stick.
  void Handle(const SDL_KeyboardEvent& event, bool typing);
  /// Lets go of every movement key, as when the window loses the keyboard.
  void ReleaseAll();

  /// The engine's key for an SDL key code; nullopt for a key the engine does not know.
  static std::optional<engine::Key> KeyFor(SDL_Keycode code);

 private:
  void Hold(std::size_t direction, std::uint8_t source, bool down);
  void Publish();

  engine::Device& device_;
  engine::InputAxes& axes_;
  // Per direction (left, right, down, up), a bit for each key holding it: letter and arrow may both be down.
  std::array<std::uint8_t, 4> held_{};
  float horizontal_ = 0.0f;  // what the axes were last set to, so idle frames write nothing
  float vertical_ = 0.0f;
};

}  // namespace app
