#pragma once
// The interface of the running scenes as the player sees it: where every shown widget is, the order
// they are drawn in, and which control a press reaches. A front end collects it every frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Component;
class SceneManager;
class SceneObject;
struct WidgetKind;

/// The shown widgets of the running scenes with their rectangles.
class UiView {
 public:
  struct Item {
    Component* widget;
    const WidgetKind* kind;
    UiRect rect;  // on the canvas given to Collect
  };

  /// Gathers every shown widget of the active scene and then of the objects that survive scene
  /// loads, back to front: objects in tree order (parents first, siblings by layout order), the
  /// components of one object in their order.
  void Collect(const SceneManager& scenes, const UiRect& canvas);
  /// The widgets gathered by the last Collect, back to front.
  const std::vector<Item>& Items() const { return items_; }
  /// The item of `widget`, or null when it was not gathered.
  const Item* Find(const Component& widget) const;

  /// The control that a press at `point` reaches: the front-most widget under the point takes the
  /// press, and it goes to the nearest control on that widget's object or above it (a button's label
  /// or picture presses the button). Null when nothing is under the point, when no control is above
  /// what is, or when that control is locked: what lies behind is covered and gets nothing.
  Component* ControlAt(UiPoint point) const;

  /// Paints every item in order; `look` says how the front end sees each widget.
  void Paint(UiPainter& painter, const std::function<WidgetLook(const Component&)>& look) const;

  /// What is wrong with the layout of the running scenes at the reference resolution: every object
  /// with a layout, shown or not, must lie inside the screen, and no two controls that the player
  /// can reach now may overlap within one screen (one child of a root). One message each.
  static std::vector<std::string> LayoutFaults(const SceneManager& scenes);

 private:
  void CollectLevel(const std::vector<std::unique_ptr<SceneObject>>& level, const UiRect& parent);
  void CollectObject(SceneObject& object, const UiRect& parent);

  std::vector<Item> items_;
};

}  // namespace engine
