#pragma once
// The engine's physics service: trigger entries and exits, line casts, sliding bodies and the
// ground, over sphere and box colliders.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/LineHit.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class Collider;
class Ground;
class Time;
class TriggerVolume;

/// Knows every active collider, trigger volume and ground (they register themselves while live),
/// finds trigger entries and exits after each fixed step and answers queries. Main thread only.
///
/// Queries made during a fixed step look colliders up in a grid built at the first query after
/// anything may have moved (each fixed step, a collider coming or going), so their cost follows
/// what is near them. A collider that moves more than kMoveSlack within one fixed step after that
/// may be missed by the step's remaining queries; one placed from elsewhere (a teleport) counts
/// from the next step. Queries outside fixed steps look at every collider where it stands.
class Physics {
 public:
  /// How far a collider may move within a fixed step and still be found by its queries.
  static constexpr float kMoveSlack = 1.0f;

  /// `time` tells whether a fixed step is running; it must outlive the service.
  explicit Physics(const Time& time);
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// True when the segment from `from` to `to` enters an active solid collider (one that contains
  /// `from` does not count); `hit`, when given, receives the nearest such entry.
  bool LineCast(Vector3 from, Vector3 to, LineHit* hit = nullptr) const;

  /// Where a sphere of `radius` centred at `from` ends when it moves by `delta` and solid
  /// colliders other than `self` push it back out sideways: a body walking into a wall slides
  /// along it. The push is horizontal, so bodies are never lifted onto what they meet.
  Vector3 SlideSphere(Vector3 from, Vector3 delta, float radius, const Collider* self) const;

  /// True while at least one ground is active: then bodies keep to the grounds.
  bool HasGround() const { return !grounds_.empty(); }
  /// The height of the highest ground under (x, z) whose surface is at most `maxHeight`; nullopt
  /// when there is none.
  std::optional<float> GroundHeight(float x, float z, float maxHeight) const;

  /// Active colliders.
  std::size_t ColliderCount() const { return colliders_.size(); }
  /// Active trigger volumes.
  std::size_t VolumeCount() const { return volumes_.size(); }
  /// Collider-volume pairs overlapping at the last fixed step and still active.
  std::size_t OverlapCount() const { return overlaps_.size(); }

 private:
  friend class Collider;
  friend class Ground;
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
  void Add(Ground& ground);
  void Remove(Ground& ground);

  /// Finds the pairs that stopped and began to overlap and delivers their exits, then their
  /// entries; run after each fixed step.
  void AfterFixedStep();
  void Deliver(std::vector<Pair>& pairs, std::size_t index, bool entry);

  /// Calls `visit(collider)` for every active collider that may meet the rectangle around the
  /// points, `margin` wide.
  template <class Visit>
  void ForNearby(Vector3 a, Vector3 b, float margin, Visit&& visit) const;

  const Time& time_;
  std::vector<Collider*> colliders_;
  std::vector<TriggerVolume*> volumes_;
  std::vector<Ground*> grounds_;
  std::vector<Pair> overlaps_;  // sorted, so that the next step can look pairs up quickly
  std::vector<Pair> scratch_;   // the next step's overlaps while they are found
  // Exits and entries of the current step. Callbacks may deactivate either side; Remove then
  // blanks the pair so that nothing is delivered to, or about, a component that left.
  std::vector<Pair> exits_;
  std::vector<Pair> entries_;
  mutable SpatialGrid grid_;  // colliders by index into colliders_, while gridValid_
  mutable bool gridValid_ = false;
};

}  // namespace engine
