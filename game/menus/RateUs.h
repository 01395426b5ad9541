#pragma once
// The rate-the-game screen of the menus and the gameplay scene: a first page, then the store.

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameSettings;

/// Opens on its first page; rating stores "RateGame" = 3 and opens this app's store page.
class RateUs : public engine::Component {
  ENGINE_CLASS(RateUs)

  engine::SceneObject* likeScreen = nullptr;  // the first page
  engine::SceneObject* rateScreen = nullptr;  // the second page
  const GameSettings* addresses = nullptr;    // the store's address

  /// Stores that the player rated, opens this app's store page and hides the screen.
  void RateUsButton();
  /// Stores that the player rated.
  void SetRatePref();

 protected:
  void OnEnable() override;
};

}  // namespace game
