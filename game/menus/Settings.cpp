/*
 * Keeps three things in step: the stored preferences, the toggles on the screen, and the audio
 * sources and engine quality level. Opening the screen copies preferences to toggles and then
 * applies them; a player's change goes the other way, from toggle to preferences. Sound and music
 * are applied from the toggles, quality from the stored value, so each must be updated before its
 * apply step runs.
 */
#include "game/menus/Settings.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/SoundSwitches.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& Settings::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Settings, engine::Component>("Settings")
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
  // The toggles are set without notifying, so showing stored values does not run the change
  // operations, which would store and click again.
  ShowSwitch(AmbientSound, PrefsManager::GetAmbientSound() == PrefsManager::FlagYes);
  ShowSwitch(amplifyColor, PrefsManager::GetAmbientColor() == PrefsManager::FlagYes);
  ShowSwitch(AmbientMusic, PrefsManager::GetAmbientMusic() == PrefsManager::FlagYes);
  InitQuality();
  // TurnSound and TurnMusic read the toggles rather than the preferences, so they must follow the
  // ShowSwitch calls above.
  TurnSound();
  TurnMusic();
}

void Settings::InitQuality() {
  const std::int32_t q = PrefsManager::GetQuality();
  // Levels other than the three offered (written by an older build, say) leave the toggles as they
  // are, but the engine still gets them; it ignores levels it does not have.
  if (q == LowQuality || q == MidQuality || q == HighQuality) {
    // All three toggles are written, so exactly one ends up on: a stored 3 gives low off, mid on,
    // high off.
    ShowSwitch(lowQualityToggle, q == LowQuality);
    ShowSwitch(midQualityToggle, q == MidQuality);
    ShowSwitch(highQualityToggle, q == HighQuality);
  }
  GetEngine().GetDevice().SetQualityLevel(q);
}

void Settings::Set_AmbientSound() {
  // A missing toggle reads as off, so this stores 0 for it, while TurnSound then leaves the click
  // source as it was.
  PrefsManager::SetAmbientSound(SwitchFlag(SwitchIsOn(AmbientSound)));
  // Before the click, so that switching sound on reactivates the source's object in time for this
  // press to be heard.
  TurnSound();
  ButtonClick(buttonAudioSource);
}

void Settings::Set_AmbientMusic() {
  PrefsManager::SetAmbientMusic(SwitchFlag(SwitchIsOn(AmbientMusic)));
  TurnMusic();
  ButtonClick(buttonAudioSource);
}

void Settings::Set_AmplifyColor() {
  // The colour choice is only stored here; unlike sound and music it has no apply step in this
  // class.
  PrefsManager::SetAmbientColor(SwitchFlag(SwitchIsOn(amplifyColor)));
  ButtonClick(buttonAudioSource);
}

void Settings::SetQualityLevel(std::int32_t id) {
  ButtonClick(buttonAudioSource);
  if (loadingQuality != nullptr) loadingQuality->SetActive(true);
  // Each change schedules its own hide and none is cancelled, so a second change within the wait
  // is taken down early by the first one's hide.
  ScheduleCall(Calls::HideQuality, QualityWaitSeconds);
  // Must come before InitQuality, which reads the stored level and not id. For id 5 the store
  // holds 5, the high toggle goes on, the other two go off and the engine gets 5.
  PrefsManager::SetQuality(id);
  InitQuality();
}

void Settings::HideQuality() {
  if (loadingQuality != nullptr) loadingQuality->SetActive(false);
}

// Switches the source's whole object rather than its volume, so anything else on that object goes
// on and off with it.
void Settings::TurnSound() { FollowSwitch(buttonAudioSource, AmbientSound); }

void Settings::TurnMusic() { FollowSwitch(bgMusicAudioSource, AmbientMusic); }

}  // namespace game
