#include "engine/ui/WidgetKind.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

template <class W>
const W& As(const Component& widget) {
  return static_cast<const W&>(widget);
}

template <class W>
W& As(Component& widget) {
  return static_cast<W&>(widget);
}

template <class W>
bool NotInteractable(const Component& widget) {
  return !As<W>(widget).interactable;
}

using Shape = WidgetKind::Shape;

// The one list of widget kinds. A class that derives from another widget class comes before it.
const std::array<WidgetKind, 6> kKinds{{
    {.cls = &Text::StaticClass,
     .shape = Shape::Text,
     .state = [](const Component& w) { return Value(As<Text>(w).text); }},
    {.cls = &TextInput::StaticClass,
     .shape = Shape::Text,
     .state = [](const Component& w) { return Value(As<TextInput>(w).Text()); },
     .locked = &NotInteractable<TextInput>,
     .type = [](Component& w, std::string text) { As<TextInput>(w).SetText(std::move(text)); }},
    {.cls = &Toggle::StaticClass,
     .shape = Shape::Word,
     .onWord = "on",
     .offWord = "off",
     .state = [](const Component& w) { return Value(As<Toggle>(w).IsOn()); },
     .locked = &NotInteractable<Toggle>,
     .toggle = [](Component& w, bool on) { As<Toggle>(w).SetIsOn(on); }},
    {.cls = &Slider::StaticClass,
     .shape = Shape::Number,
     .state = [](const Component& w) { return Value(As<Slider>(w).Value()); },
     .locked = &NotInteractable<Slider>,
     .slide = [](Component& w, float value) { As<Slider>(w).SetValue(value); }},
    {.cls = &Image::StaticClass,
     .shape = Shape::Number,
     .state = [](const Component& w) { return Value(As<Image>(w).FillAmount()); },
     .hidden = [](const Component& w) { return !As<Image>(w).visible; }},
    {.cls = &Button::StaticClass,
     .shape = Shape::Word,
     .onWord = "interactable",
     .offWord = "locked",
     .state = [](const Component& w) { return Value(As<Button>(w).interactable); },
     .locked = &NotInteractable<Button>,
     .tap = [](Component& w) { As<Button>(w).Click(); }},
}};

template <class Pick>
std::string JoinNames(Pick pick) {
  std::string names;
  for (const WidgetKind& kind : kKinds) {
    if (pick(kind)) names += (names.empty() ? "" : " or ") + kind.cls().Name();
  }
  return names;
}

}  // namespace

std::span<const WidgetKind> WidgetKind::All() { return kKinds; }

const WidgetKind* WidgetKind::Of(const ClassInfo& cls) {
  for (const WidgetKind& kind : kKinds) {
    if (cls.IsA(kind.cls())) return &kind;
  }
  return nullptr;
}

const WidgetKind* WidgetKind::Of(const Component& component) { return Of(component.GetClass()); }

Component* WidgetKind::Taking(const SceneObject& object, Gesture gesture) {
  for (const WidgetKind& kind : kKinds) {
    if (!kind.Takes(gesture)) continue;
    if (Component* found = object.GetComponent(kind.cls())) return found;
  }
  return nullptr;
}

std::string WidgetKind::NamesTaking(Gesture gesture) {
  return JoinNames([gesture](const WidgetKind& kind) { return kind.Takes(gesture); });
}

std::string WidgetKind::NamesShaped(Shape shape) {
  return JoinNames([shape](const WidgetKind& kind) { return kind.shape == shape; });
}

bool WidgetKind::Takes(Gesture gesture) const {
  switch (gesture) {
    case Gesture::Tap:
      return tap != nullptr;
    case Gesture::Toggle:
      return toggle != nullptr;
    case Gesture::Slide:
      return slide != nullptr;
    case Gesture::Type:
      return type != nullptr;
  }
  return false;
}

Reach WidgetKind::ReachOf(const Component& widget) const {
  if (!widget.Object().ActiveInHierarchy()) return Reach::Inactive;
  if (!widget.Enabled()) return Reach::Disabled;
  if (hidden != nullptr && hidden(widget)) return Reach::Hidden;
  if (locked != nullptr && locked(widget)) return Reach::Locked;
  return Reach::Reachable;
}

bool WidgetKind::Shown(const Component& widget) const {
  const Reach reach = ReachOf(widget);
  return reach == Reach::Reachable || reach == Reach::Locked;
}

}  // namespace engine
