/*
 * Turns pointer events and typed text into calls on the widgets' kinds, then paints the result.
 * Update rebuilds the view, applies text left by the previous Draw and replays the pointer events;
 * Draw paints that view and runs an ImGui editor over the focused field. Edits travel back through
 * a queue, so widgets change in Update and not while they are being drawn. The pressed and focused
 * widgets are held with a liveness token, because a gesture may destroy them between calls.
 */
#include "app/desktop/DesktopInterface.h"

#include <imgui_stdlib.h>

#include <algorithm>

#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopPainter.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

constexpr int kFixedBufferLimit = 1 << 16;  // larger limits are left to TextInput's own cut

// The widget's kind when the player can use it now; null otherwise.
const engine::WidgetKind* Usable(engine::Component* widget) {
  if (widget == nullptr) return nullptr;
  const engine::WidgetKind* kind = engine::WidgetKind::Of(*widget);
  return kind != nullptr && kind->ReachOf(*widget) == engine::Reach::Reachable ? kind : nullptr;
}

}  // namespace

void DesktopInterface::Held::Set(engine::Component* to) {
  widget = to;
  // An empty weak pointer counts as expired, so Get returns null after Set(nullptr) as well as
  // after the widget's death.
  alive = to != nullptr ? to->Liveness() : std::weak_ptr<const void>();
}

void DesktopInterface::Update(const engine::SceneManager& scenes, ImVec2 size,
                              const std::vector<Pointer>& pointer) {
  scenes_ = &scenes;
  canvas_ = engine::UiCanvas::ForWindow(size.x, size.y);
  Collect();
  std::vector<std::string> typed;
  // Typed text goes in before the pointer events: a press elsewhere in the same batch takes the
  // focus away, and the text would then have no field to go to.
  typed.swap(typed_);
  for (std::string& text : typed) {
    engine::Component* field = focused_.Get();
    if (const engine::WidgetKind* kind = Usable(field); kind != nullptr && kind->type != nullptr) {
      kind->type(*field, std::move(text));
      if (onInput) onInput(*field);
      Collect();
    }
  }
  for (const Pointer& event : pointer) Handle(event);
  // A field that has become unreachable, perhaps through the gestures just handled, must not keep
  // the keyboard.
  if (focused_.Get() != nullptr && Usable(focused_.Get()) == nullptr) Unfocus();
}

// Repeated after each handled gesture, since the callback may have changed the scene and the next
// event must hit what is there now.
void DesktopInterface::Collect() { view_.Collect(*scenes_, canvas_.rect); }

void DesktopInterface::Handle(const Pointer& pointer) {
  const engine::UiPoint at = ToCanvas(pointer.at);
  engine::Component* under = view_.ControlAt(at);
  engine::Component* pressed = pressed_.Get();
  const engine::WidgetKind* kind = Usable(pressed);
  switch (pointer.kind) {
    case Pointer::Kind::Down: {
      if (focused_.Get() != nullptr && under != focused_.Get()) Unfocus();
      pressed_.Set(under);
      pressedOver_ = under != nullptr;
      kind = Usable(under);
      // Other controls act on release, so the press is only remembered.
      if (kind == nullptr || kind->slide == nullptr) return;
      break;  // a slider follows from the first touch
    }
    case Pointer::Kind::Move:
      // The null test matters: with nothing pressed and nothing under the pointer, the two would
      // compare equal.
      pressedOver_ = pressed != nullptr && under == pressed;
      if (kind == nullptr || kind->slide == nullptr) return;
      break;
    case Pointer::Kind::Up:
      pressed_.Set(nullptr);
      // Releasing off the control cancels the gesture, as does a control that stopped being usable
      // while held.
      if (kind == nullptr || under != pressed) return;
      if (kind->tap != nullptr) {
        kind->tap(*pressed);
        if (onInput) onInput(*pressed);
      } else if (kind->toggle != nullptr) {
        kind->toggle(*pressed, !kind->state(*pressed).Or(false));
        // Tapping the field that already has the focus leaves the editor's text and caret alone.
        if (onInput) onInput(*pressed);
      } else if (kind->type != nullptr && focused_.Get() != pressed) {
        focused_.Set(pressed);
        focusRequested_ = true;
        editing_ = kind->state(*pressed).Or(std::string());
      }
      Collect();
      return;
  }
  // Sliding: the pressed slider takes the value under the pointer, wherever the pointer is now.
  engine::Component* slider = pointer.kind == Pointer::Kind::Down ? under : pressed;
  const engine::UiView::Item* item = view_.Find(*slider);
  if (item == nullptr || kind->slideAt == nullptr) return;
  kind->slide(*slider, kind->slideAt(*slider, item->rect, at));
  if (onInput) onInput(*slider);
  Collect();
}

