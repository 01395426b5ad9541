#pragma once
// The start-up scene's component: first-run profile, long-lived services, and the load of the menus.

#include <cstdint>
#include <memory>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
class TemplateObject;
class Text;
}  // namespace engine

namespace game {

class GameSettings;

/// Runs the launch: sets the clock and the screen, writes a fresh profile's defaults, creates the ad
/// service and the game-services object, shows the loading panel for `startDelay` seconds and then
/// loads the next scene of the build order with its progress shown.
class Splash : public engine::Component {
  ENGINE_CLASS(Splash)

  engine::SceneObject* warningBox = nullptr;             // shown by nothing here
  bool deleteAllWhenStart = false;                       // erase the whole profile at every start
  std::int32_t startDelay = 3;                           // seconds the loading panel stays before loading
  std::int32_t startingScore = 100;                      // coins of a fresh profile
  const engine::TemplateObject* admob = nullptr;         // the ad service
  const engine::TemplateObject* playServices = nullptr;  // the game-services object
  std::shared_ptr<engine::AsyncOperation> ao;            // the load of the menu scene
  engine::SceneObject* loadingScreen = nullptr;          // the loading panel
  engine::Image* loadingRadial = nullptr;                // the panel's progress radial
  engine::Text* loadingText = nullptr;                   // the panel's percentage
  const GameSettings* settings = nullptr;                // the store's address for GameLink

  /// Creates the service objects, shows the loading panel and starts Method.
  void ContinueLoading();
  /// The start routine: wait `startDelay` seconds, then load the next scene.
  engine::Routine Method();
  /// The loading routine of the scene at build index `a`.
  engine::Routine LoadTheLevel(std::int32_t a);
  /// Opens the store's page of this app.
  void GameLink();
  /// Quits the app.
  void GameQuit();

 protected:
  void OnCreate() override;

 private:
  void WriteFirstRunDefaults(std::int32_t startingCash);
};

}  // namespace game
