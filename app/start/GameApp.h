#pragma once
// The program's start-up, shared by the headless runner and the desktop window: the classes, the
// content, the profile and the engine, made in that order and ready to launch.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/start/StartOptions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/device/Device.h"
#include "kit/analytics/AnalyticsEvent.h"

namespace engine {
class ClassRegistry;
class Engine;
class KeyValueStore;
}  // namespace engine

namespace app {

/// A game that is set up but not launched yet; Engine().Launch() opens the start-up scene.
class GameApp {
 public:
  /// Loads the content, then opens the profile (the content is checked first, so bad content never
  /// touches the profile) and makes the engine with every scene of the build order. Throws
  /// engine::ContentError, or engine::StoreError when the profile is not ours, is corrupt or cannot
  /// be found. A null `device` means a headless one.
  explicit GameApp(const StartOptions& options, std::unique_ptr<engine::Device> device = nullptr);
  /// The same, reporting a content or profile error on `err` instead of throwing: then null, with
  /// the exit status for it in `status`.
  static std::unique_ptr<GameApp> Open(const StartOptions& options, std::unique_ptr<engine::Device> device,
                                       std::ostream& err, int& status);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  engine::Engine& GetEngine() { return *engine_; }
  const engine::ContentLibrary& Content() const { return library_; }

  /// Shuts the engine down, committing the profile; returns why the profile could not be saved,
  /// or "" when it was (or there was nothing to save).
  std::string Shutdown();

  /// Every class content may name: the engine's and the game's, registered on first use.
  static const engine::ClassRegistry& Classes();
  /// --content, else $WARRIOR_CONTENT, else the content folder of this source tree.
  static std::filesystem::path ContentFolder(const StartOptions& options);
  /// --profile, else the user's profile file; throws engine::StoreError when --profile is empty or
  /// there is no home folder.
  static std::filesystem::path ProfilePath(const StartOptions& options);
  /// The profile the options ask for; throws engine::StoreError (see ProfilePath and OpenFile).
  static engine::KeyValueStore OpenProfile(const StartOptions& options);
  /// The analytics events this game's engine sent so far, for the runner's `analytics` condition.
  std::vector<kit::AnalyticsEvent> SentAnalytics() const;

 private:
  // The engine goes first, since its scenes point into the library.
  engine::ContentLibrary library_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
