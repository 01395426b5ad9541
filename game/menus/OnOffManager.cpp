/*
 * Lets buttons show or hide a panel passed as an argument, with a click, and hide one fixed offer
 * panel silently. The click comes before the null test, so a binding without a target still
 * sounds.
 */
#include "game/menus/OnOffManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& OnOffManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<OnOffManager>("OnOffManager", &engine::Component::StaticClass())
          .Field("buttonAudioSource", &OnOffManager::buttonAudioSource)
          .Field("offer", &OnOffManager::offer)
          .Operation("SetFasle", &OnOffManager::SetFasle)
          .Operation("SetActive", &OnOffManager::SetActive)
          .Operation("HideOffer", &OnOffManager::HideOffer);
  return info;
}

void OnOffManager::SetFasle(engine::SceneObject* g) {
  Click();
  if (g != nullptr) g->SetActive(false);
}

// Acts on the object passed in, not on the object that carries this component.
void OnOffManager::SetActive(engine::SceneObject* g) {
  Click();
  if (g != nullptr) g->SetActive(true);
}

void OnOffManager::HideOffer() {
  if (offer != nullptr) offer->SetActive(false);
}

// A screen without a click source stays silent, and its panels still open and close.
void OnOffManager::Click() {
  if (buttonAudioSource != nullptr) buttonAudioSource->Play();
}

}  // namespace game
