#pragma once
// The characters of one run: who is where, the arrows in flight and the deaths so far.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/physics/SpatialGrid.h"
#include "kit/character/Arrow.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterSide.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace kit {

class ThirdPersonCamera;

/// The engine's character framework state: every active character, found by place through a grid
/// so that a search costs what is near it; the arrows in flight, moved after every fixed step; the
/// record of deaths; the cameras and whom they follow. Main thread only.
///
/// Searches during a fixed step see characters within a metre of where they stood at the step's
/// first search; outside fixed steps they look at every character where it stands.
class CharacterWorld {
 public:
  /// How far a character may move within a fixed step and still be found by that step's searches.
  static constexpr float kMoveSlack = 1.0f;

  CharacterWorld() = default;
  CharacterWorld(const CharacterWorld&) = delete;
  CharacterWorld& operator=(const CharacterWorld&) = delete;

  /// The world of `engine`, made on first use.
  static CharacterWorld& Of(engine::Engine& engine);

  /// Active characters, in the order they became active.
  const std::vector<Character*>& Characters() const { return characters_; }
  /// Calls `visit(character)` for every active character whose centre may lie within `radius` of
  /// `point` on the ground (and some further away: the caller measures). `visit` must not make
  /// characters come or go; gather first, act afterwards.
  template <class Visit>
  void ForEachNear(engine::Vector3 point, float radius, Visit&& visit);
  /// The first living character on an object tagged `tag`, or null.
  Character* FindTagged(std::string_view tag) const;

  /// Sends an arrow on its way.
  void Launch(const Arrow& arrow);
  /// Arrows in flight.
  const std::vector<Arrow>& Arrows() const { return arrows_; }
  /// Arrows that have hit a character of another side, and that something else stopped.
  std::int32_t ArrowHits() const { return arrowHits_; }
  std::int32_t ArrowsStopped() const { return arrowsStopped_; }

  /// Deaths of characters of `side` so far.
  std::int32_t Deaths(CharacterSide side) const;
  /// Names of the dead, in the order they died.
  const std::vector<std::string>& DeathRecord() const { return deathRecord_; }

  /// The camera that follows `target`, or null.
  const ThirdPersonCamera* CameraFollowing(const engine::SceneObject& target) const;

 private:
  friend class Character;
  friend class ThirdPersonCamera;

  void Add(Character& character);
  void Remove(Character& character);
  void RecordDeath(const Character& character);
  void Add(ThirdPersonCamera& camera);
  void Remove(ThirdPersonCamera& camera);
  void AfterFixedStep();
  void MoveArrows(float seconds);
  bool InFixedStep() const;
  void Index();

  engine::Engine* engine_ = nullptr;
  engine::Subscription<> fixedStep_;
  std::vector<Character*> characters_;
  engine::SpatialGrid grid_{4.0f};
  bool indexed_ = false;
  std::vector<Arrow> arrows_;
  struct Hit {
    engine::ObjectHandle target;
    engine::Vector3 at;
    float damage;
    engine::ObjectHandle shooter;
  };
  std::vector<Hit> hits_;  // of the current step, dealt after every arrow has moved
  std::int32_t arrowHits_ = 0;
  std::int32_t arrowsStopped_ = 0;
  std::array<std::int32_t, 3> deaths_{};
  std::vector<std::string> deathRecord_;
  std::vector<ThirdPersonCamera*> cameras_;
};

template <class Visit>
void CharacterWorld::ForEachNear(engine::Vector3 point, float radius, Visit&& visit) {
  if (!InFixedStep()) {
    for (Character* character : characters_) visit(*character);
    return;
  }
  if (!indexed_) Index();
  const float reach = radius + kMoveSlack;
  grid_.Query(point.x - reach, point.z - reach, point.x + reach, point.z + reach,
              [&](std::uint32_t i) { visit(*characters_[i]); });
}

}  // namespace kit
