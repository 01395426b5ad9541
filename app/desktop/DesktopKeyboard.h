#pragma once
// The keyboard and the mouse, turned into the game's keys, its virtual movement stick, the touch
// controls' buttons and the camera drag.

#include <SDL_events.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/device/Key.h"
#include "kit/touch/TouchButton.h"

namespace engine {
class Device;
class InputAxes;
}  // namespace engine

namespace kit {
class TouchControls;
}  // namespace kit

namespace app {

/// WASD and the arrow keys hold the axes "Horizontal" and "Vertical" (-1 to 1) for as long as they are
/// down; every key the engine knows is also pressed on the device, Escape as both Escape and Back.
/// With touch controls, keys hold their virtual buttons while down (J attack, K block, L shoot,
/// E action, F mount, G dismount, Space jump), the left mouse button holds attack, and a drag with
/// the right mouse button sets the axes "Mouse X" and "Mouse Y" as a drag on the screen would.
class DesktopKeyboard {
 public:
  DesktopKeyboard(engine::Device& device, engine::InputAxes& axes, kit::TouchControls* touch = nullptr)
      : device_(device), axes_(axes), touch_(touch) {}

  /// Takes a key going down or up. While `typing` (a text field has the keyboard) presses are the
  /// field's; releases always count, so a movement key let go while typing does not stick.
  void Handle(const SDL_KeyboardEvent& event, bool typing);
  /// Takes a mouse button going down or up; a press over the widgets (`overWidgets`) is theirs.
  void HandleMouseButton(const SDL_MouseButtonEvent& event, bool overWidgets);
  /// Takes mouse motion; it counts while the right button drags.
  void HandleMouseMotion(const SDL_MouseMotionEvent& event);
  /// Sets the drag axes from the motion since the last call; call once before each frame.
  void PublishDrag();
  /// Lets go of every movement key, button and drag, as when the window loses the keyboard.
  void ReleaseAll();

  /// The engine's key for an SDL key code; nullopt for a key the engine does not know.
  static std::optional<engine::Key> KeyFor(SDL_Keycode code);

  /// Told when a key or the mouse holds a touch button down (`down`) or lets it go (a recording listens).
  std::function<void(kit::TouchButton button, bool down)> onTouch;

 private:
  void Touch(kit::TouchButton button, bool down);
  void Hold(std::size_t direction, std::uint8_t source, bool down);
  void Publish();

  engine::Device& device_;
  engine::InputAxes& axes_;
  kit::TouchControls* touch_;
  std::bitset<kit::kTouchButtonCount> touchHeld_;  // the touch buttons held by a key or the mouse
  // Per direction (left, right, down, up), a bit for each key holding it: letter and arrow may both be down.
  std::array<std::uint8_t, 4> held_{};
  float horizontal_ = 0.0f;  // what the axes were last set to, so idle frames write nothing
  float vertical_ = 0.0f;
  bool dragging_ = false;
  int dragX_ = 0;  // pixels moved since the last PublishDrag
  int dragY_ = 0;
  float mouseX_ = 0.0f;  // what the drag axes were last set to
  float mouseY_ = 0.0f;
};

}  // namespace app
