#pragma once
// How the running scenes' interface falls into screens, each shown in a window of its own.

#include <string>
#include <vector>

namespace engine {
class Component;
class SceneManager;
class SceneObject;
class Text;
}  // namespace engine

namespace app {

/// Scenes are data, so screens are found by shape: every active child of a root named "Canvas" that
/// holds widgets only below itself is a panel (a screen); the Canvas's children that carry widgets
/// themselves (a title, a background) share one screen named after the Canvas; any other active
/// root holding widgets is a screen too. All in tree order, the active scene before the persistent one.
class DesktopScreens {
 public:
  DesktopScreens() = delete;

  /// An object of a screen, drawn with its active subtree unless `alone`.
  struct Part {
    engine::SceneObject* object;
    bool alone;
  };
  /// One screen: a title, an id that stays put across frames and scene loads, and its parts.
  struct Screen {
    std::string title;
    std::string id;
    std::vector<Part> parts;
  };

  /// The screens that show something now.
  static std::vector<Screen> Collect(const engine::SceneManager& scenes);

  /// True for a widget the player can see, as its kind describes it (engine/ui/WidgetKind).
  static bool IsShownWidget(const engine::Component& component);
  /// True when `object` is active and carries a shown widget itself.
  static bool CarriesWidgets(const engine::SceneObject& object);
  /// True when `object` or any object below it carries a shown widget.
  static bool HoldsWidgets(const engine::SceneObject& object);
  /// True for a root whose children are the interface's screens.
  static bool IsCanvas(const engine::SceneObject& root);
  /// The text that names a control on `object`: its own shown Text, else the first one below it in
  /// tree order; null when there is none.
  static const engine::Text* LabelOf(const engine::SceneObject& object);
};

}  // namespace app
