#pragma once
// The loading panel's view of a scene load.

#include <string_view>

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One frame of a loading panel: the radial shows the load's progress and the text its whole
/// percentage followed by `suffix`. Once the load waits at 0.9 for activation, the panel shows it
/// complete ("100" and the suffix) and lets the scene activate.
void ShowLoadProgress(engine::AsyncOperation& load, engine::Image* radial, engine::Text* text, std::string_view suffix);

}  // namespace game
