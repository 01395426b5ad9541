#pragma once
// The interface's buttons as the player finds them: by what they do, not by what they are called.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/ObjectHandle.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

/// What a button does: a click calls `operation` of a component of class `className` (or of a
/// class derived from it), with `argument` when one is given.
struct ButtonAction {
  std::string_view className;
  std::string_view operation;
  std::optional<engine::Value> argument = std::nullopt;
};

/// True when a click on `button` calls what `action` names.
bool ButtonDoes(const engine::Button& button, const ButtonAction& action);

/// The buttons of the running scenes, gathered once per scene and looked up by what they do. A
/// scene change (any root of the gathered scene gone) gathers them again.
class InterfaceButtons {
 public:
  explicit InterfaceButtons(engine::Engine& engine) : engine_(engine) {}

  /// The first button, in scene order, that does `action` and that the player can tap now (shown,
  /// interactable); null when none.
  engine::Button* Reachable(const ButtonAction& action);
  /// Taps the first reachable button that does `action`; false when there is none.
  bool Tap(const ButtonAction& action);
  /// Taps the first reachable button for which `wanted` holds; false when there is none.
  bool TapWhere(const std::function<bool(const engine::Button&)>& wanted);
  /// Every gathered button that does `action`, reachable or not.
  std::vector<engine::Button*> All(const ButtonAction& action);

 private:
  void Refresh();

  engine::Engine& engine_;
  engine::ObjectHandle sceneRoot_;  // a root of the scene the buttons were gathered from
  std::vector<engine::Button*> buttons_;
  std::vector<engine::ObjectHandle> owners_;  // the buttons' objects, to skip destroyed ones
};

}  // namespace app
