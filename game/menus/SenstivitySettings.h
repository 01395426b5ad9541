#pragma once
// The look-sensitivity slider of the settings screen and of the level's pause screen.

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace game {

/// Shows the stored sensitivity on `slider`, rounded, and stores the slider's value as it moves.
class SenstivitySettings : public engine::Component {
  ENGINE_CLASS(SenstivitySettings)

  float sen = 0.0f;                       // the value last shown on the slider
  engine::Slider* slider = nullptr;       // its range comes from the scene
  engine::AudioSource* source = nullptr;  // played on every change, when set

  /// Shows the stored sensitivity rounded to the nearest whole number, ties to even.
  void Init();
  /// The slider's change: plays `source` and stores the slider's value unrounded.
  void Test();
  /// Does nothing; scenes may bind it.
  void LoadSetting() {}

 protected:
  void OnEnable() override;
};

}  // namespace game
