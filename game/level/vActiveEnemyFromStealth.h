#pragma once
// A stealth trigger: the warrior walking in wakes one enemy, once.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace kit {
class AIController;
}

namespace game {

/// On an object with a trigger volume. When the warrior walks in: the stealth object goes, the AI
/// gets this trigger's detection settings, and the trigger switches itself off (so it fires once).
class vActiveEnemyFromStealth : public engine::Component {
  ENGINE_CLASS(vActiveEnemyFromStealth)

  engine::SceneObject* stealthTrigger = nullptr;  // switched off when this trigger fires
  std::int32_t fieldOfView = 95;                  // given to the AI, degrees
  float maxDetectDistance = 5.0f;                 // given to the AI
  float minDetectDistance = 3.5f;                 // given to the AI
  float distanceToLostTarget = 5.0f;              // given to the AI
  kit::AIController* characterAI = nullptr;       // the enemy's AI

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace game
