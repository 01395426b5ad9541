/*
 * Hands one enemy new detection settings when the warrior enters a volume. The values wait in
 * reflected fields until the enter callback copies them into the AI and switches its own object
 * off, all within one call.
 */
#include "game/level/vActiveEnemyFromStealth.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/level/DoorTrigger.h"
#include "kit/character/AIController.h"

namespace game {

const engine::ClassInfo& vActiveEnemyFromStealth::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<vActiveEnemyFromStealth, engine::Component>("vActiveEnemyFromStealth")
          .Field("stealthTrigger", &vActiveEnemyFromStealth::stealthTrigger)
          .Field("fieldOfView", &vActiveEnemyFromStealth::fieldOfView)
          .Field("maxDetectDistance", &vActiveEnemyFromStealth::maxDetectDistance)
          .Field("minDetectDistance", &vActiveEnemyFromStealth::minDetectDistance)
          .Field("distanceToLostTarget", &vActiveEnemyFromStealth::distanceToLostTarget)
          .Field("characterAI", &vActiveEnemyFromStealth::characterAI);
  return info;
}

void vActiveEnemyFromStealth::OnTriggerEnter(engine::SceneObject& other) {
  // Anyone else leaves the trigger armed, since this return comes before any change.
  if (!IsWarrior(other)) return;
  if (stealthTrigger != nullptr) stealthTrigger->SetActive(false);
  if (characterAI != nullptr) {
    characterAI->fieldOfView = static_cast<float>(fieldOfView);
    characterAI->maxDetectDistance = maxDetectDistance;
    characterAI->minDetectDistance = minDetectDistance;
    characterAI->distanceToLostTarget = distanceToLostTarget;
  }
  // Runs even when the stealth object or the AI is null, so the trigger is used up either way.
  Object().SetActive(false);
}

}  // namespace game
