/*
 * Passes a widget's taps, and the view's own appearing and hiding, to the TouchControls of the
 * engine it runs in, and keeps no press state itself. Press and HoldDown do nothing unless the
 * component is active and enabled, while Release and the enable and disable hooks forward without
 * that check.
 */
#include "kit/touch/VirtualButton.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "kit/touch/TouchControls.h"

namespace kit {

const engine::ClassInfo& VirtualButton::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<VirtualButton, engine::Component>("VirtualButton")
          .Field("button", &VirtualButton::button)
          .Operation("Press", &VirtualButton::Press)
          .Operation("HoldDown", &VirtualButton::HoldDown)
          .Operation("Release", &VirtualButton::Release);
  return info;
}

void VirtualButton::Press() {
  if (IsActiveAndEnabled()) TouchControls::Of(GetEngine()).Press(Button());
}

void VirtualButton::HoldDown() {
  if (IsActiveAndEnabled()) {
    // An infinite duration leaves the hold without a time limit, so it does not run out while the
    // finger stays down.
    TouchControls::Of(GetEngine()).Hold(Button(), std::numeric_limits<double>::infinity());
  }
}

void VirtualButton::OnEnable() { TouchControls::Of(GetEngine()).ViewShown(*this); }

void VirtualButton::OnDisable() { TouchControls::Of(GetEngine()).ViewHidden(*this); }

// Unconditional, so a finger lifted after the view was hidden still lets go of the button.
void VirtualButton::Release() { TouchControls::Of(GetEngine()).Release(Button()); }

void VirtualButton::CheckContent(std::vector<std::string>& problems) const {
  if (!TouchButtonFromName(button)) {
    problems.push_back("/fields/button: \"" + button + "\" is no virtual button; the buttons are " +
                       TouchButtonNames());
  }
}

}  // namespace kit
