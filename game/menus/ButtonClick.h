#pragma once
// The click of a screen's buttons.

namespace engine {
class AudioSource;
}

namespace game {

/// Plays a screen's button sound once, at the start of a button operation; nothing without one.
void ButtonClick(engine::AudioSource* buttonAudioSource);

}  // namespace game
