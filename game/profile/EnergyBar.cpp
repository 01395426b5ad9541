/*
 * Turns elapsed local time into energy points. The first frame grants whole hours of absence, and
 * fixed steps then add single points while energy is not full. Both measure from the stored moment
 * and reset it after a grant, so the same time is not counted twice. Only the instance that
 * claimed the static pointer does this work.
 */
#include "game/profile/EnergyBar.h"

#include <charconv>
#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/device/LocalTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SurvivingInstance.h"
#include "engine/core/Wrapping.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/EnergyRefill.h"
#include "game/profile/PrefsManager.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerHour = engine::kTicksPerSecond * 3600;

std::int64_t Now(engine::Engine& engine) { return engine.GetDevice().LocalNowTicks(); }

}  // namespace

EnergyBar* EnergyBar::instance = nullptr;

const engine::ClassInfo& EnergyBar::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<EnergyBar, engine::Component>("EnergyBar")
          .Field("secondsToWait", &EnergyBar::secondsToWait);
  return info;
}

void EnergyBar::OnCreate() { engine::ClaimSurvivingInstance(instance, *this); }

void EnergyBar::OnDestroy() { engine::ReleaseSurvivingInstance(instance, *this); }

std::optional<std::int64_t> EnergyBar::StoredMoment() {
  const std::string text = PrefsManager::GetLastChestOpen();
  std::uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be a number: "", "12x" and "-5" are refused. The upper bound keeps the
  // cast to a signed value exact.
  if (error != std::errc{} || end != text.data() + text.size() ||
      ticks > static_cast<std::uint64_t>(engine::kMaxTicks)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(ticks);
}

void EnergyBar::StoreNow() {
  const std::int64_t now = Now(GetEngine());
  // A negative count cast to unsigned would become a huge number that StoredMoment refuses, so it
  // is stored as 0.
  PrefsManager::SetLastChestOpen(std::to_string(static_cast<std::uint64_t>(now < 0 ? 0 : now)));
}

void EnergyBar::OnFirstFrame() {
  if (instance != this) return;
  // An unreadable moment counts as long ago: the timer then starts over from now.
  const std::int64_t hours = (Now(GetEngine()) - StoredMoment().value_or(0)) / kTicksPerHour;
  // Division drops the part hour: after 2 h 50 min, energy 3 becomes 5, and the 50 minutes are
  // lost when the moment is reset.
  if (const std::optional<std::int32_t> energy = EnergyAfterHours(PrefsManager::GetEnergy(), hours)) {
    PrefsManager::SetEnergy(*energy);
    StoreNow();
  }
}

void EnergyBar::OnFixedUpdate() {
  if (instance != this || PrefsManager::GetEnergy() == FullEnergy) return;
  if (!EnergyPointDue(Now(GetEngine()) - StoredMoment().value_or(0), secondsToWait)) return;
  PrefsManager::SetEnergy(engine::WrappingAdd(PrefsManager::GetEnergy(), 1));
  // Restarts the wait; otherwise the next fixed step would find another point due.
  StoreNow();
  // The top bar in the scene, if there is one, shows the new energy (and keeps it full).
  if (TopBarScript* bar = GetEngine().FindLive<TopBarScript>()) bar->InitEnergyBar();
}

}  // namespace game
