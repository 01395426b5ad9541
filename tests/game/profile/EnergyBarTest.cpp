/*
 * Sets the device clock and the stored moment by hand and checks how much energy the timer adds.
 * Its first frame pays out the whole hours missed since that moment; after that, fixed steps add a
 * point whenever more than five seconds have passed and the bar is not full. The last test loads a
 * scene with a timer of its own again and again and expects the first timer to remain the only
 * one.
 */
#include "engine/device/LocalTime.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameFixture.h"
#include "game/profile/EnergyBar.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

constexpr std::int64_t kStart = 638'000'000'000'000'000;  // a moment in 2022
// Moments are counted in ticks, so an hour is 3600 seconds' worth of them.
constexpr std::int64_t kHour = 3600 * engine::kTicksPerSecond;

class EnergyBarTest : public GameFixture {
 protected:
  void SetUp() override { device->SetLocalNowTicks(kStart); }
  EnergyBar& StartTimer() {
    EnergyBar& bar = engine.CreateObject("energy").AddComponent<EnergyBar>();
    Frames(1);
    return bar;
  }
};

TEST_F(EnergyBarTest, FirstFrameCountsWholeHoursSinceTheStoredMoment) {
  // Ten hours add ten points and go past full, 4 to 14, but eleven set the bar to 10. The 59 spare
  // ticks in the second case earn nothing.
  const struct {
    std::int64_t ago;
    std::int32_t energy;
    std::int32_t expected;
    bool momentMoves;
  } cases[] = {
      {kHour / 2, 4, 4, false},  {3 * kHour + 59, 4, 7, true}, {10 * kHour, 4, 14, true},
      {11 * kHour, 4, 10, true}, {-2 * kHour, 4, 4, false},  // a clock set back changes nothing
  };
  for (const auto& c : cases) {
    // Removes the timer of the case before; while it lived, a new one would remove itself as a
    // duplicate.
    engine.Scenes().UnloadAll();
    PrefsManager::SetEnergy(c.energy);
    PrefsManager::SetLastChestOpen(std::to_string(kStart - c.ago));
    // Keeps fixed steps out of the frame. After half an hour one of them would find its wait over
    // and turn the expected 4 into 5.
    engine.GetTime().SetFixedDeltaTime(1000.0f);  // the first frame alone
    StartTimer();
    EXPECT_EQ(PrefsManager::GetEnergy(), c.expected) << c.ago / kHour << " hours";
    // The moment moves to now exactly when points were given, so a part of an hour is not lost by
    // starting the game early.
    EXPECT_EQ(PrefsManager::GetLastChestOpen() == std::to_string(kStart), c.momentMoves);
  }
}

TEST_F(EnergyBarTest, AnUnreadableMomentCountsAsLongAgo) {
  PrefsManager::SetEnergy(3);
  PrefsManager::SetLastChestOpen("yesterday");
  StartTimer();
  EXPECT_EQ(PrefsManager::GetEnergy(), 10);
  EXPECT_EQ(PrefsManager::GetLastChestOpen(), std::to_string(kStart));
}

TEST_F(EnergyBarTest, FixedStepsAddAPointOnceTheWaitHasPassed) {
  PrefsManager::SetEnergy(7);
  PrefsManager::SetLastChestOpen(std::to_string(kStart - 4 * engine::kTicksPerSecond));
  StartTimer();
  EXPECT_EQ(PrefsManager::GetEnergy(), 7) << "four seconds are not more than five";

  // Now six seconds after the stored moment, which is more than the wait.
  device->SetLocalNowTicks(kStart + 2 * engine::kTicksPerSecond);
  Frames(2);
  EXPECT_EQ(PrefsManager::GetEnergy(), 8);
  EXPECT_EQ(PrefsManager::GetLastChestOpen(), std::to_string(kStart + 2 * engine::kTicksPerSecond));
  // The clock stands still, so no time has passed since the moment just stored.
  Frames(10);
  EXPECT_EQ(PrefsManager::GetEnergy(), 8) << "the wait starts over from the stored moment";

  PrefsManager::SetEnergy(10);
  device->SetLocalNowTicks(kStart + kHour);
  Frames(10);
  EXPECT_EQ(PrefsManager::GetEnergy(), 10) << "a full bar waits";
}

TEST_F(EnergyBarTest, OneTimerLivesAcrossSceneLoads) {
  engine.Scenes().Add("Menus", engine::SceneFromBuilder([](engine::Scene& scene) {
                        scene.CreateRoot("energy").AddComponent<EnergyBar>();
                      }));
  ASSERT_TRUE(engine.Launch());
  EnergyBar* first = EnergyBar::instance;
  ASSERT_NE(first, nullptr);
  for (int load = 0; load < 2; ++load) {
    engine.Scenes().Load("Menus");
    Frames(2);
    EXPECT_EQ(EnergyBar::instance, first);
    EXPECT_EQ(ActiveScene().Find("energy"), nullptr) << "the newcomer removed its own object";
  }
  // The timer outlives scene loads but not this, and the shared pointer must be cleared with it.
  engine.Scenes().UnloadAll();
  EXPECT_EQ(EnergyBar::instance, nullptr);
}

}  // namespace
}  // namespace game::testing
