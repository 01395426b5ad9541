/*
 * Hands the character classes' descriptions to the engine's registry in one call, in the order
 * listed. A new class of this kind needs its header and an entry in the list here.
 */
#include "kit/character/CharacterClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/character/AIController.h"
#include "kit/character/ActionTrigger.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/ClimbZone.h"
#include "kit/character/GenericActionTrigger.h"
#include "kit/character/Item.h"
#include "kit/character/ItemList.h"
#include "kit/character/ItemManager.h"
#include "kit/character/LadderTrigger.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/MovementZone.h"
#include "kit/character/PlayerControl.h"
#include "kit/character/ShieldItem.h"
#include "kit/character/Shooter.h"
#include "kit/character/SwimZone.h"
#include "kit/character/ThirdPersonCamera.h"

namespace kit {

void RegisterCharacterClasses(engine::ClassRegistry& registry) {
  // Building the list calls each StaticClass(), so a description kept as a function-local static,
  // as Character's is, gets made here if nothing asked for it earlier. ActionTrigger is listed
  // although it is marked abstract.
  for (const engine::ClassInfo* cls :
       {&Character::StaticClass(), &CharacterMotor::StaticClass(), &ItemManager::StaticClass(),
        &MeleeAttacker::StaticClass(), &Shooter::StaticClass(), &AIController::StaticClass(),
        &PlayerControl::StaticClass(), &ThirdPersonCamera::StaticClass(), &ActionTrigger::StaticClass(),
        &GenericActionTrigger::StaticClass(), &LadderTrigger::StaticClass(), &MovementZone::StaticClass(),
        &SwimZone::StaticClass(), &ClimbZone::StaticClass(), &Item::StaticClass(),
        &MeleeWeaponItem::StaticClass(), &ShieldItem::StaticClass(), &BowItem::StaticClass(),
        &ItemList::StaticClass()}) {
    registry.Add(*cls);
  }
}

}  // namespace kit
