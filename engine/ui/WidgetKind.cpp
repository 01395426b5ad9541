/*
 * Keeps one constant table that describes each widget class through function pointers, and answers
 * lookups by walking it from the top. A caller gets an entry from Of, Taking or All and then calls
 * through its pointers with a component of that entry's class; a null pointer means the kind lacks
 * the gesture or the condition. The table's functions downcast without a check, so entry and
 * component must match. Slider painting and slider pointer reading share the same handle
 * arithmetic, so a press reads the value where the handle is drawn. Nothing here changes between
 * calls except the components passed in.
 */
#include "engine/ui/WidgetKind.h"

#include <algorithm>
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

// The cast is unchecked: the caller must have matched the widget's class to W first, as Of does
// through the class info. A mismatch is undefined behaviour, not a null result.
template <class W>
const W& As(const Component& widget) {
  return static_cast<const W&>(widget);
}

template <class W>
W& As(Component& widget) {
  return static_cast<W&>(widget);
}

// Fits the `locked` pointer of the four kinds that can refuse the player. The class is a template
// argument because that pointer's signature has room for the component only.
template <class W>
bool NotInteractable(const Component& widget) {
  return !As<W>(widget).interactable;
}

using Shape = WidgetKind::Shape;

// The tints of a face without a sprite of its own for the look.
constexpr Colour kPressedTint{205, 205, 205, 255};
// Lowers the alpha as well as the brightness, unlike the opaque pressed tint.
constexpr Colour kLockedTint{150, 150, 150, 190};

// A slider's parts: a track band across the middle, and a handle as tall as the slider whose centre
// runs between half a handle in from either end.
struct SliderParts {
  UiRect track;
  UiRect handle;
  float reach;  // the fraction of the track, from its left, up to the handle's centre
};

// The smaller side keeps the square handle inside a slider that is taller than it is wide; the
// side is then the width and the run is 0.
float HandleSide(const UiRect& rect) { return std::min(rect.height, rect.width); }
float HandleRun(const UiRect& rect) { return std::max(rect.width - HandleSide(rect), 0.0f); }

// For a rect at x 100, 200 wide and 40 high, with fraction 0.25: side 40, run 160, centre 100 + 20
// + 40 = 160, handle from 140 to 180, reach 60 / 200 = 0.3. Reach differs from the fraction
// because the centre stops half a handle short of either end.
SliderParts PartsOf(const UiRect& rect, float fraction) {
  const float side = HandleSide(rect);
  const float run = HandleRun(rect);
  const float centre = rect.x + side * 0.5f + run * fraction;
  const UiRect track{rect.x, rect.y + rect.height * 0.3f, rect.width, rect.height * 0.4f};
  const UiRect handle{centre - side * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
  return {track, handle, rect.width > 0.0f ? (centre - rect.x) / rect.width : 0.0f};
}

// The face of a widget for its look: its own sprite for it, else the normal one tinted.
void PaintFace(UiPainter& painter, const UiRect& rect, const std::string& normal, const std::string& pressed,
               const std::string& locked, bool isLocked, const WidgetLook& look) {
  // Borrows the caller's strings. The empty ones passed as {} are temporaries that live until the
  // call returns, which is long enough.
  std::string_view face = normal;
  Colour tint;
  // Locked is tested before pressed, so a press held on a locked widget still shows the locked
  // look.
  if (isLocked) {
    if (locked.empty())
      tint = kLockedTint;
    else
      face = locked;
  } else if (look.pressed) {
    if (pressed.empty())
      tint = kPressedTint;
    else
      face = pressed;
  }
  // Without a normal sprite the tinted fallback paints nothing, but a pressed or locked sprite of
  // its own is still drawn.
  if (!face.empty()) painter.Sprite(rect, face, tint, {});
}

// The one list of widget kinds. A class that derives from another widget class comes before it.
const std::array<WidgetKind, 6> kKinds{{
    {.cls = &Text::StaticClass,
     .shape = Shape::Text,
     .state = [](const Component& w) { return Value(As<Text>(w).text); },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook&, UiPainter& painter) {
           const Text& text = As<Text>(w);
           if (!text.text.empty()) painter.Label(rect, text.text, text.Style());
         }},
    {.cls = &TextInput::StaticClass,
     .shape = Shape::Text,
     .state = [](const Component& w) { return Value(As<TextInput>(w).Text()); },
     .locked = &NotInteractable<TextInput>,
     .type = [](Component& w, std::string text) { As<TextInput>(w).SetText(std::move(text)); },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook& look, UiPainter& painter) {
           const TextInput& input = As<TextInput>(w);
           // Painted ahead of the focus test, so the background stays while the front end's editor
           // replaces the label.
           if (!input.sprite.empty())
             painter.Sprite(rect, input.sprite, input.interactable ? Colour{} : kLockedTint, {});
           // While focused the front end's editor shows the text, with its caret.
           if (look.focused) return;
           const bool empty = input.Text().empty();
           TextStyle style;
           style.size = input.fontSize;
           style.colour = Colour::Or(input.color);
           // The placeholder gets half the text's alpha, rounded down: 255 becomes 127.
           if (empty) style.colour.a = static_cast<std::uint8_t>(style.colour.a / 2);
           style.align = TextStyle::Align::Left;
           painter.Label(TextInput::TextArea(rect), empty ? input.placeholder : input.Text(), style);
         }},
    {.cls = &Toggle::StaticClass,
     .shape = Shape::Word,
     .onWord = "on",
     .offWord = "off",
     .state = [](const Component& w) { return Value(As<Toggle>(w).IsOn()); },
     .locked = &NotInteractable<Toggle>,
     .toggle = [](Component& w, bool on) { As<Toggle>(w).SetIsOn(on); },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook& look, UiPainter& painter) {
           const Toggle& toggle = As<Toggle>(w);
           const std::string& face = toggle.IsOn() ? toggle.onSprite : toggle.offSprite;
           // With no pressed or locked sprite to offer, the on or off face is tinted for both
           // looks.
           PaintFace(painter, rect, face, {}, {}, !toggle.interactable, look);
         }},
    {.cls = &Slider::StaticClass,
     .shape = Shape::Number,
     .state = [](const Component& w) { return Value(As<Slider>(w).Value()); },
     .locked = &NotInteractable<Slider>,
     .slide = [](Component& w, float value) { As<Slider>(w).SetValue(value); },
     .slideAt =
         [](const Component& w, const UiRect& rect, UiPoint point) {
           // Inverts PartsOf: for the rect at x 100, 200 wide and 40 high, a pointer at x 160
           // gives (160 - 100 - 20) / 160 = 0.25. A pointer beyond either end gives a fraction
           // below 0 or above 1, which goes to ValueAt as it is.
           const float run = HandleRun(rect);
           // A square slider has no run; the pointer then counts as the left end instead of
           // dividing by zero.
           const float fraction = run > 0.0f ? (point.x - rect.x - HandleSide(rect) * 0.5f) / run : 0.0f;
           return As<Slider>(w).ValueAt(fraction);
         },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook& look, UiPainter& painter) {
           const Slider& slider = As<Slider>(w);
           const SliderParts parts = PartsOf(rect, slider.Fraction());
           const Colour tint = slider.interactable ? Colour{} : kLockedTint;
           if (!slider.trackSprite.empty()) painter.Sprite(parts.track, slider.trackSprite, tint, {});
           // The fill gets the whole track band and the reach to show, so it ends under the
           // handle's centre. It follows the track and precedes the handle because later sprites
           // cover earlier ones.
           if (!slider.fillSprite.empty()) {
             painter.Sprite(parts.track, slider.fillSprite, tint,
                            {SpriteFill::Method::Horizontal, parts.reach});
           }
           // A press tints the handle alone; track and fill change only when the slider is locked.
           PaintFace(painter, parts.handle, slider.handleSprite, {}, {}, !slider.interactable, look);
         }},
    {.cls = &Image::StaticClass,
     .shape = Shape::Number,
     .state = [](const Component& w) { return Value(As<Image>(w).FillAmount()); },
     .hidden = [](const Component& w) { return !As<Image>(w).visible; },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook&, UiPainter& painter) {
           const Image& image = As<Image>(w);
           // An empty sprite name is passed on too, unlike in the other kinds, so the painter has
           // to cope with it.
           painter.Sprite(rect, image.sprite, Colour::Or(image.color), image.Fill());
         }},
    {.cls = &Button::StaticClass,
     .shape = Shape::Word,
     .onWord = "interactable",
     .offWord = "locked",
     .state = [](const Component& w) { return Value(As<Button>(w).interactable); },
     .locked = &NotInteractable<Button>,
     .tap = [](Component& w) { As<Button>(w).Click(); },
     .paint =
         [](const Component& w, const UiRect& rect, const WidgetLook& look, UiPainter& painter) {
           const Button& button = As<Button>(w);
           PaintFace(painter, rect, button.sprite, button.pressedSprite, button.lockedSprite,
                     !button.interactable, look);
         }},
}};

