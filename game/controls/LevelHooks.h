#pragma once
// Where the kits' events reach the level: the control panel, the registry and the controller.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A kit component's events can only be bound to components of its own file (a character template,
/// a level file), while the control panel, the registry and the level controller live in the
/// gameplay scene. A template or level file therefore carries one of these and binds its events to
/// it; each operation passes the call on to the live panel, registry or controller, and does nothing
/// while there is none.
class LevelHooks : public engine::Component {
  ENGINE_CLASS(LevelHooks)

  // --- To the control panel
  void ShowTPSControls();
  void ShowHorseControls();
  void ShowSwimControls();
  void ShowClimbControls();
  void ShowActionButton();
  void HideActionButton();
  void ShowBowZoomButton();
  void HideBowZoomButton();
  void WeaponBeforeAction();
  void WeaponAfterAction();

  // --- To the registry
  void EnemyKilled(engine::SceneObject* enemy);
  void CompanionKilled(engine::SceneObject* companion);
  void PlayerKilled();

  // --- To the level controller
  /// A level's cut scene reports its end (the end of its animation).
  void CutSceneCompleted();
  /// Extra cash found in the level (a chest, a purse).
  void CalculateCashForLevel(std::int32_t c);
};

}  // namespace game
