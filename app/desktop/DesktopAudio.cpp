/*
 * Synthesises a sine tone for each audible play and pushes the samples to SDL's queue instead of
 * filling a callback. Consume skips silent plays and hands the rest to Tone, which measures the
 * queue, builds the samples and appends them. The device id doubles as the ready flag, so Tone
 * runs only after the constructor has stored a sample rate.
 */
#include "app/desktop/DesktopAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"

namespace app {

namespace {

constexpr double kToneSeconds = 0.09;
constexpr double kFadeSeconds = 0.01;       // soft edges: a hard start or stop clicks
constexpr double kMostQueuedSeconds = 0.5;  // a burst of plays is cut rather than heard late
constexpr float kPeak = 0.2f;

}  // namespace

DesktopAudio::DesktopAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem_ = SDL_GetError();
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    problem_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Only the frequency may differ from the request, so samples stay mono floats, but lengths and
  // pitches must use the rate obtained.
  rate_ = got.freq;
  SDL_PauseAudioDevice(device_, 0);
}

DesktopAudio::~DesktopAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopAudio::Consume(engine::Audio& audio) {
  if (audio.Plays().empty()) return;
  if (Ready() && !audio.Paused()) {
    for (const engine::AudioPlay& play : audio.Plays()) {
      const float loudness = play.volume * audio.MasterVolume();
      if (loudness > 0.0f) Tone(play.clip, loudness);
    }
  }
  // Plays made during a pause are dropped here too, so they do not sound on resuming.
  audio.ClearPlays();
}

void DesktopAudio::Tone(const std::string& clip, float loudness) {
  const double queued = static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(float) / rate_;
  // Tested before queuing: from an empty queue with nothing drained, six tones go in (0.54 s) and
  // the seventh is dropped.
  if (queued > kMostQueuedSeconds) return;
  // One pitch per clip name, between 330 and 990 Hz, so different sounds stay tellable apart.
  std::uint32_t hash = 2166136261u;
  for (const char c : clip) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  const double frequency = 330.0 + static_cast<double>(hash % 660u);
  const auto count = static_cast<std::size_t>(kToneSeconds * rate_);
  const double fade = kFadeSeconds * rate_;
  samples_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i);
    // At 44100 Hz the fade is 441 samples: gain climbs from 0, holds at 1 and ends at 1/441.
    const double edge = std::min({1.0, t / fade, static_cast<double>(count - i) / fade});
    samples_[i] = static_cast<float>(kPeak * loudness * edge *
                                     std::sin(2.0 * std::numbers::pi * frequency * t / rate_));
  }
  SDL_QueueAudio(device_, samples_.data(), static_cast<std::uint32_t>(samples_.size() * sizeof(float)));
}

}  // namespace app
