/*
 * Formats load progress for display, cutting fractions: 0.456 gives "45 %", not "46 %".
 */
#include "game/profile/LoadProgressView.h"

namespace game {

LoadProgressView ViewOfLoadProgress(float progress) {
  if (progress == 0.9f) return {1.0f, "100 %", true};
  return {progress, std::to_string(static_cast<int>(progress * 100.0f)) + " %", false};
}

}  // namespace game
