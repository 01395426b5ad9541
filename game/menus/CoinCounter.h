#pragma once
// The coins won in a level, counted up on the level-complete screen.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Takes the level's total cash on its first frame, then shows 0, 100, 200 ... one step a rendered
/// frame, whatever the time scale, up to the largest multiple of 100 not above the total.
class CoinCounter : public engine::Component {
  ENGINE_CLASS(CoinCounter)

  std::int32_t coinCount = 10;            // the total to count to
  std::int32_t currentCount = 0;          // the value shown next
  engine::Text* iterationText = nullptr;  // the counting text

  /// One step of the count: 100 coins a frame.
  static constexpr std::int32_t kStep = 100;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  bool finished_ = false;  // the count reached the end of the 32-bit range
};

}  // namespace game
