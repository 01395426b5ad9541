#pragma once
// The interface of the running scenes, drawn with ImGui widgets.

#include <functional>
#include <vector>

#include "app/desktop/DesktopScreens.h"

namespace engine {
class Button;
class Component;
class Image;
class SceneObject;
class Slider;
class Text;
class TextInput;
class Toggle;
}  // namespace engine

namespace app {

class DesktopFonts;

/// Shows each screen as a window of its widgets in tree order: texts, images (a bar for a fill), buttons,
/// toggles, sliders and text fields. Inside an ImGui frame only.
class DesktopWidgetPanel {
 public:
  explicit DesktopWidgetPanel(const DesktopFonts& fonts) : fonts_(fonts) {}

  /// Draws the screens stacked down the middle of the display. What the player does is queued, not
  /// done: a click may change the very objects being walked.
  void Draw(const std::vector<DesktopScreens::Screen>& screens);
  /// Does what the player did in the last Draw, in order, to widgets that are still live. Call
  /// between Draw and the next engine step, when the widgets drawn still exist.
  void ApplyInput();

  /// Told of each widget the player worked, once the action is done (a recording listens).
  std::function<void(const engine::Component& widget)> onInput;

 private:
  void DrawObject(engine::SceneObject& object, bool alone);
  void DrawText(const engine::Text& text);
  void DrawImage(const engine::Image& image);
  void DrawButton(engine::Button& button);
  void DrawToggle(engine::Toggle& toggle);
  void DrawSlider(engine::Slider& slider);
  void DrawTextInput(engine::TextInput& input);
  // The caption of a control on `object`: its label's text, else the object's name.
  const char* Caption(const engine::SceneObject& object, const engine::Text** label);
  void Queue(engine::Component& widget, std::function<void()> action);

  const DesktopFonts& fonts_;
  std::vector<const engine::Text*> labels_;  // texts shown this frame as a control's caption
  std::vector<std::function<void()>> input_;
};

}  // namespace app
