/*
 * Turns the deaths of registered characters into requests to the level controller. Enemies join a
 * list through AddEnemy and leave it in EnemyKilled, where an empty list raises onEnemyDead and
 * asks for completion. A companion's or the warrior's death goes straight to Fail. Both paths need
 * a live GameStateManager and do nothing to the level without one.
 */
#include "game/level/EnemyManager.h"

#include <algorithm>

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameStateManager.h"

namespace game {

EnemyManager* EnemyManager::instance = nullptr;
OnEnemyDead EnemyManager::onEnemyDead;

const engine::ClassInfo& EnemyManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<EnemyManager, engine::Component>("EnemyManager")
          .Field("currentEnemies", &EnemyManager::currentEnemies)
          .Field("currentCompanion", &EnemyManager::currentCompanion)
          .Operation("AddEnemy", &EnemyManager::AddEnemy)
          .Operation("AddCompanion", &EnemyManager::AddCompanion)
          .Operation("EnemyKilled", &EnemyManager::EnemyKilled)
          .Operation("CompanionKilled", &EnemyManager::CompanionKilled)
          .Operation("PlayerKilled", &EnemyManager::PlayerKilled);
  return info;
}

void EnemyManager::OnCreate() { instance = this; }

void EnemyManager::OnDestroy() {
  // The test keeps an old registry, destroyed late, from clearing a pointer that a newer one has
  // already set.
  if (instance == this) instance = nullptr;
}

void EnemyManager::AddEnemy(engine::SceneObject* enemy) { currentEnemies.push_back(enemy); }

void EnemyManager::AddCompanion(engine::SceneObject* companion) { currentCompanion.push_back(companion); }

void EnemyManager::EnemyKilled(engine::SceneObject* enemy) {
  const auto found = std::find(currentEnemies.begin(), currentEnemies.end(), enemy);
  // One entry goes per death, so an enemy added twice must be reported twice before the list can
  // empty.
  if (found != currentEnemies.end()) currentEnemies.erase(found);
  if (!currentEnemies.empty()) return;
  onEnemyDead.Raise();
  if (GameStateManager* level = GameStateManager::instance) level->LevelCompleted(kCompletionDelay);
}

void EnemyManager::CompanionKilled(engine::SceneObject* /*companion*/) { Fail(); }

void EnemyManager::PlayerKilled() { Fail(); }

void EnemyManager::Fail() {
  if (GameStateManager* level = GameStateManager::instance) {
    // The interface goes at once, while the failed screen waits out kFailureDelay.
    level->HideGameplay();
    level->LevelFailed(kFailureDelay);
  }
}

}  // namespace game
