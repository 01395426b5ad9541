#pragma once
// The registry of a level's enemies and companions: deaths become the level's outcome.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Raised when an enemy's death leaves no registered enemy alive.
using OnEnemyDead = engine::Event<>;

/// Keeps the registered enemies still alive. The last registered enemy's death completes the level
/// four seconds later; the warrior's or a companion's death hides the interface and fails it three
/// seconds later. The character templates bind their death events to these operations.
class EnemyManager : public engine::Component {
  ENGINE_CLASS(EnemyManager)

  static EnemyManager* instance;  // the live registry
  static OnEnemyDead onEnemyDead;  // raised when the enemy list empties; no one listens today

  std::vector<engine::SceneObject*> currentEnemies;    // registered enemies still alive
  std::vector<engine::SceneObject*> currentCompanion;  // registered companions

  /// Seconds from the last enemy's death to the completion, and from a fatal death to the failure.
  static constexpr float kCompletionDelay = 4.0f;
  static constexpr float kFailureDelay = 3.0f;

  /// Registers an enemy (its marker does, on its first frame).
  void AddEnemy(engine::SceneObject* enemy);
  /// Registers a companion.
  void AddCompanion(engine::SceneObject* companion);
  /// An enemy died; with no registered enemy left, the level completes.
  void EnemyKilled(engine::SceneObject* enemy);
  /// A companion died: the level fails.
  void CompanionKilled(engine::SceneObject* companion);
  /// The warrior died: the level fails.
  void PlayerKilled();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Fail();
};

}  // namespace game
