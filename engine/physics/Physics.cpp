#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ground.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Cells of the collider grid: about a body's reach, so a body's queries look at a few cells.
constexpr float kCellSize = 4.0f;
// A body pushed out of several colliders at once settles within a few rounds.
constexpr int kSlideRounds = 3;

}  // namespace

Physics::Physics(const Time& time) : time_(time), grid_(kCellSize) {}

void Physics::Add(Collider& collider) {
  colliders_.push_back(&collider);
  gridValid_ = false;
}

void Physics::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  gridValid_ = false;
  std::erase_if(overlaps_, [&](const Pair& p) { return p.collider == &collider; });
  for (std::vector<Pair>* pairs : {&entries_, &exits_}) {
    for (Pair& pair : *pairs) {
      if (pair.collider == &collider) pair = {nullptr, nullptr};
    }
  }
}

void Physics::Add(TriggerVolume& volume) { volumes_.push_back(&volume); }

void Physics::Remove(TriggerVolume& volume) {
  std::erase(volumes_, &volume);
  std::erase_if(overlaps_, [&](const Pair& p) { return p.volume == &volume; });
  for (std::vector<Pair>* pairs : {&entries_, &exits_}) {
    for (Pair& pair : *pairs) {
      if (pair.volume == &volume) pair = {nullptr, nullptr};
    }
  }
}

void Physics::Add(Ground& ground) { grounds_.push_back(&ground); }

void Physics::Remove(Ground& ground) { std::erase(grounds_, &ground); }

void Physics::AfterFixedStep() {
  // Things moved during the step; the next query sorts them into the grid again.
  gridValid_ = false;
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
  exits_.clear();
  for (TriggerVolume* volume : volumes_) {
    // A volume enabled during this frame joins once its first frame has run, like any other hook.
    if (!volume->started_) continue;
    for (Collider* collider : colliders_) {
      SceneObject& other = collider->Object();
      if (&other == &volume->Object() || !volume->Accepts(other.Tag())) continue;
      if (!volume->Overlaps(collider->Center(), collider->BoundingRadius())) continue;
      const Pair pair{volume, collider};
      scratch_.push_back(pair);
      if (!std::binary_search(overlaps_.begin(), overlaps_.end(), pair, less)) {
        entries_.push_back(pair);
      }
    }
  }
  std::sort(scratch_.begin(), scratch_.end(), less);
  // A pair of the last step that is not found now has come apart; both sides are still active,
  // since a side that left took its pairs with it.
  for (const Pair& pair : overlaps_) {
    if (!std::binary_search(scratch_.begin(), scratch_.end(), pair, less)) exits_.push_back(pair);
  }
  overlaps_.swap(scratch_);
  for (std::size_t i = 0; i < exits_.size(); ++i) Deliver(exits_, i, false);
  for (std::size_t i = 0; i < entries_.size(); ++i) Deliver(entries_, i, true);
  exits_.clear();
  entries_.clear();
}

void Physics::Deliver(std::vector<Pair>& pairs, std::size_t index, bool entry) {
  // Re-read the pair after every call out: Remove blanks it when either side stops being active.
  auto volume = [&] { return pairs[index].volume; };
  if (volume() == nullptr) return;
  SceneObject& other = pairs[index].collider->Object();
  for (std::size_t k = 0; volume() != nullptr && k < volume()->Object().Components().size(); ++k) {
    Component& c = *volume()->Object().Components()[k];
    if (!c.live_ || !c.started_) continue;
    if (entry) {
      c.OnTriggerEnter(other);
    } else {
      c.OnTriggerExit(other);
    }
  }
  if (volume() == nullptr) return;
  (entry ? volume()->onTriggerEnter : volume()->onTriggerExit).Raise(Value(&other));
}

template <class Visit>
void Physics::ForNearby(Vector3 a, Vector3 b, float margin, Visit&& visit) const {
  if (!time_.InFixedStep()) {
    for (Collider* collider : colliders_) visit(*collider);
    return;
  }
  if (!gridValid_) {
    grid_.Clear(static_cast<std::uint32_t>(colliders_.size()));
    for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
      const Vector3 c = colliders_[i]->Center();
      const float r = colliders_[i]->BoundingRadius();
      grid_.Add(i, c.x - r, c.z - r, c.x + r, c.z + r);
    }
    grid_.Build();
    gridValid_ = true;
  }
  const float reach = margin + kMoveSlack;
  grid_.Query(std::min(a.x, b.x) - reach, std::min(a.z, b.z) - reach, std::max(a.x, b.x) + reach,
              std::max(a.z, b.z) + reach, [&](std::uint32_t i) { visit(*colliders_[i]); });
}

