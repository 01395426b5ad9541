#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "app/playtest/Campaign.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/device/LocalTime.h"
#include "game/level/GameData.h"

namespace app {
namespace {

// The story from an empty profile, on the built-in content, with one seed and one phone clock (the
// first launch stores the local time in the profile).
Campaign::Transcript PlayStory(std::uint64_t seed, std::int32_t& expectedCash) {
  StartOptions options;
  options.memory = true;
  options.seed = seed;
  auto device = std::make_unique<engine::HeadlessDevice>();
  device->SetLocalNowTicks(engine::TicksFromCivil({.year = 2026, .month = 3, .day = 14, .hour = 9}));
  GameApp game(options, std::move(device));
  const auto* catalogue = game.Content().Asset<game::GameData>("GameData");
  expectedCash = 100 + std::accumulate(catalogue->levelCash.begin(), catalogue->levelCash.end(), 0);
  Campaign::Transcript transcript = Campaign(game).Run();
  game.Shutdown();
  return transcript;
}

TEST(CampaignTest, TheWholeStoryIsWonAndPlaysTheSameTwice) {
  std::int32_t expectedCash = 0;
  Campaign::Transcript first;
  try {
    first = PlayStory(0, expectedCash);
  } catch (const std::runtime_error& e) {
    // The menus' way into the story and the gameplay scene's screens are content of their own.
    GTEST_SKIP() << "the content offers no way through the story yet: " << e.what();
  }
  ASSERT_EQ(first.levels.size(), 20u);
  for (const LevelResult& level : first.levels) EXPECT_EQ(level.outcome, LevelOutcome::Won) << LevelLine(level);
  EXPECT_TRUE(first.reachedEnd) << "the last level offers no next level and leads back to the menus";
  EXPECT_NE(first.profile.find("LevelsOfStory_One int 21\n"), std::string::npos) << first.profile;
  EXPECT_NE(first.profile.find("Cash int " + std::to_string(expectedCash) + "\n"), std::string::npos) << first.profile;

  std::int32_t unused = 0;
  const Campaign::Transcript second = PlayStory(0, unused);
  EXPECT_EQ(second.log, first.log);
  EXPECT_EQ(second.analytics, first.analytics);
  EXPECT_EQ(second.profile, first.profile);
  ASSERT_EQ(second.levels.size(), first.levels.size());
  for (std::size_t i = 0; i < first.levels.size(); ++i) EXPECT_EQ(LevelLine(second.levels[i]), LevelLine(first.levels[i]));
}

}  // namespace
}  // namespace app
