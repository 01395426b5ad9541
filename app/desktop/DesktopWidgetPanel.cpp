/*
 * Lays out each screen as an ImGui window and turns what the player does to its controls into
 * queued actions. Draw walks the objects of each screen; the control functions copy a widget's
 * value, let ImGui edit the copy and, on a change, give Queue a closure that writes it back.
 * ApplyInput then runs the closures in order, and there the widgets change and onInput is told.
 * The closures hold references to the widgets, not copies.
 */
#include "app/desktop/DesktopWidgetPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/desktop/DesktopFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

constexpr float kMargin = 16.0f;
constexpr float kGap = 12.0f;
constexpr float kMinimumWidth = 420.0f;
constexpr float kWrapWidth = 560.0f;        // longer texts wrap instead of widening the window
constexpr int kFixedBufferLimit = 1 << 16;  // larger limits are left to TextInput's own cut
// ImGui's sliders refuse ranges beyond half the type's limits.
constexpr float kFloatRange = 1e30f;
// Just under half the largest int, which is about 1.07e9.
constexpr float kIntRange = 1e9f;

// Tells DrawObject whether an object's images and label belong to a control instead of standing
// alone.
bool HasControl(const engine::SceneObject& object) {
  return object.GetComponent<engine::Button>() != nullptr ||
         object.GetComponent<engine::Toggle>() != nullptr ||
         object.GetComponent<engine::Slider>() != nullptr ||
         object.GetComponent<engine::TextInput>() != nullptr;
}

// `lowerWord` must already be in lower case, since just `text` is folded. Only A to Z are folded;
// other bytes must match exactly.
bool ContainsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                     [&](char a, char b) { return lower(a) == b; }) != text.end();
}

// The same sprite always gets the same colour, so a player can tell pictures apart.
ImU32 SwatchColour(std::string_view sprite) {
  // An FNV-1a hash of the name's bytes. The cast keeps bytes above 127 from being sign-extended
  // into the upper bits.
  std::uint32_t hash = 2166136261u;
  for (const char c : sprite) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Seven bits of the hash plus 80 give 80 to 207, so no channel is near black or full brightness.
  const auto channel = [&](int shift) { return 80 + static_cast<int>((hash >> shift) & 0x7F); };
  return IM_COL32(channel(0), channel(8), channel(16), 255);
}

// NaN and infinities become 0; clamping alone would let NaN through to ImGui.
float Finite(float value, float range) {
  return std::isfinite(value) ? std::clamp(value, -range, range) : 0.0f;
}

// Bounding comes first, so the rounded result fits an int. Halves round away from zero: 2.5 gives
// 3.
int ToInt(float value) { return static_cast<int>(std::lround(Finite(value, kIntRange))); }

}  // namespace

void DesktopWidgetPanel::Draw(const std::vector<DesktopScreens::Screen>& screens) {
  // These pointers serve one walk only; kept longer, they could outlive their texts or match a new
  // text at the same address.
  labels_.clear();
  const ImGuiViewport& view = *ImGui::GetMainViewport();
  const ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
  float y = view.WorkPos.y + kMargin;
  for (const DesktopScreens::Screen& screen : screens) {
    const float bottom = view.WorkPos.y + view.WorkSize.y - kMargin;
    // The pivot makes x the window's centre and y its top edge, so windows of different widths
    // line up.
    ImGui::SetNextWindowPos({view.WorkPos.x + view.WorkSize.x * 0.5f, y}, ImGuiCond_Always, {0.5f, 0.0f});
    const float widest = std::max(view.WorkSize.x - 2.0f * kMargin, 1.0f);
    // On a display 300 wide, `widest` is 268 and replaces the 420 minimum, which would otherwise
    // exceed the maximum. The height limit never drops under 120, so a window low in a long stack
    // may run past the bottom edge.
    ImGui::SetNextWindowSizeConstraints({std::min(kMinimumWidth, widest), 0.0f},
                                        {widest, std::max(bottom - y, 120.0f)});
    // "###" keeps the window's identity when two screens share a title.
    const std::string title = screen.title + "###" + screen.id;
    if (ImGui::Begin(title.c_str(), nullptr, flags)) {
      for (const DesktopScreens::Part& part : screen.parts) DrawObject(*part.object, part.alone);
    }
    // The height must be read before End, while this window is still the current one. End is
    // called even when Begin returns false, as ImGui requires.
    y += ImGui::GetWindowHeight() + kGap;
    ImGui::End();
  }
}