void DesktopInterface::Unfocus() {
  focused_.Set(nullptr);
  focusRequested_ = false;
}

bool DesktopInterface::Covers(ImVec2 at) const {
  const engine::UiPoint point = ToCanvas(at);
  return std::any_of(view_.Items().begin(), view_.Items().end(),
                     [&](const engine::UiView::Item& item) { return item.rect.Contains(point); });
}

void DesktopInterface::Draw(ImDrawList& draw) {
  DesktopPainter painter(draw, canvas_, sprites_, fonts_);
  // Dragging off the control removes its pressed look and dragging back restores it, matching what
  // a release would do.
  engine::Component* pressed = pressedOver_ ? pressed_.Get() : nullptr;
  engine::Component* focused = focused_.Get();
  view_.Paint(painter, [&](const engine::Component& widget) {
    return engine::WidgetLook{&widget == pressed, &widget == focused};
  });
  DrawEditor();
}

void DesktopInterface::DrawEditor() {
  auto* input = dynamic_cast<engine::TextInput*>(focused_.Get());
  const engine::UiView::Item* item = input != nullptr ? view_.Find(*input) : nullptr;
  if (item == nullptr) return;
  // The text field's own editor, in its text area: ImGui gives it the caret, selection and clipboard.
  const engine::UiRect area = engine::TextInput::TextArea(item->rect);
  // Canvas units become window points: size 20 at scale 1.5 is 30, so the 32-pixel face is chosen
  // and drawn at 30/32.
  const float pixels = input->fontSize * canvas_.scale;
  ImFont* font = fonts_.For(pixels, false);
  const engine::Colour colour = engine::Colour::Or(input->color);
  ImGui::SetNextWindowPos({area.x * canvas_.scale, area.y * canvas_.scale});
  ImGui::SetNextWindowSize({area.width * canvas_.scale, area.height * canvas_.scale});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(colour.r, colour.g, colour.b, colour.a));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin("##field", nullptr, flags)) {
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(pixels / font->FontSize);
    ImGui::SetCursorPosY((area.height * canvas_.scale - ImGui::GetFontSize()) * 0.5f);
    ImGui::SetNextItemWidth(-FLT_MIN);
    // Requested once per focusing; asking every frame would keep pulling the keyboard back to the
    // field.
    if (focusRequested_) {
      ImGui::SetKeyboardFocusHere();
      focusRequested_ = false;
    }
    bool changed = false;
    if (input->characterLimit > 0 && input->characterLimit <= kFixedBufferLimit) {
      // A buffer of exactly the limit: ImGui then refuses whole characters that would not fit, which
      // is the limit's own rule (bytes of UTF-8, never half a character).
      const auto size = static_cast<std::size_t>(input->characterLimit) + 1;
      std::string buffer = editing_;
      // A limit of 10 gives 11 bytes, one for the terminator. The larger size is kept so that
      // copying a longer text never shrinks it before the terminator is set.
      buffer.resize(std::max(size, editing_.size()), '\0');
      buffer[size - 1] = '\0';
      changed = ImGui::InputText("##text", buffer.data(), size);
      // Reading as a C string drops the zero padding.
      editing_ = buffer.c_str();
    } else {
      changed = ImGui::InputText("##text", &editing_);
    }
    if (changed) typed_.push_back(editing_);
    // Enter, Escape or a click elsewhere ends the editing.
    if (ImGui::IsItemDeactivated()) Unfocus();
    ImGui::PopFont();
  }
  // ImGui needs End even when Begin returns false, and the pops below must match the two colours
  // and three style variables pushed.
  ImGui::End();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
}

}  // namespace app
