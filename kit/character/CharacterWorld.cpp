/*
 * Keeps the characters, arrows, deaths and cameras of one run. After each fixed step the arrows
 * fly, then the search grid is marked stale; the first ForEachNear of the next step rebuilds it.
 * Adding or removing a character marks it stale as well, because the grid stores positions in
 * characters_ and not pointers. Arrow damage comes in two passes, first gathered and then dealt,
 * so that its consequences cannot disturb the flight loop.
 */
#include "kit/character/CharacterWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/LineHit.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/ThirdPersonCamera.h"

namespace kit {

CharacterWorld& CharacterWorld::Of(engine::Engine& engine) {
  CharacterWorld& world = engine.Context<CharacterWorld>();
  // Makes sure of a single subscription however often this is called. The callback holds a
  // reference to the world, which therefore must not move.
  if (!world.fixedStep_.Active()) {
    world.engine_ = &engine;
    // The engine's events outlive its per-run services, so the subscription can end with these.
    world.fixedStep_.Subscribe(engine.onFixedStep, [&world] { world.AfterFixedStep(); });
  }
  return world;
}

bool CharacterWorld::InFixedStep() const { return engine_ != nullptr && engine_->GetTime().InFixedStep(); }

void CharacterWorld::Add(Character& character) {
  characters_.push_back(&character);
  indexed_ = false;
}

void CharacterWorld::Remove(Character& character) {
  std::erase(characters_, &character);
  indexed_ = false;
}

void CharacterWorld::Index() {
  grid_.Clear(static_cast<std::uint32_t>(characters_.size()));
  for (std::uint32_t i = 0; i < characters_.size(); ++i) {
    const engine::Vector3 at = characters_[i]->Object().transform.position;
    const float r = characters_[i]->Radius();
    grid_.Add(i, at.x - r, at.z - r, at.x + r, at.z + r);
  }
  grid_.Build();
  indexed_ = true;
}

Character* CharacterWorld::FindTagged(std::string_view tag) const {
  for (Character* character : characters_) {
    if (character->IsAlive() && character->Object().CompareTag(tag)) return character;
  }
  return nullptr;
}

void CharacterWorld::Launch(const Arrow& arrow) { arrows_.push_back(arrow); }

std::int32_t CharacterWorld::Deaths(CharacterSide side) const {
  // A negative side turns into a huge index, so the one bounds check covers both ends.
  const auto index = static_cast<std::size_t>(side);
  return index < deaths_.size() ? deaths_[index] : 0;
}

void CharacterWorld::RecordDeath(const Character& character) {
  const auto index = static_cast<std::size_t>(character.side);
  if (index < deaths_.size()) ++deaths_[index];
  // The name is stored as a string of its own, and also for a side that has no counter.
  deathRecord_.push_back(character.Object().Name());
}

void CharacterWorld::Add(ThirdPersonCamera& camera) { cameras_.push_back(&camera); }

void CharacterWorld::Remove(ThirdPersonCamera& camera) { std::erase(cameras_, &camera); }

const ThirdPersonCamera* CharacterWorld::CameraFollowing(const engine::SceneObject& target) const {
  for (const ThirdPersonCamera* camera : cameras_) {
    if (camera->Target() == &target) return camera;
  }
  return nullptr;
}

void CharacterWorld::AfterFixedStep() {
  MoveArrows(engine_->GetTime().DeltaTime());
  // Characters moved during the step; the next step's first search sorts them again.
  indexed_ = false;
}

void CharacterWorld::MoveArrows(float seconds) {
  if (arrows_.empty()) return;
  const engine::Physics& physics = engine_->GetPhysics();
  hits_.clear();
  // Flown and stopped arrows are dropped in place, keeping the rest in launch order.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    Arrow& arrow = arrows_[i];
    engine::Vector3 step = arrow.velocity * seconds;
    float length = step.Magnitude();
    // Skipping an arrow without copying it down to `kept` is what removes it. The negated tests
    // drop NaN values too.
    if (!(length > 0.0f) || !(arrow.rangeLeft > 0.0f)) continue;
    if (length > arrow.rangeLeft) {
      // The last stretch is cut to the range left: a step of 0.8 with 0.2 left is scaled by 0.25.
      step = step * (arrow.rangeLeft / length);
      length = arrow.rangeLeft;
    }
    engine::LineHit hit;
    if (physics.LineCast(arrow.position, arrow.position + step, &hit)) {
      const Character* struck = hit.object->GetComponent<Character>();
      if (struck != nullptr && struck->IsAlive() && struck->side != arrow.side) {
        hits_.push_back({hit.object, hit.point, arrow.damage, arrow.shooter});
        ++arrowHits_;
      } else {
        // Allies and the dead stop an arrow just as a wall does, without damage.
        ++arrowsStopped_;
      }
      continue;
    }
    arrow.position += step;
    arrow.rangeLeft -= length;
    if (arrow.rangeLeft <= 0.0f) continue;
    // `kept` never passes `i`, so no arrow is overwritten before it has flown.
    arrows_[kept++] = arrow;
  }
  // Cut before any damage is dealt, so an arrow launched by a binding during that damage is
  // appended and survives.
  arrows_.resize(kept);
  // Dealt once every arrow has flown: a death may switch colliders off, and its bindings may do
  // anything at all.
  for (const Hit& h : hits_) {
    // Resolved again for each hit, since an earlier one may have destroyed the target. A shooter
    // that has gone is passed as null, and the damage still counts.
    engine::SceneObject* target = h.target.Get();
    Character* struck = target != nullptr ? target->GetComponent<Character>() : nullptr;
    if (struck == nullptr) continue;
    engine::SceneObject* shooter = h.shooter.Get();
    struck->TakeDamage(h.damage, h.at, shooter != nullptr ? shooter->GetComponent<Character>() : nullptr);
  }
}

}  // namespace kit
