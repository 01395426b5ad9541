/*
 * Runs a timed slide show and records its end in the profile. OnEnable shows slide 0 and starts
 * the routine, which moves through the others by way of ShowTutorial.
 */
#include "game/menus/Tutorial.h"

#include "engine/core/Wrapping.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& Tutorial::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Tutorial, engine::Component>("Tutorial")
          .Field("tutorials", &Tutorial::tutorials)
          .Field("waitForNextTut", &Tutorial::waitForNextTut)
          .Field("type", &Tutorial::type)
          .Operation("ShowTutorial", &Tutorial::ShowTutorial)
          .Operation("StartTutorial", &Tutorial::StartTutorial);
  return info;
}

void Tutorial::OnEnable() {
  if (tutorials.empty()) {
    PrefsManager::SetTutorials(static_cast<std::int32_t>(type));
    return;
  }
  ShowTutorial(0);
  StartRoutine(StartTutorial());
}

void Tutorial::ShowTutorial(std::int32_t index) {
  // Hiding all slides first leaves at most one visible, whichever was shown before; empty entries
  // are skipped.
  for (engine::SceneObject* slide : tutorials) {
    if (slide != nullptr) slide->SetActive(false);
  }
  if (index < 0 || static_cast<std::size_t>(index) >= tutorials.size()) return;
  if (engine::SceneObject* slide = tutorials[static_cast<std::size_t>(index)]) slide->SetActive(true);
}

engine::Routine Tutorial::StartTutorial() {
  // Starts at 1 because OnEnable has already shown slide 0. Three slides at 2.0 seconds change at
  // 2 and 4, and the sequence ends at 6.
  for (std::size_t i = 1; i < tutorials.size(); ++i) {
    co_await engine::WaitSeconds{waitForNextTut};
    ShowTutorial(static_cast<std::int32_t>(i));
  }
  co_await engine::WaitSeconds{waitForNextTut};
  // The stored number is one past the type: MainMenu (0) stores 1, GamePlay (3) stores 4.
  PrefsManager::SetTutorials(engine::WrappingIncrement(static_cast<std::int32_t>(type)));
  Object().SetActive(false);
}

}  // namespace game
