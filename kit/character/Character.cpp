/*
 * Carries a fighter from creation to removal. Damage is weighed against the guard and taken from
 * health, and both running out of health and Kill end in the same death step. An alive flag guards
 * that step, so it runs once. Sibling components are looked up at creation and may be absent, in
 * which case default sizes and no defence apply.
 */
#include "kit/character/Character.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/CombatRules.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/ShieldItem.h"

namespace kit {

namespace {

// A body without a collider is about a person wide and stands with its middle at this height.
constexpr float kDefaultRadius = 0.4f;
constexpr float kDefaultCenterHeight = 0.9f;

}  // namespace

const engine::ClassInfo& Character::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Character, engine::Component>("Character")
          .Field("side", &Character::side)
          .Field("health", &Character::health)
          .Field("corpseSeconds", &Character::corpseSeconds)
          .Event("onDeath", &Character::onDeath, engine::ValueKind::Object)
          .Event("onDamaged", &Character::onDamaged, engine::ValueKind::Float)
          .Operation("Kill", &Character::Kill);
  return info;
}

void Character::OnCreate() {
  // Taken from the field at creation, so later changes to health leave the maximum alone.
  maxHealth_ = health;
  collider_ = Object().GetComponent<engine::Collider>();
  items_ = Object().GetComponent<ItemManager>();
  motor_ = Object().GetComponent<CharacterMotor>();
}

void Character::OnEnable() { CharacterWorld::Of(GetEngine()).Add(*this); }

void Character::OnDisable() { CharacterWorld::Of(GetEngine()).Remove(*this); }

// While blocking, a shield's block value takes the place of the weapon's; they do not add up. With
// the guard down only a shield still helps, through its frontDefense.
float Character::Defense() const {
  const ShieldItem* shield = items_ != nullptr ? items_->Shield() : nullptr;
  if (blocking_) {
    if (shield != nullptr) return shield->blockDefense;
    return items_ != nullptr ? items_->MeleeWeapon().blockDefense : 0.0f;
  }
  return shield != nullptr ? shield->frontDefense : 0.0f;
}

void Character::TakeDamage(float damage, engine::Vector3 source, const Character* attacker) {
  if (!alive_) return;
  const bool front = FromFront(Object().transform.position, Object().transform.Forward(), source);
  const float taken = DamageTaken(damage, front, Defense());
  // Recorded before the damage test, so a blow the guard stops completely still reveals who
  // struck. Harming itself is not recorded.
  if (attacker != nullptr && attacker != this) lastAttacker_ = &attacker->Object();
  if (!(taken > 0.0f)) return;
  health = std::max(health - taken, 0.0f);
  onDamaged.Raise(engine::Value(health));
  // Listeners to onDamaged have just run and may have called Kill(); testing alive_ again prevents
  // a second death.
  if (health <= 0.0f && alive_) Die();
}

void Character::Kill() {
  if (alive_) Die();
}

void Character::Die() {
  // Cleared before anything else, so damage or a Kill() from an onDeath listener finds the
  // character already dead.
  alive_ = false;
  blocking_ = false;
  health = 0.0f;
  if (motor_ != nullptr) motor_->Stop();
  // The body lies where it fell: arrows and the living pass over it.
  if (collider_ != nullptr) collider_->SetEnabled(false);
  CharacterWorld::Of(GetEngine()).RecordDeath(*this);
  // Removal is requested before onDeath is raised. A corpseSeconds that is negative or NaN counts
  // as 0.
  GetEngine().Destroy(Object(), corpseSeconds > 0.0f ? corpseSeconds : 0.0f);
  onDeath.Raise(engine::Value(&Object()));
}

engine::Vector3 Character::Center() const {
  if (collider_ != nullptr) return collider_->Center();
  return Object().transform.position + engine::Vector3{0.0f, kDefaultCenterHeight, 0.0f};
}

float Character::Radius() const {
  if (collider_ == nullptr) return kDefaultRadius;
  return collider_->IsBox() ? collider_->BoundingRadius() : std::max(collider_->radius, 0.0f);
}

// Looks the character up through the handle, so an attacker whose object is gone gives null.
Character* Character::LastAttacker() const {
  engine::SceneObject* object = lastAttacker_.Get();
  return object != nullptr ? object->GetComponent<Character>() : nullptr;
}

void Character::CheckContent(std::vector<std::string>& problems) const {
  if (!(health > 0.0f))
    problems.push_back(fmt::format("/fields/health: {} leaves the character dead from the start", health));
  if (!(corpseSeconds >= 0.0f))
    problems.push_back(fmt::format("/fields/corpseSeconds: {} cannot be negative", corpseSeconds));
  const auto value = static_cast<std::int32_t>(side);
  if (value < 0 || value > 2) {
    problems.push_back(
        fmt::format("/fields/side: {} is no side; 0 none, 1 the warriors, 2 the enemies", value));
  }
}

}  // namespace kit
