// The same seed gives the same fight, frame for frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "kit/character/CharacterFixture.h"

namespace kit::testing {
namespace {

// One fight of two small bands in its own engine: melee fighters, archers and patrols, on a ground
// with a wall in it.
class FightRun : public CharacterFixture {
 public:
  explicit FightRun(std::uint64_t seed) : CharacterFixture(seed) {}
  // An empty body is enough: gtest leaves TestBody pure virtual, and defining it lets a test
  // create a FightRun as a plain local object.
  void TestBody() override {}

  // A fingerprint of every character and arrow after each frame.
  std::vector<std::uint64_t> Play(int frames) {
    // The level is built here and not in SetUp, because gtest runs SetUp only for the tests it
    // starts itself.
    Ground(60, 60);
    Wall(engine::Vector3{0, 1, 0}, engine::Vector3{6, 2, 1});
    for (int i = 0; i < 4; ++i) {
      // The pairs stand at x -6, -2, 2 and 6, with each ally one unit to the side and ten units
      // away in z.
      const float x = -6.0f + 4.0f * static_cast<float>(i);
      Fighter guard = Make({.name = "guard",
                            .at = {x, 0, 5},
                            .yaw = 180,
                            .health = 60,
                            .items = {kSword, kShield},
                            .ai = true,
                            .kind = i == 3 ? AIKind::Archer : AIKind::Melee});
      // The bow goes into area 1, where the start items put the shield, so the archer keeps only
      // its sword beside it.
      if (i == 3) guard.items->SetHeld(1, kBow);
      guard.ai->patrolRadius = 3.0f;
      Make({.name = "ally",
            .side = CharacterSide::Warriors,
            .at = {x + 1, 0, -5},
            .health = 70,
            .items = {i % 2 == 0 ? kAxe : kGreatSword},
            .ai = true});
    }
    std::vector<std::uint64_t> prints;
    for (int f = 0; f < frames; ++f) {
      Frames(1);
      // Restarting from the same value each frame makes every print describe its own frame alone.
      std::uint64_t hash = 1469598103934665603ULL;
      const auto mix = [&](float value) {
        std::uint32_t bits = 0;
        // Copying the raw bits makes the comparison exact: a difference in the last bit of a float
        // already changes the print.
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ULL;
      };
      for (const Character* c : CharacterWorld::Of(engine).Characters()) {
        const engine::Transform& t = c->Object().transform;
        for (float v : {t.position.x, t.position.y, t.position.z, t.rotation.y, t.rotation.w, c->health})
          mix(v);
      }
      for (const Arrow& arrow : CharacterWorld::Of(engine).Arrows()) mix(arrow.position.z);
      prints.push_back(hash);
    }
    // The deaths are read before the shutdown and kept in a member, since Play returns only the
    // prints.
    deaths = CharacterWorld::Of(engine).Deaths(CharacterSide::Enemies) +
             CharacterWorld::Of(engine).Deaths(CharacterSide::Warriors);
    engine.Shutdown();
    return prints;
  }

  std::int32_t deaths = 0;
};

TEST(DeterminismTest, TheSameSeedGivesTheSameFightFrameForFrame) {
  std::vector<std::uint64_t> first, second, other;
  std::int32_t deaths = 0;
  {
    // Each run has its own block, so one engine is gone before the next is built. 60 * 20 frames
    // are 20 s of play.
    FightRun run(7);
    first = run.Play(60 * 20);
    deaths = run.deaths;
  }
  {
    FightRun run(7);
    second = run.Play(60 * 20);
  }
  {
    FightRun run(8);
    other = run.Play(60 * 20);
  }
  EXPECT_GT(deaths, 0) << "a fight took place";
  // Equal sizes are asserted first, because the loop below indexes both lists with one counter.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t f = 0; f < first.size(); ++f) ASSERT_EQ(first[f], second[f]) << "frame " << f;
  // Without this check a simulation that ignored its seed would pass as well.
  EXPECT_NE(first, other) << "another seed, another fight";
}

}  // namespace
}  // namespace kit::testing
