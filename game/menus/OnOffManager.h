#pragma once
// Buttons that show and hide panels, with a click.

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

/// Shows and hides the panels its buttons name.
class OnOffManager : public engine::Component {
  ENGINE_CLASS(OnOffManager)

  engine::AudioSource* buttonAudioSource = nullptr;  // the click sound
  engine::SceneObject* offer = nullptr;              // the panel HideOffer hides

  /// Click, then hides `g`.
  void SetFasle(engine::SceneObject* g);
  /// Click, then shows `g`.
  void SetActive(engine::SceneObject* g);
  /// Hides `offer`, without a click.
  void HideOffer();
};

}  // namespace game
