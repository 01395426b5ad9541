#pragma once
// Sound for the desktop window: a short tone for each play the engine records.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Audio;
}  // namespace engine

namespace app {

/// The game ships no sound files, so each play becomes a short tone whose pitch comes from the clip's
/// name and whose loudness from the play's volume and the master volume. Without an audio device the
/// plays are only taken off the record.
class DesktopAudio {
 public:
  /// Opens the default output device; when there is none, Ready() is false and why says Problem().
  DesktopAudio();
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;
  ~DesktopAudio();

  bool Ready() const { return device_ != 0; }
  const std::string& Problem() const { return problem_; }

  /// Sounds the plays recorded since the last call and clears the record, which would otherwise grow
  /// for as long as the game runs. Nothing sounds while the audio is paused.
  void Consume(engine::Audio& audio);

 private:
  void Tone(const std::string& clip, float loudness);

  std::uint32_t device_ = 0;
  int rate_ = 0;
  std::string problem_;
  std::vector<float> samples_;
};

}  // namespace app