void DesktopWidgetPanel::ApplyInput() {
  // Taking the queue out first leaves the member empty, so anything queued while an action runs
  // waits for the next call and cannot disturb this loop.
  std::vector<std::function<void()>> input;
  input.swap(input_);
  for (const std::function<void()>& action : input) action();
}

void DesktopWidgetPanel::DrawObject(engine::SceneObject& object, bool alone) {
  if (!object.ActiveInHierarchy()) return;
  // The address sets apart objects whose controls have the same caption, which ImGui would
  // otherwise take for one control. The early return above comes before the push, so pushes and
  // pops stay paired.
  ImGui::PushID(&object);
  // A control's own images are its face and its label is its caption, both shown by the control;
  // the label is noted first, since it may come before the control among the components.
  const bool control = HasControl(object);
  if (control) {
    if (const engine::Text* label = DesktopScreens::LabelOf(object)) labels_.push_back(label);
  }
  for (const auto& component : object.Components()) {
    if (!DesktopScreens::IsShownWidget(*component)) continue;
    // Two controls on one object share its caption too, so the component's address is added to the
    // ID.
    ImGui::PushID(component.get());
    if (auto* text = dynamic_cast<engine::Text*>(component.get())) {
      DrawText(*text);
    } else if (auto* image = dynamic_cast<engine::Image*>(component.get())) {
      if (!control) DrawImage(*image);
    } else if (auto* button = dynamic_cast<engine::Button*>(component.get())) {
      DrawButton(*button);
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(component.get())) {
      DrawToggle(*toggle);
    } else if (auto* slider = dynamic_cast<engine::Slider*>(component.get())) {
      DrawSlider(*slider);
    } else if (auto* input = dynamic_cast<engine::TextInput*>(component.get())) {
      DrawTextInput(*input);
    }
    ImGui::PopID();
  }
  // A part marked `alone` shows just its own components; for the others the walk goes on down
  // through the whole subtree, parents before children.
  if (!alone) {
    for (const auto& child : object.Children()) DrawObject(*child, false);
  }
  ImGui::PopID();
}

void DesktopWidgetPanel::DrawText(const engine::Text& text) {
  // Skips a text already noted as a caption, which works because DrawObject notes the label before
  // it walks the components and children.
  if (text.text.empty() || std::find(labels_.begin(), labels_.end(), &text) != labels_.end()) return;
  // Pushed before measuring, since CalcTextSize uses the current font.
  ImGui::PushFont(fonts_.ForPoints(text.fontSize));
  const char* begin = text.text.c_str();
  const char* end = begin + text.text.size();
  const float width = ImGui::CalcTextSize(begin, end).x;
  if (width <= kWrapWidth) {
    // Centred, as a phone screen's labels mostly are.
    const float room = ImGui::GetContentRegionAvail().x;
    // With 500 of room and a text 200 wide, the cursor moves 150 to the right.
    if (room > width) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (room - width) * 0.5f);
    ImGui::TextUnformatted(begin, end);
  } else {
    // The wrap position is counted from the window's left edge, not from the cursor, so the
    // cursor's own offset is added.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kWrapWidth);
    ImGui::TextUnformatted(begin, end);
    ImGui::PopTextWrapPos();
  }
  ImGui::PopFont();
}

void DesktopWidgetPanel::DrawImage(const engine::Image& image) {
  const float fill = image.FillAmount();
  // A full gauge has a fill of 1, just like a plain picture, so then the name decides: "HealthBar"
  // stays a bar at 1.0 instead of turning into a swatch.
  const bool gauge = fill < 1.0f || ContainsIgnoringCase(image.sprite, "radial") ||
                     ContainsIgnoringCase(image.sprite, "bar") || ContainsIgnoringCase(image.sprite, "fill");
  if (gauge) {
    // A width of -FLT_MIN stretches the bar to the right edge.
    ImGui::ProgressBar(fill, {-FLT_MIN, 0.0f});
    return;
  }
  // No pictures are shipped: a swatch and the sprite's name stand in for it.
  const float side = ImGui::GetTextLineHeight();
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + side, corner.y + side},
                                            SwatchColour(image.sprite), 3.0f);
  // Drawing through the draw list does not move the cursor; this reserves the square's space so
  // that the name lands beside it.
  ImGui::Dummy({side, side});
  ImGui::SameLine();
  // Passing the name through "%s" keeps a percent sign in it from being read as a format.
  ImGui::TextDisabled("%s", image.sprite.empty() ? "(image)" : image.sprite.c_str());
}

