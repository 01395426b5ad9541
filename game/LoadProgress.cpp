#include "game/LoadProgress.h"

#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ShowLoadProgress(engine::AsyncOperation& load, engine::Image* radial, engine::Text* text, std::string_view suffix) {
  const float progress = load.Progress();
  if (radial != nullptr) radial->SetFillAmount(progress);
  if (text != nullptr) text->text = std::to_string(static_cast<int>(progress * 100.0f)).append(suffix);
  // The engine reports exactly 0.9 once the scene is loaded and waits to be switched in.
  if (progress == 0.9f) {
    if (radial != nullptr) radial->SetFillAmount(1.0f);
    if (text != nullptr) text->text = std::string("100").append(suffix);
    load.SetAllowSceneActivation(true);
  }
}

}  // namespace game
