/*
 * Ties a character to the level's registry and to its own minimap item. OnCreate looks the item up
 * on the same object, OnFirstFrame registers the object by its type, and the start-of-play event
 * leads to ActivateItem.
 */
#include "game/controls/MiniMapActivator.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/level/EnemyManager.h"
#include "game/level/GameStateManager.h"
#include "kit/minimap/MiniMapItem.h"

namespace game {

const engine::ClassInfo& MiniMapActivator::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MiniMapActivator, engine::Component>("MiniMapActivator")
          .Field("npcType", &MiniMapActivator::npcType)
          .Operation("ActivateItem", &MiniMapActivator::ActivateItem)
          .Operation("HideFromMap", &MiniMapActivator::HideFromMap);
  return info;
}

void MiniMapActivator::OnCreate() { miniMap = Object().GetComponent<kit::MiniMapItem>(); }

// The callback captures `this`, so it must not outlive the enabled state; OnDisable drops it.
void MiniMapActivator::OnEnable() { onGameStart_.Subscribe(GameStateManager::onGameStart, [this] { ActivateItem(); }); }

void MiniMapActivator::OnDisable() { onGameStart_.Reset(); }

// The registry must be live by this object's first frame, because the registration is not tried
// again here.
void MiniMapActivator::OnFirstFrame() {
  EnemyManager* registry = EnemyManager::instance;
  if (registry == nullptr) return;
  if (npcType == NPCType::Enemy) registry->AddEnemy(&Object());
  if (npcType == NPCType::Companion) registry->AddCompanion(&Object());
}

void MiniMapActivator::ActivateItem() {
  if (miniMap != nullptr) miniMap->Show();
}

void MiniMapActivator::HideFromMap() {
  if (miniMap != nullptr) miniMap->Hide();
}

}  // namespace game
