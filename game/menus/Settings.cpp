#include "game/menus/Settings.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/profile/PrefsManager.h"

namespace game {

namespace {

bool IsOn(const engine::Toggle* toggle) { return toggle != nullptr && toggle->IsOn(); }

// Showing a stored setting is not a change by the player: no operation bound to the toggle runs.
void Show(engine::Toggle* toggle, bool on) {
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on);
}

// A source plays only while its object is active, so its object is the switch.
void Follow(engine::AudioSource* source, const engine::Toggle* toggle) {
  if (source != nullptr && toggle != nullptr) source->Object().SetActive(toggle->IsOn());
}

std::int32_t Flag(bool on) { return on ? PrefsManager::FlagYes : 0; }

}  // namespace

const engine::ClassInfo& Settings::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Settings>("Settings", &engine::Component::StaticClass())
          .Field("AmbientSound", &Settings::AmbientSound)
          .Field("AmbientMusic", &Settings::AmbientMusic)
          .Field("amplifyColor", &Settings::amplifyColor)
          .Field("lowQualityToggle", &Settings::lowQualityToggle)
          .Field("midQualityToggle", &Settings::midQualityToggle)
          .Field("highQualityToggle", &Settings::highQualityToggle)
          .Field("lowResToggle", &Settings::lowResToggle)
          .Field("medResToggle", &Settings::medResToggle)
          .Field("highResToggle", &Settings::highResToggle)
          .Field("loadingQuality", &Settings::loadingQuality)
          .Field("buttonAudioSource", &Settings::buttonAudioSource)
          .Field("bgMusicAudioSource", &Settings::bgMusicAudioSource)
          .Operation("Initialization", &Settings::Initialization)
          .Operation("InitQuality", &Settings::InitQuality)
          .Operation("Set_AmbientSound", &Settings::Set_AmbientSound)
          .Operation("Set_AmbientMusic", &Settings::Set_AmbientMusic)
          .Operation("Set_AmplifyColor", &Settings::Set_AmplifyColor)
          .Operation("SetQualityLevel", &Settings::SetQualityLevel)
          .Operation(Calls::HideQuality, &Settings::HideQuality)
          .Operation("TurnSound", &Settings::TurnSound)
          .Operation("TurnMusic", &Settings::TurnMusic);
  return info;
}

void Settings::OnEnable() { Initialization(); }

void Settings::Initialization() {
  Show(AmbientSound, PrefsManager::GetAmbientSound() == PrefsManager::FlagYes);
  Show(amplifyColor, PrefsManager::GetAmbientColor() == PrefsManager::FlagYes);
  Show(AmbientMusic, PrefsManager::GetAmbientMusic() == PrefsManager::FlagYes);
  InitQuality();
  TurnSound();
  TurnMusic();
}

void Settings::InitQuality() {
  const std::int32_t q = PrefsManager::GetQuality();
  // Levels other than the three offered (written by an older build, say) leave the toggles as they
  // are, but the engine still gets them; it ignores levels it does not have.
  if (q == LowQuality || q == MidQuality || q == HighQuality) {
    Show(lowQualityToggle, q == LowQuality);
    Show(midQualityToggle, q == MidQuality);
    Show(highQualityToggle, q == HighQuality);
  }
  engine::Engine::Current().GetDevice().SetQualityLevel(q);
}

void Settings::Set_AmbientSound() {
  PrefsManager::SetAmbientSound(Flag(IsOn(AmbientSound)));
  TurnSound();
  Click();
}

void Settings::Set_AmbientMusic() {
  PrefsManager::SetAmbientMusic(Flag(IsOn(AmbientMusic)));
  TurnMusic();
  Click();
}

void Settings::Set_AmplifyColor() {
  PrefsManager::SetAmbientColor(Flag(IsOn(amplifyColor)));
  Click();
}

void Settings::SetQualityLevel(std::int32_t id) {
  Click();
  if (loadingQuality != nullptr) loadingQuality->SetActive(true);
  // Each change schedules its own hide and none is cancelled, so a second change within the wait
  // is taken down early by the first one's hide.
  ScheduleCall(Calls::HideQuality, QualityWaitSeconds);
  PrefsManager::SetQuality(id);
  InitQuality();
}

void Settings::HideQuality() {
  if (loadingQuality != nullptr) loadingQuality->SetActive(false);
}

void Settings::TurnSound() { Follow(buttonAudioSource, AmbientSound); }

void Settings::TurnMusic() { Follow(bgMusicAudioSource, AmbientMusic); }

void Settings::Click() {
  if (buttonAudioSource != nullptr) buttonAudioSource->Play();
}

}  // namespace game
