#include "game/profile/EnergyBar.h"

#include <charconv>
#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/device/LocalTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SurvivingInstance.h"
#include "engine/core/Wrapping.h"
#include "game/profile/EnergyRefill.h"
#include "game/profile/PrefsManager.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerHour = engine::kTicksPerSecond * 3600;

std::int64_t Now() { return engine::Engine::Current().GetDevice().LocalNowTicks(); }

// --- Bridge to the top bar -------------------------------------------------------------------
// The one call between our own classes that goes by name through the class registry. The top bar
// (TopBarScript, of the menus) is not built yet; until it is, its energy refresh is looked up by
// name and nothing happens while no such class is registered. Once it exists, this function
// becomes a typed call and the two names go:
//   if (TopBarScript* bar = GetEngine().FindLive<TopBarScript>()) bar->InitEnergyBar();
void RefreshTopBarEnergy() {
  const engine::ClassInfo* topBar = engine::ClassRegistry::Global().Find("TopBarScript");
  if (topBar == nullptr) return;
  engine::Component* live = engine::Engine::Current().FindLive(*topBar);
  const engine::OperationInfo* refresh = topBar->FindOperation("InitEnergyBar");
  if (live != nullptr && refresh != nullptr) refresh->invoke(*live, engine::Value());
}

}  // namespace

EnergyBar* EnergyBar::instance = nullptr;

const engine::ClassInfo& EnergyBar::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<EnergyBar>("EnergyBar", &engine::Component::StaticClass())
          .Field("secondsToWait", &EnergyBar::secondsToWait);
  return info;
}

void EnergyBar::OnCreate() { engine::ClaimSurvivingInstance(instance, *this); }

void EnergyBar::OnDestroy() { engine::ReleaseSurvivingInstance(instance, *this); }

std::optional<std::int64_t> EnergyBar::StoredMoment() {
  const std::string text = PrefsManager::GetLastChestOpen();
  std::uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc{} || end != text.data() + text.size() ||
      ticks > static_cast<std::uint64_t>(engine::kMaxTicks)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(ticks);
}

void EnergyBar::StoreNow() {
  const std::int64_t now = Now();
  PrefsManager::SetLastChestOpen(std::to_string(static_cast<std::uint64_t>(now < 0 ? 0 : now)));
}

void EnergyBar::OnFirstFrame() {
  if (instance != this) return;
  // An unreadable moment counts as long ago: the timer then starts over from now.
  const std::int64_t hours = (Now() - StoredMoment().value_or(0)) / kTicksPerHour;
  if (const std::optional<std::int32_t> energy = EnergyAfterHours(PrefsManager::GetEnergy(), hours)) {
    PrefsManager::SetEnergy(*energy);
    StoreNow();
  }
}

void EnergyBar::OnFixedUpdate() {
  if (instance != this || PrefsManager::GetEnergy() == FullEnergy) return;
  if (!EnergyPointDue(Now() - StoredMoment().value_or(0), secondsToWait)) return;
  PrefsManager::SetEnergy(engine::WrappingAdd(PrefsManager::GetEnergy(), 1));
  StoreNow();
  RefreshTopBarEnergy();
}

}  // namespace game
