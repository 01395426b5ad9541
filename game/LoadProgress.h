#pragma once
// What a loading panel shows of a scene load: shared by the start-up and the level selection.

#include <string>
#include <string_view>

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The radial's fill, the percentage text, and whether the load may now activate its scene.
struct LoadProgressView {
  float fill = 0.0f;
  std::string text;
  bool complete = false;

  friend bool operator==(const LoadProgressView&, const LoadProgressView&) = default;
};

/// The panel at `progress`, a load's progress from 0 to 0.9: the whole percent below it followed by
/// `percentSign` ("45 %" or "45%"), and 0.9, where a load waits to be let in, as complete ("100"
/// and the sign, full radial).
LoadProgressView ViewOfLoadProgress(float progress, std::string_view percentSign);

/// One frame of a loading panel: shows the load's view on the radial and the text, and lets the
/// scene activate once the load waits for it.
void ShowLoadProgress(engine::AsyncOperation& load, engine::Image* radial, engine::Text* text,
                      std::string_view percentSign);

}  // namespace game
