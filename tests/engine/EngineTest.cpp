/*
 * Checks that an engine hands out one context object per type, made on first use, kept apart from
 * other engines' and still readable after Shutdown has torn the scenes down.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineFixture.h"

namespace engine::testing {
namespace {

struct Tally {
  int count = 0;
};

// Reads the engine's tally while its scene is torn down, after the engine has begun to go.
class TallyOnDestroy : public Component {
  ENGINE_CLASS(TallyOnDestroy)

 protected:
  void OnDestroy() override { ++GetEngine().Context<Tally>().count; }
};

const ClassInfo& TallyOnDestroy::StaticClass() {
  static const ClassInfo info = ClassBuilder<TallyOnDestroy, Component>("TallyOnDestroy");
  return info;
}

TEST(EngineContextTest, EachEngineOwnsItsOwnInstanceMadeOnFirstUse) {
  {
    Engine first;
    // FindContext just looks and gives null here; Context is the call that makes the Tally.
    EXPECT_EQ(first.FindContext<Tally>(), nullptr);
    first.Context<Tally>().count = 3;
    EXPECT_EQ(&first.Context<Tally>(), first.FindContext<Tally>());
    EXPECT_EQ(first.Context<Tally>().count, 3);
  }
  Engine second;
  EXPECT_EQ(second.Context<Tally>().count, 0);
}

TEST(EngineContextTest, OutlivesTheScenesTornDownAtShutdown) {
  Engine engine;
  engine.Launch();
  engine.CreateObject("Counter").AddComponent<TallyOnDestroy>();
  engine.Step(kFrame);
  engine.Shutdown();
  // A count of 1 shows that the destroy callback reached this same tally; one made anew would hold
  // 0.
  EXPECT_EQ(engine.Context<Tally>().count, 1);
}

}  // namespace
}  // namespace engine::testing
