#pragma once
// The level's time limit: minutes and seconds counted down frame by frame, and their MM:SS text.

#include <string>

namespace game {

/// One frame of the countdown of `dt` scaled seconds. While seconds remain they run down and `text`
/// shows the time left; a spent minute restarts at 59 seconds (not 60) without updating the text,
/// and the last spent minute leaves 0:0.
void AdvanceLevelClock(float& minutes, float& seconds, float dt, std::string& text);
/// The MM:SS text of a time left: minutes in their shortest decimal form and whole seconds (never
/// below 0), each with a leading "0" below 10.
std::string LevelClockText(float minutes, float seconds);
/// The advertising countdown's text for step `n`.
std::string AdCountdownText(int n);

}  // namespace game
