#pragma once
// The engine's audio service. Nothing is mixed here: the service keeps the master controls and a
// record of every play, which tests and scripts assert on and a front end may turn into sound.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioPlay.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioSource;
class SceneObject;
class Time;

/// Master volume, pause and the record of plays. Main thread only.
class Audio {
 public:
  /// Frames of plays are read from `time`, which must outlive the service.
  explicit Audio(const Time& time) : time_(time) {}
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Volume applied on top of every source, 0 to 1.
  float MasterVolume() const { return masterVolume_; }
  /// Sets the master volume, clamped to 0..1 (NaN becomes 0).
  void SetMasterVolume(float volume);
  /// True while output is held; plays are still recorded and sources keep their state.
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  /// Plays `clip` once at a point of the world, with no source; an empty clip plays nothing.
  void PlayAt(std::string clip, Vector3 point, float volume = 1.0f);

  /// Every play since start (or the last ClearPlays), oldest first.
  const std::vector<AudioPlay>& Plays() const { return plays_; }
  /// True when `clip` is in the record.
  bool WasPlayed(std::string_view clip) const;
  /// How often `clip` is in the record.
  std::size_t PlayCount(std::string_view clip) const;
  /// Empties the record; a front end that consumes plays calls this once it has taken them.
  void ClearPlays() { plays_.clear(); }

 private:
  friend class AudioSource;

  void Record(std::string clip, std::string source, float volume, bool oneShot, Vector3 position);

  const Time& time_;
  float masterVolume_ = 1.0f;
  bool paused_ = false;
  std::vector<AudioPlay> plays_;
};

}  // namespace engine
