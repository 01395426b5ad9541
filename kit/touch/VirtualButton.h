#pragma once
// An on-screen view of a virtual button, placed in a control set.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "kit/touch/TouchButton.h"

namespace kit {

/// Shows the virtual button named `button` while its object is active: the control sets show and
/// hide buttons by activating their objects. While views of a button exist and all are hidden,
/// the player cannot press it. Its operations are what a tap on it does; bind a widget's events
/// to them.
class VirtualButton : public engine::Component {
  ENGINE_CLASS(VirtualButton)

  std::string button;  // a name of TouchButtonNames()

  /// The button it shows; Attack for a name that names none (which validation reports).
  TouchButton Button() const { return TouchButtonFromName(button).value_or(TouchButton::Attack); }

  /// A tap on the view.
  void Press();
  /// A finger put on the view and kept there.
  void HoldDown();
  /// The finger lifted.
  void Release();

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kit
