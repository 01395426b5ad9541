#include "kit/touch/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "kit/touch/VirtualButton.h"

namespace kit {

namespace {

// Sums of fixed frame times drift by rounding; this keeps a one-second hold at 60 frames of 1/60 s.
constexpr double kTimeSlack = 1e-9;

}  // namespace

TouchControls& TouchControls::Of(engine::Engine& engine) {
  TouchControls& controls = engine.Context<TouchControls>();
  if (!controls.frame_.Active()) {
    controls.engine_ = &engine;
    // The engine's events outlive its per-run services, so the subscription can end with these.
    controls.frame_.Subscribe(engine.onFrameBegin, [&controls, &engine] {
      controls.BeginFrame(engine.GetTime().UnscaledDeltaTime());
    });
  }
  return controls;
}

bool TouchControls::Press(TouchButton button) { return Hold(button, 0.0); }

bool TouchControls::Hold(TouchButton button, double seconds) {
  if (!Reachable(button)) return false;
  ButtonState& state = State(button);
  state.pressQueued = true;
  state.releaseQueued = false;
  state.holdFor = std::isnan(seconds) ? 0.0 : std::max(seconds, 0.0);
  return true;
}

void TouchControls::Release(TouchButton button) {
  ButtonState& state = State(button);
  if (state.pressQueued) {
    state.holdFor = 0.0;  // the press still gets its frame
  } else if (state.held) {
    state.releaseQueued = true;
  }
}

void TouchControls::ReleaseAll() {
  for (std::size_t i = 0; i < kTouchButtonCount; ++i) Release(static_cast<TouchButton>(i));
}

float TouchControls::Axis(std::string_view name) const {
  return engine_ == nullptr ? 0.0f : engine_->Axes().Get(name);
}

bool TouchControls::Reachable(TouchButton button) const {
  if (engine_ == nullptr) return true;
  for (const VirtualButton* view : shownViews_) {
    if (view->Button() == button && view->IsActiveAndEnabled()) return true;
  }
  // Views in control sets that were never shown have not even been created; only a look at the
  // scenes finds them. Presses are rare, so the look is cheap enough.
  bool anyView = false;
  bool shown = false;
  engine_->ForEachObject([&](engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
      const auto* view = dynamic_cast<const VirtualButton*>(component.get());
      if (view == nullptr || view->Button() != button) continue;
      anyView = true;
      shown = shown || view->IsActiveAndEnabled();
    }
  });
  return shown || !anyView;
}

void TouchControls::ViewShown(const VirtualButton& view) {
  if (std::find(shownViews_.begin(), shownViews_.end(), &view) == shownViews_.end()) shownViews_.push_back(&view);
}

void TouchControls::ViewHidden(const VirtualButton& view) { std::erase(shownViews_, &view); }

void TouchControls::BeginFrame(double realSeconds) {
  for (ButtonState& state : states_) {
    state.down = false;
    state.up = false;
    if (state.held) {
      state.heldFor += realSeconds;
      if (state.releaseQueued || state.heldFor + kTimeSlack >= state.holdLimit) {
        state.held = false;
        state.up = true;
      }
    }
    state.releaseQueued = false;
    if (state.pressQueued) {
      // A new press on a button still down starts a new hold without a frame up in between.
      state.down = !state.held;
      state.up = false;
      state.held = true;
      state.heldFor = 0.0;
      state.holdLimit = state.holdFor;
      state.pressQueued = false;
    }
  }
}

}  // namespace kit
