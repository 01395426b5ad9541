/*
 * Counts a number up in a text, one step an update. The first frame takes the total from the
 * running level, and each update writes the current value before adding the step, so zero is shown
 * too.
 */
#include "game/menus/CoinCounter.h"

#include <limits>
#include <string>

#include "engine/core/Wrapping.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/level/GameStateManager.h"

namespace game {

const engine::ClassInfo& CoinCounter::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<CoinCounter, engine::Component>("CoinCounter")
          .Field("coinCount", &CoinCounter::coinCount)
          .Field("currentCount", &CoinCounter::currentCount)
          .Field("iterationText", &CoinCounter::iterationText);
  return info;
}

void CoinCounter::OnFirstFrame() {
  // Without a level the total already in the field is kept.
  if (const GameStateManager* level = GameStateManager::instance) {
    coinCount = engine::WrappingAdd(level->levelCash, level->cashForCurrentLevel);
  }
}

void CoinCounter::OnUpdate() {
  // For a total of 250 the text shows 0, 100 and 200; the count then stands at 300 and stops here.
  if (finished_ || currentCount > coinCount) return;
  if (iterationText != nullptr) iterationText->text = std::to_string(currentCount);
  // A total near the 32-bit limit ends where the next step would leave the range.
  if (currentCount > std::numeric_limits<std::int32_t>::max() - kStep) {
    finished_ = true;
    return;
  }
  currentCount += kStep;
}

}  // namespace game
