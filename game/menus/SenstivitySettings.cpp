#include "game/menus/SenstivitySettings.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Slider.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& SenstivitySettings::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<SenstivitySettings, engine::Component>("SenstivitySettings")
          .Field("sen", &SenstivitySettings::sen)
          .Field("slider", &SenstivitySettings::slider)
          .Field("source", &SenstivitySettings::source)
          .Operation("Init", &SenstivitySettings::Init)
          .Operation("Test", &SenstivitySettings::Test)
          .Operation("LoadSetting", &SenstivitySettings::LoadSetting);
  return info;
}

void SenstivitySettings::OnEnable() { Init(); }

void SenstivitySettings::Init() {
  // The game never changes the rounding mode, so nearbyint rounds half to even (2.5 shows 2);
  // std::round would round it away from zero.
  sen = std::nearbyint(PrefsManager::GetSensitivity());
  // Showing the stored value is not a move by the player: Test does not run and nothing is stored.
  if (slider != nullptr) slider->SetValueWithoutNotify(sen);
}

void SenstivitySettings::Test() {
  if (source != nullptr) source->Play();
  if (slider != nullptr) PrefsManager::SetSensitivity(slider->Value());
}

}  // namespace game
