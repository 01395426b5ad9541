/*
 * Small helpers that link a toggle to its stored flag and to the object of an audio source, each
 * accepting null.
 */
#include "game/menus/SoundSwitches.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/profile/PrefsManager.h"

namespace game {

bool SwitchIsOn(const engine::Toggle* toggle) { return toggle != nullptr && toggle->IsOn(); }

// Sets the toggle without notifying, so its change operation does not run.
void ShowSwitch(engine::Toggle* toggle, bool on) {
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on);
}

// With either one missing the source's object keeps its state, whereas SwitchIsOn treats a missing
// toggle as off.
void FollowSwitch(engine::AudioSource* source, const engine::Toggle* toggle) {
  if (source != nullptr && toggle != nullptr) source->Object().SetActive(toggle->IsOn());
}

// Off is stored as 0, so readers compare with FlagYes instead of testing for 1.
std::int32_t SwitchFlag(bool on) { return on ? PrefsManager::FlagYes : 0; }

}  // namespace game
