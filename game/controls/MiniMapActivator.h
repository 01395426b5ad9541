#pragma once
// The marker of a level's enemy, companion or horse: it registers the character with the level's
// registry and puts it on the minimap when play begins.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/controls/NPCType.h"

namespace kit {
class MiniMapItem;
}

namespace game {

/// On its first frame an enemy registers with the registry's enemies, a companion with its
/// companions, a horse with neither. While enabled it waits for the start of play to show its
/// object's minimap item.
class MiniMapActivator : public engine::Component {
  ENGINE_CLASS(MiniMapActivator)

  kit::MiniMapItem* miniMap = nullptr;  // the minimap item of this object, found when created
  NPCType npcType = NPCType::Enemy;     // what the object is

  /// Shows the object's item on the minimap.
  void ActivateItem();
  /// Hides it again.
  void HideFromMap();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

 private:
  engine::Subscription<> onGameStart_;  // held exactly while enabled
};

}  // namespace game
