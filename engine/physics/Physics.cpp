#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/physics/TriggerVolume.h"

namespace engine {

void Physics::Add(Collider& collider) { colliders_.push_back(&collider); }

void Physics::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  std::erase_if(overlaps_, [&](const Pair& p) { return p.collider == &collider; });
  for (Pair& entry : entries_) {
    if (entry.collider == &collider) entry = {nullptr, nullptr};
  }
}

void Physics::Add(TriggerVolume& volume) { volumes_.push_back(&volume); }

void Physics::Remove(TriggerVolume& volume) {
  std::erase(volumes_, &volume);
  std::erase_if(overlaps_, [&](const Pair& p) { return p.volume == &volume; });
  for (Pair& entry : entries_) {
    if (entry.volume == &volume) entry = {nullptr, nullptr};
  }
}

void Physics::AfterFixedStep() {
  // Unrelated pointers have no order under `<`; std::less gives them a total one.
  const auto less = [](const Pair& a, const Pair& b) {
    if (a.volume != b.volume) return std::less<>()(a.volume, b.volume);
    return std::less<>()(a.collider, b.collider);
  };
  if (volumes_.empty() && overlaps_.empty()) return;  // most scenes: nothing to find, nothing to forget
  // Find everything first and call out afterwards: callbacks may (de)activate volumes and colliders.
  // Entries go in registration order, volumes first, so that runs repeat exactly.
  scratch_.clear();
  entries_.clear();
  for (TriggerVolume* volume : volumes_) {
    // A volume enabled during this frame joins once its first frame has run, like any other hook.
    if (!volume->started_) continue;
    for (Collider* collider : colliders_) {
      SceneObject& other = collider->Object();
      if (&other == &volume->Object() || !volume->Accepts(other.Tag())) continue;
      if (!volume->Overlaps(collider->Center(), std::max(collider->radius, 0.0f))) continue;
      const Pair pair{volume, collider};
      scratch_.push_back(pair);
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), pair, less)) {
        entries_.push_back(pair);
      }
    }
  }
  std::sort(scratch_.begin(), scratch_.end(), less);
  overlaps_.swap(scratch_);
  for (std::size_t i = 0; i < entries_.size(); ++i) Deliver(i);
  entries_.clear();
}

void Physics::Deliver(std::size_t entryIndex) {
  // Re-read the entry after every call out: Remove blanks it when either side stops being active.
  auto volume = [&] { return entries_[entryIndex].volume; };
  if (volume() == nullptr) return;
  SceneObject& other = entries_[entryIndex].collider->Object();
  for (std::size_t k = 0; volume() != nullptr && k < volume()->Object().Components().size(); ++k) {
    Component& c = *volume()->Object().Components()[k];
    if (c.live_ && c.started_) c.OnTriggerEnter(other);
  }
  if (volume() != nullptr) volume()->onTriggerEnter.Raise(Value(&other));
}

bool Physics::LineCast(Vector3 from, Vector3 to, LineHit* hit) const {
  const Vector3 line = to - from;
  const float length = line.Magnitude();
  if (!(length > 0.0f)) return false;  // no direction to cast in (NaN included)
  const Vector3 direction = line / length;

  Collider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (Collider* collider : colliders_) {
    if (collider->isTrigger) continue;
    const float radius = std::max(collider->radius, 0.0f);
    const Vector3 offset = from - collider->Center();
    const float along = Vector3::Dot(offset, direction);
    const float outside = Vector3::Dot(offset, offset) - radius * radius;
    // Starting inside a sphere does not hit it (a cast from a body outwards must not hit that
    // body); neither does a sphere behind the start.
    if (outside < 0.0f || along > 0.0f) continue;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) continue;
    const float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
    if (distance > length || distance >= nearestDistance) continue;
    nearest = collider;
    nearestDistance = distance;
  }
  if (nearest == nullptr) return false;
  if (hit != nullptr) {
    *hit = {&nearest->Object(), nearest, from + direction * nearestDistance, nearestDistance};
  }
  return true;
}

}  // namespace engine