// Keeps table order. Two matches A and B give "A or B", and no match gives an empty string.
template <class Pick>
std::string JoinNames(Pick pick) {
  std::string names;
  for (const WidgetKind& kind : kKinds) {
    if (pick(kind)) names += (names.empty() ? "" : " or ") + kind.cls().Name();
  }
  return names;
}

}  // namespace

// The span views the static table, so it and the entry pointers that Of returns stay valid for the
// whole run.
std::span<const WidgetKind> WidgetKind::All() { return kKinds; }

// A subclass also matches its base's entry and the first match wins, so a base placed ahead of its
// subclass would make the subclass's own entry unreachable.
const WidgetKind* WidgetKind::Of(const ClassInfo& cls) {
  for (const WidgetKind& kind : kKinds) {
    if (cls.IsA(kind.cls())) return &kind;
  }
  return nullptr;
}

const WidgetKind* WidgetKind::Of(const Component& component) { return Of(component.GetClass()); }

// Table order decides between kinds, not the order of components on the object. ReachOf is not
// consulted, so the result may be a control that is locked or disabled.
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
  // Reached only by a value outside the enum. With no default label, a compiler can warn when a
  // new gesture lacks its case.
  return false;
}

// The tests run in the order of the Reach values and stop at the first that fails: a locked widget
// on an inactive object reports Inactive. `widget` must be of this kind, since `hidden` and
// `locked` cast it.
Reach WidgetKind::ReachOf(const Component& widget) const {
  if (!widget.Object().ActiveInHierarchy()) return Reach::Inactive;
  if (!widget.Enabled()) return Reach::Disabled;
  if (hidden != nullptr && hidden(widget)) return Reach::Hidden;
  if (locked != nullptr && locked(widget)) return Reach::Locked;
  return Reach::Reachable;
}

// Locked is the last test in ReachOf, so that result already proves the widget active, enabled and
// not hidden.
bool WidgetKind::Shown(const Component& widget) const {
  const Reach reach = ReachOf(widget);
  return reach == Reach::Reachable || reach == Reach::Locked;
}

}  // namespace engine
