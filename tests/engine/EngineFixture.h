#pragma once
// A running engine with a fixed frame time, and a component that writes down its callbacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineFixture : public ::testing::Test {
 protected:
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }
  Scene& ActiveScene() { return engine.Scenes().Active(); }
  // Shut down before the derived fixtures' members go, since destruction callbacks may touch them.
  void TearDown() override { engine.Shutdown(); }

  Engine engine;
};

/// Appends "<name>.<callback>" to a shared journal for every lifecycle callback.
class Recorder : public Component {
  ENGINE_CLASS(Recorder)

  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Ping() { Note("Ping"); }
  int pings = 0;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDraw() override { Note("draw"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) {
    if (journal_ != nullptr) journal_->push_back(name_ + "." + what);
  }
  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

inline const ClassInfo& Recorder::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Recorder, Component>("Recorder").Operation("Ping", &Recorder::Ping);
  return info;
}

}  // namespace engine::testing
