/*
 * Logs plays instead of producing sound: PlayAt and the audio sources both end in Record, which
 * stamps the current frame, and the queries scan that log linearly. The log grows until ClearPlays
 * is called.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
// NaN is tested first because std::clamp would let it through; 1.5 becomes 1 and -0.2 becomes 0.
float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

void Audio::SetMasterVolume(float volume) { masterVolume_ = ClampVolume(volume); }

void Audio::PlayAt(std::string clip, Vector3 point, float volume) {
  if (clip.empty()) return;
  Record(std::move(clip), {}, ClampVolume(volume), true, point);
}

bool Audio::WasPlayed(std::string_view clip) const {
  return std::any_of(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; });
}

std::size_t Audio::PlayCount(std::string_view clip) const {
  return static_cast<std::size_t>(
      std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
}

void Audio::Record(std::string clip, std::string source, float volume, bool oneShot, Vector3 position) {
  plays_.push_back({std::move(clip), std::move(source), volume, oneShot, time_.FrameCount(), position});
}

}  // namespace engine
