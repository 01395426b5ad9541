#pragma once
// The settings screen's switches and quality choice.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game {

/// Shows the stored sound, music, colour and quality settings on the screen's toggles, applies them
/// to the two audio sources and the engine, and stores each change at once.
class Settings : public engine::Component {
  ENGINE_CLASS(Settings)

  /// The engine's quality levels that the three quality toggles stand for.
  static constexpr std::int32_t LowQuality = 0;
  static constexpr std::int32_t MidQuality = 3;
  static constexpr std::int32_t HighQuality = 5;
  /// Seconds the wait indicator stays up after a quality change.
  static constexpr float QualityWaitSeconds = 2.0f;
  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName HideQuality{"HideQuality"};
  };

  engine::Toggle* AmbientSound = nullptr;  // sound effects on or off
  engine::Toggle* AmbientMusic = nullptr;  // background music on or off
  engine::Toggle* amplifyColor = nullptr;  // the colour option on or off
  engine::Toggle* lowQualityToggle = nullptr;
  engine::Toggle* midQualityToggle = nullptr;
  engine::Toggle* highQualityToggle = nullptr;
  engine::Toggle* lowResToggle = nullptr;  // the three resolution toggles do nothing yet
  engine::Toggle* medResToggle = nullptr;
  engine::Toggle* highResToggle = nullptr;
  engine::SceneObject* loadingQuality = nullptr;      // wait indicator after a quality change
  engine::AudioSource* buttonAudioSource = nullptr;   // the click; its object is the sound switch
  engine::AudioSource* bgMusicAudioSource = nullptr;  // the music; its object is the music switch

  /// Shows the stored settings on the toggles and applies them (the main menu calls it too).
  void Initialization();
  /// Shows the stored quality on the quality toggles and sets the engine's quality level to it.
  void InitQuality();
  /// Stores the sound switch, applies it, then clicks (silently when sound just went off).
  void Set_AmbientSound();
  /// Stores the music switch, applies it, then clicks.
  void Set_AmbientMusic();
  /// Stores the colour switch, then clicks.
  void Set_AmplifyColor();
  /// Clicks, shows the wait indicator for two seconds, stores `id` as the quality and applies it.
  void SetQualityLevel(std::int32_t id);
  /// Hides the wait indicator; the delayed call of each quality change.
  void HideQuality();
  /// The click source's object is active exactly when the sound switch is on.
  void TurnSound();
  /// The music source's object is active exactly when the music switch is on.
  void TurnMusic();

 protected:
  void OnEnable() override;
};

}  // namespace game
