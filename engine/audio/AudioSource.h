#pragma once
// A component that plays sound clips from its scene object.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Plays `clip` (or one-shot clips) into the engine's audio record. A source that is disabled, or
/// whose object is inactive in the hierarchy, plays nothing; losing activity stops it.
///
/// Clips carry no length of their own, so a non-looping play counts as playing for `length`
/// seconds of unscaled time (sound does not slow down with the game); a looping one until stopped.
class AudioSource : public Component {
  ENGINE_CLASS(AudioSource)

  std::string clip;           // the source's own clip; empty plays nothing
  bool loop = false;          // the own clip plays until stopped
  bool playOnEnable = false;  // plays the own clip each time the source becomes active
  bool mute = false;          // plays go on, silently (recorded with volume 0)
  float length = 1.0f;        // seconds a non-looping play counts as playing

  /// 0 to 1.
  float Volume() const { return volume_; }
  /// Sets the volume, clamped to 0..1 (NaN becomes 0).
  void SetVolume(float volume);

  /// Starts (or restarts) the own clip; nothing when inactive or when `clip` is empty.
  void Play();
  /// Plays `clipName` once over whatever plays; it does not change IsPlaying. Same rules as Play.
  void PlayOneShot(std::string clipName);
  /// Ends the own clip.
  void Stop() { playing_ = false; }
  /// True from Play until Stop, deactivation, or (not looping) `length` unscaled seconds.
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Start(std::string clipName, bool oneShot);

  float volume_ = 1.0f;
  bool playing_ = false;
  bool looping_ = false;  // `loop` as it was at Play
  double endsAt_ = 0.0;   // unscaled time at which a non-looping play ends
};

}  // namespace engine
