/*
 * Flattens the scene tree into a list of shown widgets with their rectangles, in drawing order,
 * and answers from that list. Collect must run first, and again after the scenes change, because
 * the items hold plain pointers to components. Paint walks the list forwards and ControlAt
 * backwards, so the widget drawn last is the first to be hit. LayoutFaults builds a view of its
 * own at the reference resolution to find controls that cover each other.
 */
#include "engine/ui/UiView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/WidgetKind.h"

namespace engine {

namespace {

// Layouts are checked to half a unit: rectangles computed from fractions need not land exactly.
constexpr float kSlack = 0.5f;

// The first control on `object` that the player sees, or null.
Component* ControlOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    const WidgetKind* kind = WidgetKind::Of(*component);
    // Hidden controls are passed over, so a later shown one on the same object can be found.
    if (kind != nullptr && kind->IsControl() && kind->Shown(*component)) return component.get();
  }
  return nullptr;
}

// The object below a root that holds `object`: its screen.
const SceneObject& ScreenOf(const SceneObject& object) {
  // Stops one level below the root: a grandchild yields the root's child above it, while a root or
  // its direct child yields itself.
  const SceneObject* screen = &object;
  while (screen->Parent() != nullptr && screen->Parent()->Parent() != nullptr) screen = screen->Parent();
  return *screen;
}

std::string Shown(const UiRect& rect) {
  char text[96];
  std::snprintf(text, sizeof text, "(%g, %g, %g x %g)", static_cast<double>(rect.x),
                static_cast<double>(rect.y), static_cast<double>(rect.width),
                static_cast<double>(rect.height));
  return text;
}

void CheckInside(const SceneObject& object, const UiRect& screen, std::vector<std::string>& faults) {
  // An object without a layout only repeats its parent's rectangle, so reporting it would repeat
  // the parent's fault. Its children are still checked.
  if (object.GetComponent<RectLayout>() != nullptr) {
    const UiRect rect = RectLayout::RectOf(object, screen);
    if (!rect.Inside(screen, kSlack))
      faults.push_back(object.Path() + " lies outside the screen " + Shown(rect));
  }
  for (const auto& child : object.Children()) CheckInside(*child, screen, faults);
}

}  // namespace

void UiView::Collect(const SceneManager& scenes, const UiRect& canvas) {
  items_.clear();
  // The persistent scene comes second, so its widgets draw over the active scene's and are hit
  // first.
  for (const Scene* scene : {&scenes.Active(), &scenes.Persistent()}) CollectLevel(scene->Roots(), canvas);
}

void UiView::CollectLevel(const std::vector<std::unique_ptr<SceneObject>>& level, const UiRect& parent) {
  std::vector<SceneObject*> ordered;
  ordered.reserve(level.size());
  for (const auto& object : level) ordered.push_back(object.get());
  // The sort must be stable: siblings with equal order keep their order in the scene.
  std::stable_sort(ordered.begin(), ordered.end(), [](const SceneObject* a, const SceneObject* b) {
    return RectLayout::OrderOf(*a) < RectLayout::OrderOf(*b);
  });
  for (SceneObject* object : ordered) CollectObject(*object, parent);
}

void UiView::CollectObject(SceneObject& object, const UiRect& parent) {
  // Leaving here skips the whole subtree, since the children are reached only through the last
  // line.
  if (!object.ActiveInHierarchy()) return;
  const RectLayout* layout = object.GetComponent<RectLayout>();
  const UiRect rect = layout != nullptr ? layout->Place(parent) : parent;
  for (const auto& component : object.Components()) {
    const WidgetKind* kind = WidgetKind::Of(*component);
    if (kind != nullptr && kind->Shown(*component)) items_.push_back({component.get(), kind, rect});
  }
  // Children follow their parent's own widgets and so draw on top of them. They are placed in this
  // object's rectangle, which saves climbing the parents again for each one.
  CollectLevel(object.Children(), rect);
}

const UiView::Item* UiView::Find(const Component& widget) const {
  // The returned pointer leads into items_, so the next Collect invalidates it.
  const auto it =
      std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.widget == &widget; });
  return it == items_.end() ? nullptr : &*it;
}

Component* UiView::ControlAt(UiPoint point) const {
  // Only the topmost widget under the point counts. If neither its object nor an ancestor has a
  // control, the answer is null, even when a control lies beneath it.
  const auto hit = std::find_if(items_.rbegin(), items_.rend(),
                                [&](const Item& item) { return item.rect.Contains(point); });
  if (hit == items_.rend()) return nullptr;
  // Climbing the parents lets a label or picture inside a control count as part of it.
  for (const SceneObject* object = &hit->widget->Object(); object != nullptr; object = object->Parent()) {
    Component* control = ControlOn(*object);
    if (control == nullptr) continue;
    // The nearest control decides alone: when it cannot be reached, the press does not pass on to
    // one further up.
    return WidgetKind::Of(*control)->ReachOf(*control) == Reach::Reachable ? control : nullptr;
  }
  return nullptr;
}

void UiView::Paint(UiPainter& painter, const std::function<WidgetLook(const Component&)>& look) const {
  for (const Item& item : items_) {
    // A kind may have no paint function; its items stay in the list but draw nothing.
    if (item.kind->paint != nullptr) item.kind->paint(*item.widget, item.rect, look(*item.widget), painter);
  }
}

std::vector<std::string> UiView::LayoutFaults(const SceneManager& scenes) {
  const UiRect screen = UiCanvas::Reference().rect;
  std::vector<std::string> faults;
  for (const Scene* scene : {&scenes.Active(), &scenes.Persistent()}) {
    // This walk takes in inactive objects too, whereas the overlap check below sees only what
    // Collect gathers.
    for (const auto& root : scene->Roots()) CheckInside(*root, screen, faults);
  }
  UiView view;
  view.Collect(scenes, screen);
  std::vector<const Item*> controls;
  for (const Item& item : view.Items()) {
    if (item.kind->IsControl() && item.kind->ReachOf(*item.widget) == Reach::Reachable)
      controls.push_back(&item);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a control with itself.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const SceneObject& a = controls[i]->widget->Object();
      const SceneObject& b = controls[j]->widget->Object();
      // Controls on different screens are not compared. Each rectangle is shrunk by half a unit
      // per side first, so neighbours that overlap by up to one unit through rounding are not
      // reported.
      if (&ScreenOf(a) != &ScreenOf(b) ||
          !controls[i]->rect.Inset(kSlack).Overlaps(controls[j]->rect.Inset(kSlack)))
        continue;
      faults.push_back(a.Path() + " " + Shown(controls[i]->rect) + " overlaps " + b.Path() + " " +
                       Shown(controls[j]->rect));
    }
  }
  return faults;
}

}  // namespace engine
