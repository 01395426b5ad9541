/*
 * Plays the given audio source and treats null as a silent button.
 */
#include "game/menus/ButtonClick.h"

#include "engine/audio/AudioSource.h"

namespace game {

void ButtonClick(engine::AudioSource* buttonAudioSource) {
  if (buttonAudioSource != nullptr) buttonAudioSource->Play();
}

}  // namespace game
