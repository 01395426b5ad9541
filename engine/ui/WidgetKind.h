#pragma once
// What each kind of widget is to the player: the state it shows, what the player's gestures do to
// it, whether the player can reach it now and how it looks. The headless runner and every front end
// go through these descriptions, so a new kind of widget is one entry in WidgetKind.cpp.

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ClassInfo;
class Component;
class SceneObject;

/// What the player can do to a widget.
enum class Gesture { Tap, Toggle, Slide, Type };

/// Whether the player can use a widget now; otherwise the first reason why not, in this order.
enum class Reach { Reachable, Inactive, Disabled, Hidden, Locked };

/// One kind of widget. The function pointers take components of the kind's class only.
struct WidgetKind {
  /// How the state reads: a text, a number, or one of two words.
  enum class Shape { Text, Number, Word };

  const ClassInfo& (*cls)() = nullptr;
  Shape shape = Shape::Text;
  std::string_view onWord = {};                // a Word state's word for true ("on", "interactable")
  std::string_view offWord = {};               // and for false
  Value (*state)(const Component&) = nullptr;  // a string, float or bool, as `shape` says
  bool (*hidden)(const Component&) = nullptr;  // kept but not drawn; null: never
  bool (*locked)(const Component&) = nullptr;  // shown but refusing the player; null: never
  void (*tap)(Component&) = nullptr;           // null where the kind takes no such gesture
  void (*toggle)(Component&, bool) = nullptr;
  void (*slide)(Component&, float) = nullptr;
  float (*slideAt)(const Component&, const UiRect&, UiPoint) = nullptr;  // the value under a pointer
  void (*type)(Component&, std::string) = nullptr;
  void (*paint)(const Component&, const UiRect&, const WidgetLook&, UiPainter&) = nullptr;  // its looks

  /// Every kind, in the order lookups try them.
  static std::span<const WidgetKind> All();
  /// The kind of components of `cls` (a subclass counts as its widget base), or null.
  static const WidgetKind* Of(const ClassInfo& cls);
  /// The kind of `component`, or null for a component that is no widget.
  static const WidgetKind* Of(const Component& component);
  /// The first component of `object` that takes `gesture`, trying the kinds in order; or null.
  static Component* Taking(const SceneObject& object, Gesture gesture);
  /// The class names of the kinds that take `gesture`, joined by " or " ("Button").
  static std::string NamesTaking(Gesture gesture);
  /// The class names of the kinds whose state is of `shape`, joined by " or ".
  static std::string NamesShaped(Shape shape);

  /// True when this kind takes `gesture`.
  bool Takes(Gesture gesture) const;
  /// True when this kind takes any gesture: a control, not a picture or a label.
  bool IsControl() const {
    return tap != nullptr || toggle != nullptr || slide != nullptr || type != nullptr;
  }
  /// Whether the player can use `widget` now.
  Reach ReachOf(const Component& widget) const;
  /// True when the player sees `widget`: active, enabled and not hidden (a locked one still shows).
  bool Shown(const Component& widget) const;
  /// The state word of a Word-shaped state.
  std::string_view Word(bool on) const { return on ? onWord : offWord; }
};

}  // namespace engine
