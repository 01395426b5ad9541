#pragma once
// A running engine with an in-memory profile and a headless device whose clock tests can set.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : engine(MakeOptions(device)) {}
  void TearDown() override { engine.Shutdown(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  engine::Scene& ActiveScene() { return engine.Scenes().Active(); }
  engine::KeyValueStore& Store() { return engine.Store(); }

  engine::HeadlessDevice* device = nullptr;  // owned by the engine
  engine::Engine engine;

 private:
  static engine::Engine::Options MakeOptions(engine::HeadlessDevice*& device) {
    auto owned = std::make_unique<engine::HeadlessDevice>();
    device = owned.get();
    engine::Engine::Options options;
    options.device = std::move(owned);
    return options;
  }
};

}  // namespace game::testing