bool Physics::LineCast(Vector3 from, Vector3 to, LineHit* hit) const {
  const Vector3 line = to - from;
  const float length = line.Magnitude();
  if (!(length > 0.0f)) return false;  // no direction to cast in (NaN included)
  const Vector3 direction = line / length;

  Collider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  ForNearby(from, to, 0.0f, [&](Collider& collider) {
    if (collider.isTrigger) return;
    const float distance = collider.RayEntry(from, direction);
    if (distance < 0.0f || distance > length || distance >= nearestDistance) return;
    nearest = &collider;
    nearestDistance = distance;
  });
  if (nearest == nullptr) return false;
  if (hit != nullptr) {
    *hit = {&nearest->Object(), nearest, from + direction * nearestDistance, nearestDistance};
  }
  return true;
}

namespace {

// The sideways push that takes a sphere of `radius` at `at` out of `collider`, or zero when they
// do not touch; `from` is where the sphere came from, for a centre that ended up inside.
Vector3 PushOut(const Collider& collider, Vector3 at, Vector3 from, float radius) {
  const Vector3 c = collider.Center();
  if (!collider.IsBox()) {
    if (std::abs(at.y - c.y) >= collider.radius + radius) return Vector3::Zero();
    const Vector3 offset{at.x - c.x, 0.0f, at.z - c.z};
    const float reach = std::max(collider.radius, 0.0f) + radius;
    const float gap = offset.Magnitude();
    if (gap >= reach) return Vector3::Zero();
    Vector3 away = gap > 1e-5f ? offset / gap : Vector3{from.x - at.x, 0.0f, from.z - at.z}.Normalized();
    if (away == Vector3::Zero()) away = Vector3::Right();
    return away * (reach - gap);
  }
  // In the box's own axes: outside, the push is along the horizontal gap to the nearest point;
  // inside, out through the nearer of the side faces (towards where the sphere came from when
  // it sits on the middle line).
  const Quaternion turn = collider.Object().transform.rotation.Normalized();
  const Quaternion back = turn.Inverse();
  const Vector3 local = back * (at - c);
  const Vector3 half = collider.size * 0.5f;
  const Vector3 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                        std::clamp(local.z, -half.z, half.z)};
  const Vector3 gap = local - nearest;
  Vector3 push;
  if (gap.x != 0.0f || gap.z != 0.0f || gap.y != 0.0f) {
    if (std::abs(gap.y) >= radius) return Vector3::Zero();
    const Vector3 side{gap.x, 0.0f, gap.z};
    const float length = side.Magnitude();
    if (length >= radius || length < 1e-6f) return Vector3::Zero();  // clear of it, or on top of it
    push = side * ((radius - length) / length);
  } else {
    const Vector3 came = back * (from - c);
    const auto outward = [](float own, float earlier) {
      if (std::abs(own) > 1e-6f) return own > 0.0f ? 1.0f : -1.0f;
      return earlier >= 0.0f ? 1.0f : -1.0f;
    };
    const float depthX = half.x - std::abs(local.x);
    const float depthZ = half.z - std::abs(local.z);
    if (depthX < depthZ) {
      push = Vector3{outward(local.x, came.x) * (half.x + radius) - local.x, 0.0f, 0.0f};
    } else {
      push = Vector3{0.0f, 0.0f, outward(local.z, came.z) * (half.z + radius) - local.z};
    }
  }
  const Vector3 world = turn * push;
  return Vector3{world.x, 0.0f, world.z};
}

}  // namespace

Vector3 Physics::SlideSphere(Vector3 from, Vector3 delta, float radius, const Collider* self) const {
  Vector3 at = from + delta;
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return from;
  radius = std::max(radius, 0.0f);
  for (int round = 0; round < kSlideRounds; ++round) {
    // Every push of a round is measured from the same place and summed, so the result does not
    // depend on the order in which the colliders are found.
    Vector3 total;
    bool pushed = false;
    ForNearby(from, at, radius, [&](const Collider& collider) {
      if (&collider == self || collider.isTrigger) return;
      const Vector3 push = PushOut(collider, at, from, radius);
      if (push == Vector3::Zero()) return;
      total += push;
      pushed = true;
    });
    if (!pushed) break;
    at += total;
  }
  return at;
}

std::optional<float> Physics::GroundHeight(float x, float z, float maxHeight) const {
  std::optional<float> best;
  for (const Ground* ground : grounds_) {
    const float height = ground->Height();
    if (height > maxHeight || (best && height <= *best)) continue;
    if (ground->Covers(x, z)) best = height;
  }
  return best;
}

}  // namespace engine
