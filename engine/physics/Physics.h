#pragma once
// The engine's physics service: trigger entries and line casts over sphere colliders.

#include <cstddef>
#include <vector>

#include "engine/physics/LineHit.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Engine;
class TriggerVolume;

/// Knows every active collider and trigger volume (they register themselves while live), finds
/// trigger entries after each fixed step and answers line casts. Main thread only.
class Physics {
 public:
  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// True when the segment from `from` to `to` enters an active solid collider (one that contains
  /// `from` does not count); `hit`, when given, receives the nearest such entry.
  bool LineCast(Vector3 from, Vector3 to, LineHit* hit = nullptr) const;

  /// Active colliders.
  std::size_t ColliderCount() const { return colliders_.size(); }
  /// Active trigger volumes.
  std::size_t VolumeCount() const { return volumes_.size(); }
  /// Collider-volume pairs overlapping at the last fixed step and still active.
  std::size_t OverlapCount() const { return overlaps_.size(); }

 private:
  friend class Collider;
  friend class TriggerVolume;
  friend class Engine;

  struct Pair {
    TriggerVolume* volume;
    Collider* collider;
    friend bool operator==(const Pair&, const Pair&) = default;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(TriggerVolume& volume);
  void Remove(TriggerVolume& volume);

  /// Finds the pairs that began to overlap and delivers their entries; run after each fixed step.
  void AfterFixedStep();
  void Deliver(std::size_t entryIndex);

  std::vector<Collider*> colliders_;
  std::vector<TriggerVolume*> volumes_;
  std::vector<Pair> overlaps_;  // sorted, so that the next step can look pairs up quickly
  std::vector<Pair> scratch_;   // the next step's overlaps while they are found
  // Entries of the current step. Callbacks may deactivate either side; Remove then blanks the
  // entry so that nothing is delivered to, or about, a component that left.
  std::vector<Pair> entries_;
};

}  // namespace engine
