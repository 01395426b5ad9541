/*
 * Turns play requests into entries of the audio service's record and works out the playing state
 * from the clock. Play and PlayOneShot share Start, which turns down inactive sources and empty
 * clips; only Play then sets the playback fields that IsPlaying reads, so no per-frame update is
 * needed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& AudioSource::StaticClass() {
  static const ClassInfo info = ClassBuilder<AudioSource, Component>("AudioSource")
                                    .Field("clip", &AudioSource::clip)
                                    .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
                                    .Field("loop", &AudioSource::loop)
                                    .Field("playOnEnable", &AudioSource::playOnEnable)
                                    .Field("mute", &AudioSource::mute)
                                    .Field("length", &AudioSource::length)
                                    .Operation("Play", &AudioSource::Play)
                                    .Operation("Stop", &AudioSource::Stop)
                                    .Operation("PlayOneShot", &AudioSource::PlayOneShot)
                                    .Operation("IsPlaying", &AudioSource::IsPlaying);
  return info;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
  // A refused start leaves any earlier playback state as it was.
  if (!Start(clip, false)) return;
  Engine& engine = GetEngine();
  playing_ = true;
  // Copied at the start, so changing loop later takes effect with the next Play.
  looping_ = loop;
  // Unscaled time keeps the end independent of game speed: a 2 s clip started at 10 plays until
  // the clock reads 12, and at exactly 12 it has ended.
  endsAt_ = engine.GetTime().UnscaledTime() + static_cast<double>(length);
}

void AudioSource::PlayOneShot(std::string clipName) { Start(std::move(clipName), true); }

bool AudioSource::Start(std::string clipName, bool oneShot) {
  if (!IsActiveAndEnabled() || clipName.empty()) return false;
  // A muted source still records its play, with volume 0, so the record shows that it was asked
  // for.
  GetEngine().GetAudio().Record(std::move(clipName), Object().Path(), mute ? 0.0f : volume_, oneShot,
                                Object().transform.position);
  return true;
}

bool AudioSource::IsPlaying() const {
  // Nothing is cleared here when a clip runs out: playing_ stays set and the clock comparison
  // gives the answer.
  if (!playing_) return false;
  // NaN lengths compare false and so end at once.
  return looping_ || GetEngine().GetTime().UnscaledTime() < endsAt_;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
