/*
 * Drives the launch as a chain: OnCreate prepares the clock, the screen and the stored profile,
 * ContinueLoading creates the services and starts Method, and Method starts LoadTheLevel. The last
 * two are coroutines, so the wait and the load are spread over later frames. ContinueLoading and
 * Method skip services and panel parts that are null. GameLink and GameQuit stand apart from the
 * chain.
 */
#include "game/profile/Splash.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/content/TemplateObject.h"
#include "engine/ui/Text.h"
#include "game/GameSettings.h"
#include "game/LoadProgress.h"
#include "game/profile/PrefsManager.h"

namespace game {

// The description is built on the first call and shared afterwards. The quoted names are
// independent of the C++ names, so renaming a member need not change its registered name.
const engine::ClassInfo& Splash::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Splash, engine::Component>("Splash")
          .Field("warningBox", &Splash::warningBox)
          .Field("deleteAllWhenStart", &Splash::deleteAllWhenStart)
          .Field("startDelay", &Splash::startDelay)
          .Field("startingScore", &Splash::startingScore)
          .Field("admob", &Splash::admob)
          .Field("playServices", &Splash::playServices)
          .Field("loadingScreen", &Splash::loadingScreen)
          .Field("loadingRadial", &Splash::loadingRadial)
          .Field("loadingText", &Splash::loadingText)
          .Field("settings", &Splash::settings)
          .Operation("ContinueLoading", &Splash::ContinueLoading)
          .Operation("Method", &Splash::Method)
          .Operation("LoadTheLevel", &Splash::LoadTheLevel)
          .Operation("GameLink", &Splash::GameLink)
          .Operation("GameQuit", &Splash::GameQuit);
  return info;
}

void Splash::OnCreate() {
  engine::Engine& engine = GetEngine();
  engine.GetTime().SetTimeScale(1.0f);
  // Erasing comes before the first-run test, so that a wiped profile can get its defaults in the
  // same launch.
  if (deleteAllWhenStart) PrefsManager::DeleteAllData();
  engine.GetDevice().SetSleepTimeout(engine::Device::kNeverSleep);
  if (PrefsManager::GetFirstRun() == 0) WriteFirstRunDefaults(startingScore);
  ContinueLoading();
  PrefsManager::SetNext(0);
}

void Splash::WriteFirstRunDefaults(std::int32_t startingCash) {
  // "FirstRun" goes first; the whole block reaches the store in the commit at the end of this frame,
  // so a crash can never leave a profile that has the marker but misses the rest.
  PrefsManager::SetFirstRun(PrefsManager::FlagYes);
  PrefsManager::SetIsGDPRSet(PrefsManager::FlagYes);
  PrefsManager::SetAmbientSound(PrefsManager::FlagYes);
  PrefsManager::SetAmbientMusic(PrefsManager::FlagYes);
  PrefsManager::SetQuality(0);
  PrefsManager::SetPlayerName("Assassin");
  PrefsManager::SetIsPlayerNameSet(1);
  PrefsManager::SetLevelsOfStory_One(1);
  PrefsManager::SetLevelsOfStory_Two(1);
  PrefsManager::SetSMap(1);
  PrefsManager::SetUnlockPlayer(0, PrefsManager::FlagYes);
  PrefsManager::SetCurrentlySelectedPlayer(0);
  PrefsManager::SetSensitivity(5.0f);
  PrefsManager::SetEnergy(10);
  PrefsManager::SetTutorials(3);
  const std::int64_t now = GetEngine().GetDevice().LocalNowTicks();
  // A negative tick count becomes 0 first; cast to unsigned, -1 would be stored as
  // 18446744073709551615.
  PrefsManager::SetLastChestOpen(std::to_string(static_cast<std::uint64_t>(now < 0 ? 0 : now)));
  PrefsManager::SetCash(startingCash);
}

void Splash::ContinueLoading() {
  engine::Engine& engine = GetEngine();
  if (admob != nullptr) admob->Instantiate(engine);
  if (playServices != nullptr) playServices->Instantiate(engine);
  if (loadingScreen != nullptr) loadingScreen->SetActive(true);
  StartRoutine(Method());
}

// Empties the radial and the text before waiting, so the panel starts from nothing. It activates
// the panel again because Method is also a registered operation and may be started without
// ContinueLoading.
engine::Routine Splash::Method() {
  if (loadingRadial != nullptr) loadingRadial->SetFillAmount(0.0f);
  if (loadingText != nullptr) loadingText->text = "";
  if (loadingScreen != nullptr) loadingScreen->SetActive(true);
  co_await engine::WaitSeconds{static_cast<float>(startDelay)};
  // Read after the wait, from the scene active by then: build index 0 leads to 1. The build order
  // therefore needs a scene after this one.
  const int next = GetEngine().Scenes().Active().BuildIndex() + 1;
  StartRoutine(LoadTheLevel(next));
}

// Polls the operation once a frame until it is done. The progress is drawn before each yield and
// not after the loop, so a load that is done at the first check draws nothing.
engine::Routine Splash::LoadTheLevel(std::int32_t a) {
  ao = GetEngine().Scenes().LoadAsync(a);
  while (!ao->IsDone()) {
    ShowLoadProgress(*ao, loadingRadial, loadingText, " %");
    co_await engine::NextFrame{};
  }
}

void Splash::GameLink() {
  engine::Device& device = GetEngine().GetDevice();
  // The null test must stay first, since the address is read through the pointer.
  if (settings == nullptr || settings->storeDetailsAddress.empty()) {
    GetEngine().GetLog().Write("Splash: no store address is set");
    return;
  }
  device.OpenUrl(settings->StoreDetailsFor(device.ApplicationIdentifier()));
}

void Splash::GameQuit() { GetEngine().GetDevice().Quit(); }

}  // namespace game
