#include "game/LoadProgress.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

LoadProgressView ViewOfLoadProgress(float progress, std::string_view percentSign) {
  // The engine reports exactly 0.9 once the scene is loaded and waits to be switched in.
  if (progress == 0.9f) return {1.0f, std::string("100").append(percentSign), true};
  return {progress, std::to_string(static_cast<int>(progress * 100.0f)).append(percentSign), false};
}

void ShowLoadProgress(engine::AsyncOperation& load, engine::Image* radial, engine::Text* text,
                      std::string_view percentSign) {
  const LoadProgressView view = ViewOfLoadProgress(load.Progress(), percentSign);
  if (radial != nullptr) radial->SetFillAmount(view.fill);
  if (text != nullptr) text->text = view.text;
  if (view.complete) load.SetAllowSceneActivation(true);
}

}  // namespace game
