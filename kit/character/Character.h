#pragma once
// A fighter: the warrior, an enemy or a companion.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"
#include "kit/character/CharacterSide.h"

namespace engine {
class Collider;
}

namespace kit {

class CharacterMotor;
class ItemManager;

/// Health, a side and a death. Blows and arrows of the other side take health, less what a guard
/// from the front stops (the shield held in equip area 1, or the weapon while blocking). At 0 the
/// character dies: onDeath is raised once, it stops moving and fighting, its body stops blocking
/// and it is removed `corpseSeconds` later. Registered with its engine's CharacterWorld while
/// active and enabled. The object's Collider, when it has one, is its body.
class Character : public engine::Component {
  ENGINE_CLASS(Character)

  CharacterSide side = CharacterSide::Enemies;
  float health = 100.0f;
  float corpseSeconds = 4.0f;
  engine::BoundEvent onDeath;    // payload: the character's object
  engine::BoundEvent onDamaged;  // payload: the health left

  /// True until the character dies.
  bool IsAlive() const { return alive_; }
  /// The health it had when it was created.
  float MaxHealth() const { return maxHealth_; }
  /// A blow of `damage` from `source` (the attacker's place, or the arrow's), dealt by `attacker`
  /// (null when unknown); nothing happens to the dead.
  void TakeDamage(float damage, engine::Vector3 source, const Character* attacker);
  /// Dies at once, whatever its health.
  void Kill();

  /// Raises or lowers its guard; the dead do not block.
  void SetBlocking(bool blocking) { blocking_ = blocking && alive_; }
  bool IsBlocking() const { return blocking_; }
  /// The fraction of a blow from the front its guard stops now.
  float Defense() const;

  /// The middle of its body, where arrows are aimed.
  engine::Vector3 Center() const;
  /// The radius of its body on the ground.
  float Radius() const;
  /// The last character that hurt it and still exists, or null.
  Character* LastAttacker() const;

  /// The sibling components it works with; null when the object has none.
  ItemManager* Items() const { return items_; }
  CharacterMotor* Motor() const { return motor_; }

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Die();

  float maxHealth_ = 0.0f;
  bool alive_ = true;
  bool blocking_ = false;
  engine::Collider* collider_ = nullptr;
  ItemManager* items_ = nullptr;
  CharacterMotor* motor_ = nullptr;
  engine::ObjectHandle lastAttacker_;
};

}  // namespace kit
