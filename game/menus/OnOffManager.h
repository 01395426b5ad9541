#pragma once
// Shows and hides panels from button bindings, with the click of the screen.

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

/// Interface operations that open and close panels: a settings screen, an offer.
class OnOffManager : public engine::Component {
  ENGINE_CLASS(OnOffManager)

  engine::AudioSource* buttonAudioSource = nullptr;  // the click
  engine::SceneObject* offer = nullptr;              // the panel that HideOffer hides

  /// Clicks, then hides `g`.
  void SetFasle(engine::SceneObject* g);
  /// Clicks, then shows `g`.
  void SetActive(engine::SceneObject* g);
  /// Hides `offer`, without a click.
  void HideOffer();

 private:
  void Click();
};

}  // namespace game
