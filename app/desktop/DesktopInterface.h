#pragma once
// The interface of the running scenes in the window: every widget drawn at its rectangle, and the
// mouse as the phone's touch.

#include <imgui.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiView.h"

namespace engine {
class Component;
class SceneManager;
}  // namespace engine

namespace app {

class DesktopFonts;
class DesktopSprites;

/// Lays the interface out for the window each frame, turns presses, drags and releases into the
/// gestures of the widget under them (a tap on release over the control pressed, a slider following
/// the pointer, a text field taking the keyboard), and draws it.
class DesktopInterface {
 public:
  /// What the mouse did, in window points.
  struct Pointer {
    enum class Kind { Down, Move, Up };
    Kind kind;
    ImVec2 at;
  };

  DesktopInterface(DesktopSprites& sprites, const DesktopFonts& fonts) : sprites_(sprites), fonts_(fonts) {}

  /// Lays out the running scenes for a window of `size` points, then does what the pointer did since
  /// the last call and what was typed into the focused field, in order. Call between engine steps.
  void Update(const engine::SceneManager& scenes, ImVec2 size, const std::vector<Pointer>& pointer);
  /// Draws the widgets onto `draw`, then the editor of the focused text field. Inside an ImGui frame,
  /// after Update.
  void Draw(ImDrawList& draw);
  /// True when a widget lies under `at` (window points): the interface, not the world, has the mouse.
  bool Covers(ImVec2 at) const;
  /// Told of each widget the player worked, once the gesture is done (a recording listens).
  std::function<void(const engine::Component& widget)> onInput;

  /// The canvas of the last Update.
  const engine::UiCanvas& Canvas() const { return canvas_; }

 private:
  // A component that may be gone by the next frame.
  struct Held {
    engine::Component* widget = nullptr;
    std::weak_ptr<const void> alive;
    engine::Component* Get() const { return alive.expired() ? nullptr : widget; }
    void Set(engine::Component* to);
  };

  void Collect();
  void Handle(const Pointer& pointer);
  void Unfocus();
  engine::UiPoint ToCanvas(ImVec2 at) const { return {at.x / canvas_.scale, at.y / canvas_.scale}; }
  void DrawEditor();

  DesktopSprites& sprites_;
  const DesktopFonts& fonts_;
  const engine::SceneManager* scenes_ = nullptr;
  engine::UiCanvas canvas_;
  engine::UiView view_;
  Held pressed_;              // the control the pointer went down on
  bool pressedOver_ = false;  // and the pointer is over it still
  Held focused_;              // the text field with the keyboard
  bool focusRequested_ = false;
  std::string editing_;             // the focused field's text as the editor holds it
  std::vector<std::string> typed_;  // texts the editor produced, for the next Update
};

}  // namespace app
