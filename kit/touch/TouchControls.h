#pragma once
// The touch controls' state for one run: which virtual buttons are down, and the virtual axes.
//
// The window, scripts and on-screen buttons act on it between frames; the game reads it during
// frames. A button pressed between two frames is down from the next frame on: Down() is true in
// that frame only, Held() while it stays down, and Up() in the frame in which it came back up. A
// press is a tap (down for one frame); a hold lasts a number of real seconds or until released.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "kit/touch/TouchButton.h"

namespace engine {
class Engine;
}

namespace kit {

class VirtualButton;

/// The engine's touch controls, advanced at the start of every frame. Main thread only.
class TouchControls {
 public:
  TouchControls() = default;
  TouchControls(const TouchControls&) = delete;
  TouchControls& operator=(const TouchControls&) = delete;

  /// The controls of `engine`, made on first use.
  static TouchControls& Of(engine::Engine& engine);

  // --- The player's fingers (window, scripts, on-screen buttons)

  /// Taps `button`: down in the next frame, up in the one after. False, doing nothing, when the
  /// screen shows views of that button and every one of them is hidden.
  bool Press(TouchButton button);
  /// Holds `button` down from the next frame for `seconds` of real time (at least one frame), or
  /// until Release; the same refusal as Press.
  bool Hold(TouchButton button, double seconds);
  /// Lets go of `button`: up in the next frame. A press not seen by a frame yet still lasts one.
  void Release(TouchButton button);
  /// Lets go of every button.
  void ReleaseAll();

  // --- The game

  /// True in the frame in which `button` went down.
  bool Down(TouchButton button) const { return State(button).down; }
  /// True while `button` is down.
  bool Held(TouchButton button) const { return State(button).held; }
  /// True in the frame in which `button` came up.
  bool Up(TouchButton button) const { return State(button).up; }
  /// The virtual axis `name` ("Horizontal", "Vertical", "Mouse X", "Mouse Y"), -1 to 1.
  float Axis(std::string_view name) const;

  // --- What the screen shows

  /// True when the player can reach `button`: no view of it exists in the running scenes, or one
  /// is shown.
  bool Reachable(TouchButton button) const;
  /// A view became shown or hidden (VirtualButton's enable and disable): the views shown are kept
  /// at hand, so that a press on a shown button needs no look through the scenes.
  void ViewShown(const VirtualButton& view);
  void ViewHidden(const VirtualButton& view);

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool pressQueued = false;
    bool releaseQueued = false;
    double holdFor = 0.0;  // seconds the queued press holds
    double heldFor = 0.0;  // real seconds since it went down
    double holdLimit = 0.0;
  };

  const ButtonState& State(TouchButton button) const { return states_[static_cast<std::size_t>(button)]; }
  ButtonState& State(TouchButton button) { return states_[static_cast<std::size_t>(button)]; }
  void BeginFrame(double realSeconds);

  engine::Engine* engine_ = nullptr;
  engine::Subscription<> frame_;
  std::array<ButtonState, kTouchButtonCount> states_{};
  std::vector<const VirtualButton*> shownViews_;
};

}  // namespace kit