const char* DesktopWidgetPanel::Caption(const engine::SceneObject& object, const engine::Text** label) {
  *label = DesktopScreens::LabelOf(object);
  // `label` stays set even when its text is empty, so a button captioned with its object's name
  // still takes the label's font size.
  return *label == nullptr || (*label)->text.empty() ? object.Name().c_str() : (*label)->text.c_str();
}

void DesktopWidgetPanel::DrawButton(engine::Button& button) {
  const engine::Text* label = nullptr;
  const char* caption = Caption(button.Object(), &label);
  ImGui::PushFont(label != nullptr ? fonts_.ForPoints(label->fontSize) : fonts_.Base());
  ImGui::BeginDisabled(!button.interactable);
  if (ImGui::Button(caption, {-FLT_MIN, 0.0f})) Queue(button, [&button] { button.Click(); });
  ImGui::EndDisabled();
  ImGui::PopFont();
}

void DesktopWidgetPanel::DrawToggle(engine::Toggle& toggle) {
  const engine::Text* label = nullptr;
  const char* caption = Caption(toggle.Object(), &label);
  bool on = toggle.IsOn();
  ImGui::BeginDisabled(!toggle.interactable);
  // The new state is captured, not a request to flip: the checkbox changed only the local `on`,
  // and the toggle keeps its old state until ApplyInput.
  if (ImGui::Checkbox(caption, &on)) Queue(toggle, [&toggle, on] { toggle.SetIsOn(on); });
  ImGui::EndDisabled();
}

void DesktopWidgetPanel::DrawSlider(engine::Slider& slider) {
  const engine::Text* label = nullptr;
  const char* caption = Caption(slider.Object(), &label);
  ImGui::BeginDisabled(!slider.interactable);
  // ImGui edits an int here, so a slider from 1 to 5 can only yield whole steps, turned back into
  // a float for SetValue.
  if (slider.wholeNumbers) {
    int value = ToInt(slider.Value());
    if (ImGui::SliderInt(caption, &value, ToInt(slider.minValue), ToInt(slider.maxValue))) {
      Queue(slider, [&slider, value] { slider.SetValue(static_cast<float>(value)); });
    }
  } else {
    float value = Finite(slider.Value(), kFloatRange);
    if (ImGui::SliderFloat(caption, &value, Finite(slider.minValue, kFloatRange),
                           Finite(slider.maxValue, kFloatRange), "%.2f")) {
      Queue(slider, [&slider, value] { slider.SetValue(value); });
    }
  }
  ImGui::EndDisabled();
}

void DesktopWidgetPanel::DrawTextInput(engine::TextInput& input) {
  std::string text = input.Text();
  // An empty field with no placeholder would give no clue what it is for.
  const engine::Text* label = nullptr;
  const char* hint = input.placeholder.empty() ? Caption(input.Object(), &label) : input.placeholder.c_str();
  bool changed = false;
  ImGui::BeginDisabled(!input.interactable);
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (input.characterLimit > 0 && input.characterLimit <= kFixedBufferLimit) {
    // A buffer of exactly the limit: ImGui then refuses whole characters that would not fit, which
    // is the limit's own rule (bytes of UTF-8, never half a character).
    const auto size = static_cast<std::size_t>(input.characterLimit) + 1;
    std::string buffer = text;
    // With a limit of 5, `size` is 6: "hi" grows to 6 bytes, while "warrior" keeps its 7 and the
    // zero written at index 5 leaves "warri". Such a cut reaches the widget only once the player
    // edits the field.
    buffer.resize(std::max(size, text.size()), '\0');
    buffer[size - 1] = '\0';  // a limit lowered below the current text cuts it here
    changed = ImGui::InputTextWithHint("##text", hint, buffer.data(), size);
    text = buffer.c_str();
  } else {
    changed = ImGui::InputTextWithHint("##text", hint, &text);
  }
  ImGui::EndDisabled();
  if (changed) Queue(input, [&input, text] { input.SetText(text); });
}

void DesktopWidgetPanel::Queue(engine::Component& widget, std::function<void()> action) {
  // `onInput` is looked up when the action runs, so a listener set after Draw is still told. A
  // widget that is skipped is not reported.
  input_.push_back([this, &widget, action = std::move(action)] {
    // An earlier action of the same frame may have hidden this widget.
    if (!widget.IsActiveAndEnabled()) return;
    action();
    if (onInput) onInput(widget);
  });
}

}  // namespace app
