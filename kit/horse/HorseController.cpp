/*
 * Lets a player's character ride a horse by moving its transform along with the horse's. OnUpdate
 * reads the buttons: a free horse looks for a warrior to mount, a ridden one dismounts or passes
 * the stick to its own motor. Mount and Dismount switch the rider's motor to carried and back, and
 * Carry puts the rider in the saddle on mounting and again in the fixed update. Rider() decides
 * between the two states, so the other methods ask it instead of reading rider_.
 */
#include "kit/horse/HorseController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/PlayerControl.h"
#include "kit/character/Steering.h"
#include "kit/character/ThirdPersonCamera.h"
#include "kit/horse/HorseStable.h"
#include "kit/touch/TouchControls.h"

namespace kit {

namespace {

float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

const engine::ClassInfo& HorseController::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<HorseController, engine::Component>("HorseController")
          .Field("mountReach", &HorseController::mountReach)
          .Field("saddleHeight", &HorseController::saddleHeight)
          .Field("dismountOffset", &HorseController::dismountOffset)
          .Event("onMounted", &HorseController::onMounted, engine::ValueKind::Object)
          .Event("onDismounted", &HorseController::onDismounted, engine::ValueKind::Object)
          .Operation("Mount", &HorseController::Mount)
          .Operation("Dismount", &HorseController::Dismount);
  return info;
}

void HorseController::OnCreate() { motor_ = Object().GetComponent<CharacterMotor>(); }

void HorseController::OnEnable() { HorseStable::Of(GetEngine()).Add(*this); }

void HorseController::OnDisable() {
  // Done first, or the rider would stay carried by a horse that no longer runs.
  Dismount();
  HorseStable::Of(GetEngine()).Remove(*this);
}

// The handle turns null when the rider's object is gone, and the raw pointer is then not used.
Character* HorseController::Rider() const { return riderObject_.Get() != nullptr ? rider_ : nullptr; }

Character* HorseController::NearestWarrior(float& distance) const {
  Character* nearest = nullptr;
  // Stays infinite when nobody qualifies, so it fails a reach test too.
  distance = std::numeric_limits<float>::infinity();
  for (Character* character : CharacterWorld::Of(GetEngine()).Characters()) {
    if (!character->IsAlive() || character->Object().GetComponent<PlayerControl>() == nullptr) continue;
    const CharacterMotor* motor = character->Motor();
    if (motor != nullptr && motor->IsCarried()) continue;
    const float d = FlatDistance(character->Object().transform.position, Object().transform.position);
    if (d < distance) {
      nearest = character;
      distance = d;
    }
  }
  return nearest;
}

bool HorseController::Mount(engine::SceneObject* rider) {
  Character* character = rider != nullptr ? rider->GetComponent<Character>() : nullptr;
  if (character == nullptr || !character->IsAlive() || Rider() != nullptr || rider == &Object()) return false;
  CharacterMotor* riderMotor = character->Motor();
  if (riderMotor == nullptr || riderMotor->IsCarried()) return false;
  riderMotor->SetCarried(true);
  riderObject_ = rider;
  rider_ = character;
  // Needs riderObject_ and rider_ set, since Carry returns early without a rider; onMounted
  // follows, so listeners find the rider seated.
  Carry();
  onMounted.Raise(engine::Value(rider));
  return true;
}

void HorseController::Dismount() {
  Character* rider = Rider();
  // Cleared before the event, so a listener of onDismounted already sees the horse as free. The
  // motor stops even when there was no rider to set down.
  riderObject_ = nullptr;
  rider_ = nullptr;
  if (motor_ != nullptr) motor_->Stop();
  if (rider == nullptr) return;
  const engine::Transform& horse = Object().transform;
  engine::Transform& seat = rider->Object().transform;
  seat.position = horse.position - horse.Right() * dismountOffset;
  if (CharacterMotor* riderMotor = rider->Motor()) riderMotor->SetCarried(false);
  onDismounted.Raise(engine::Value(&rider->Object()));
}

void HorseController::OnUpdate() {
  engine::Engine& engine = GetEngine();
  const TouchControls& touch = TouchControls::Of(engine);
  Character* rider = Rider();
  if (rider != nullptr && !rider->IsAlive()) {
    Dismount();
    return;
  }
  if (rider == nullptr) {
    if (!touch.Down(TouchButton::Mount)) return;
    float distance = 0.0f;
    Character* warrior = NearestWarrior(distance);
    if (warrior == nullptr || distance > mountReach) return;
    // Of the free horses within reach, the nearest takes the warrior.
    if (HorseStable::Of(engine).NearestFree(warrior->Object().transform.position, mountReach) != this) return;
    // From here the warrior counts as carried, so NearestWarrior passes over it when other horses
    // handle the same press.
    Mount(&warrior->Object());
    return;
  }
  if (touch.Down(TouchButton::Dismount)) {
    Dismount();
    return;
  }
  if (motor_ == nullptr) return;
  const ThirdPersonCamera* camera = CharacterWorld::Of(engine).CameraFollowing(rider->Object());
  const engine::Vector3 forward = DirectionOf(camera != nullptr ? camera->yaw : 0.0f);
  // Forward turned a quarter to the right: with the camera at yaw 90, forward is (1, 0, 0) and
  // right is (0, 0, -1), so pushing the stick up rides along +x.
  const engine::Vector3 right{forward.z, 0.0f, -forward.x};
  motor_->Move(right * touch.Axis("Horizontal") + forward * touch.Axis("Vertical"));
  motor_->Face(engine::Vector3::Zero());
}

void HorseController::OnFixedUpdate() { Carry(); }

void HorseController::Carry() {
  Character* rider = Rider();
  if (rider == nullptr) return;
  engine::Transform& seat = rider->Object().transform;
  seat.position = Object().transform.position + engine::Vector3{0.0f, saddleHeight, 0.0f};
  seat.rotation = Object().transform.rotation;
}

}  // namespace kit
