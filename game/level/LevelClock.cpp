#include "game/level/LevelClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

std::string LevelClockText(float minutes, float seconds) {
  std::string text = minutes < 10.0f ? "0" : "";
  text += fmt::format("{}", minutes);
  text += ':';
  if (seconds < 10.0f) text += '0';
  // Content may hold any float: the whole seconds are kept within what the text can show.
  const float whole = std::isfinite(seconds) ? std::clamp(std::floor(seconds), 0.0f, 1e9f) : 0.0f;
  text += fmt::format("{}", static_cast<long long>(whole));
  return text;
}

void AdvanceLevelClock(float& minutes, float& seconds, float dt, std::string& text) {
  if (seconds > 0.0f) {
    seconds -= dt;
    text = LevelClockText(minutes, seconds);
    return;
  }
  seconds = 59.0f;
  if (minutes >= 1.0f) {
    minutes -= 1.0f;
  } else {
    seconds = 0.0f;
    minutes = 0.0f;
  }
}

std::string AdCountdownText(int n) { return "Viewing Advertisement.... " + std::to_string(n); }

}  // namespace game
