#pragma once
// What the start-up's loading panel shows for the progress of a scene load.

#include <string>

namespace game {

/// The radial's fill, the percentage text, and whether the load may now activate its scene.
struct LoadProgressView {
  float fill = 0.0f;
  std::string text;
  bool complete = false;

  friend bool operator==(const LoadProgressView&, const LoadProgressView&) = default;
};

/// The panel at `progress`, a load's progress from 0 to 0.9: the whole percent below it ("45 %"),
/// and 0.9, where a load waits to be let in, as complete ("100 %", full radial).
LoadProgressView ViewOfLoadProgress(float progress);

}  // namespace game
