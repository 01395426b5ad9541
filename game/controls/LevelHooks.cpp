/*
 * Forwards events to whichever control panel, registry or level controller is live at that moment.
 * The component keeps no state: each operation reads the target's static `instance` pointer when
 * it is called, so a target that appears later or is replaced is picked up without binding
 * anything again. The ten panel operations share one helper, while the others test their own
 * pointer.
 */
#include "game/controls/LevelHooks.h"

#include "engine/reflect/ClassBuilder.h"
#include "game/controls/PlayerUIManager.h"
#include "game/level/EnemyManager.h"
#include "game/level/GameStateManager.h"

namespace game {

namespace {

// Takes a pointer to a member function of the panel and calls it on the live panel:
// `&PlayerUIManager::ShowTPSControls` ends in `panel->ShowTPSControls()`, or in nothing when
// `instance` is null. It passes no arguments, so an operation that takes some needs its own
// forwarding.
template <class Operation>
void Panel(Operation operation) {
  if (PlayerUIManager* panel = PlayerUIManager::instance) (panel->*operation)();
}

}  // namespace

// A new hook needs an entry here besides its declaration, or reflection will not list it. The
// table is built on the first call and shared by later ones.
const engine::ClassInfo& LevelHooks::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<LevelHooks, engine::Component>("LevelHooks")
                                            .Operation("ShowTPSControls", &LevelHooks::ShowTPSControls)
                                            .Operation("ShowHorseControls", &LevelHooks::ShowHorseControls)
                                            .Operation("ShowSwimControls", &LevelHooks::ShowSwimControls)
                                            .Operation("ShowClimbControls", &LevelHooks::ShowClimbControls)
                                            .Operation("ShowActionButton", &LevelHooks::ShowActionButton)
                                            .Operation("HideActionButton", &LevelHooks::HideActionButton)
                                            .Operation("ShowBowZoomButton", &LevelHooks::ShowBowZoomButton)
                                            .Operation("HideBowZoomButton", &LevelHooks::HideBowZoomButton)
                                            .Operation("WeaponBeforeAction", &LevelHooks::WeaponBeforeAction)
                                            .Operation("WeaponAfterAction", &LevelHooks::WeaponAfterAction)
                                            .Operation("EnemyKilled", &LevelHooks::EnemyKilled)
                                            .Operation("CompanionKilled", &LevelHooks::CompanionKilled)
                                            .Operation("PlayerKilled", &LevelHooks::PlayerKilled)
                                            .Operation("CutSceneCompleted", &LevelHooks::CutSceneCompleted)
                                            .Operation("CalculateCashForLevel", &LevelHooks::CalculateCashForLevel);
  return info;
}

void LevelHooks::ShowTPSControls() { Panel(&PlayerUIManager::ShowTPSControls); }
void LevelHooks::ShowHorseControls() { Panel(&PlayerUIManager::ShowHorseControls); }
void LevelHooks::ShowSwimControls() { Panel(&PlayerUIManager::ShowSwimControls); }
void LevelHooks::ShowClimbControls() { Panel(&PlayerUIManager::ShowClimbControls); }
void LevelHooks::ShowActionButton() { Panel(&PlayerUIManager::ShowActionButton); }
void LevelHooks::HideActionButton() { Panel(&PlayerUIManager::HideActionButton); }
void LevelHooks::ShowBowZoomButton() { Panel(&PlayerUIManager::ShowBowZoomButton); }
void LevelHooks::HideBowZoomButton() { Panel(&PlayerUIManager::HideBowZoomButton); }
void LevelHooks::WeaponBeforeAction() { Panel(&PlayerUIManager::WeaponBeforeAction); }
void LevelHooks::WeaponAfterAction() { Panel(&PlayerUIManager::WeaponAfterAction); }

// Without a live registry the kill is dropped here, not kept for a registry that appears later.
// The same holds for the two operations below.
void LevelHooks::EnemyKilled(engine::SceneObject* enemy) {
  if (EnemyManager* registry = EnemyManager::instance) registry->EnemyKilled(enemy);
}

void LevelHooks::CompanionKilled(engine::SceneObject* companion) {
  if (EnemyManager* registry = EnemyManager::instance) registry->CompanionKilled(companion);
}

void LevelHooks::PlayerKilled() {
  if (EnemyManager* registry = EnemyManager::instance) registry->PlayerKilled();
}

void LevelHooks::CutSceneCompleted() {
  if (GameStateManager* controller = GameStateManager::instance) controller->CutSceneCompleted();
}

// The amount goes on unchanged; with no live controller it is dropped.
void LevelHooks::CalculateCashForLevel(std::int32_t c) {
  if (GameStateManager* controller = GameStateManager::instance) controller->CalculateCashForLevel(c);
}

}  // namespace game
