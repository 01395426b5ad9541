/*
 * Drives the engine at a fixed frame time and lets a PlayerBot play levels in it. Start brings the
 * game to its menus, and PlayLevel writes the level choice to the profile, loads the gameplay
 * scene and hands over to PlayShownLevel. There the bot acts and the engine steps in turn until an
 * end screen or a limit, and the outcome is gathered from the bot and the profile.
 */
#include "app/playtest/Playtester.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace app {

namespace {

constexpr double kMenuPatience = 60.0;  // real seconds the start-up may take to reach the menus

}  // namespace

Playtester::Playtester(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), player_(engine) {
  // A headless frame is never a stall: the game clock takes all of it.
  engine::Time& time = engine_.GetTime();
  if (options_.frameSeconds > time.MaximumDeltaTime())
    time.SetMaximumDeltaTime(static_cast<float>(options_.frameSeconds));
}

// The condition is tested before the clock, so one that already holds returns true without running
// a frame. An exception thrown by `done` passes through to the caller.
bool Playtester::RunUntil(const std::function<bool()>& done, double seconds) {
  const double deadline = engine_.GetTime().UnscaledTime() + seconds;
  while (!done()) {
    if (engine_.GetTime().UnscaledTime() >= deadline || engine_.QuitRequested()) return false;
    engine_.Step(options_.frameSeconds);
  }
  return true;
}

void Playtester::Start() {
  engine::SceneManager& scenes = engine_.Scenes();
  if (scenes.Active().BuildIndex() < 0 && !engine_.Launch())
    throw std::runtime_error("the start-up scene could not be opened");
  if (scenes.IndexOf(options_.menuScene) < 0) return;
  RunUntil([&] { return scenes.Active().Name() == options_.menuScene; }, kMenuPatience);
}

LevelResult Playtester::PlayLevel(std::int32_t index) {
  engine::SceneManager& scenes = engine_.Scenes();
  engine::KeyValueStore& profile = engine_.Store();
  profile.SetInt("Map", 1);
  profile.SetInt("CurrentLevelOfStoryOne", index);
  // The unlocked count is only ever raised: index 4 needs 5 levels, and a profile that already has
  // 8 keeps them.
  if (profile.GetInt("LevelsOfStory_One", 1) < index + 1) profile.SetInt("LevelsOfStory_One", index + 1);
  // Taken before the load, so that only a failure from this load ends the wait below.
  const std::uint64_t failures = scenes.FailureCount();
  if (!scenes.Load(options_.gameplayScene))
    throw std::runtime_error("the gameplay scene " + options_.gameplayScene + " is not in the build order");
  const std::uint64_t askedAt = engine_.GetTime().FrameCount();
  RunUntil(
      [&] {
        if (scenes.FailureCount() != failures) throw std::runtime_error(scenes.LastFailure());
        // The scene name alone is not enough: after an earlier level the same scene is still
        // active, so at least one frame must pass first.
        return engine_.GetTime().FrameCount() > askedAt && scenes.Active().Name() == options_.gameplayScene;
      },
      kMenuPatience);
  return PlayShownLevel(index);
}

LevelResult Playtester::PlayShownLevel(std::int32_t index) {
  LevelResult result;
  result.index = index;
  const std::int32_t cashBefore = engine_.Store().GetInt("Cash");
  LevelPhase phase = LevelPhase::Waiting;
  const double deadline = engine_.GetTime().GameTime() + options_.levelLimitSeconds;
  // Game time is what the limit counts; real time only guards a frozen world.
  const double realDeadline = engine_.GetTime().UnscaledTime() + options_.levelLimitSeconds * 2.0;
  while (true) {
    // The bot acts before the step, so its controls apply to that very frame. Breaking before the
    // step leaves the end screen as the bot saw it.
    phase = player_.Act();
    if (phase == LevelPhase::Won || phase == LevelPhase::Lost || phase == LevelPhase::TimedOut) break;
    if (engine_.GetTime().GameTime() >= deadline || engine_.GetTime().UnscaledTime() >= realDeadline ||
        engine_.QuitRequested())
      break;
    engine_.Step(options_.frameSeconds);
  }
  // Buttons still held would otherwise carry over into whatever runs next.
  player_.LetGo();
  result.objective = player_.Objective();
  // Leaving the loop on a limit or a quit leaves a phase such as Playing or Waiting, which is
  // reported as timed out.
  result.outcome = phase == LevelPhase::Won ? LevelOutcome::Won
                   : phase == LevelPhase::Lost ? LevelOutcome::Lost
                                               : LevelOutcome::TimedOut;
  result.playSeconds = player_.PlaySeconds();
  // The gain is the difference in balance, so 100 before and 340 after gives 240, and spending
  // more than was earned gives a negative number. Subtracting as unsigned avoids signed overflow.
  result.coins = static_cast<std::int32_t>(static_cast<std::uint32_t>(engine_.Store().GetInt("Cash")) -
                                           static_cast<std::uint32_t>(cashBefore));
  result.companionAlive = player_.CompanionAlive();
  return result;
}

}  // namespace app
