#pragma once
// The world under the interface: what the running scenes' active camera sees, in 3D.

#include <memory>

#include "app/desktop/world/WorldRenderer.h"
#include "app/desktop/world/WorldScene.h"

namespace engine {
class Engine;
}

namespace app {

/// Gathers the engine's live renderers each frame and draws them. Make it while the window's
/// OpenGL context is current; throws DesktopError when this OpenGL cannot draw the world.
class DesktopWorld {
 public:
  DesktopWorld();
  DesktopWorld(const DesktopWorld&) = delete;
  DesktopWorld& operator=(const DesktopWorld&) = delete;
  ~DesktopWorld();

  /// Draws the world into the `width` x `height` back buffer; nothing while no camera is live, so
  /// the cleared background shows (the start-up screen has no world).
  void Draw(engine::Engine& engine, int width, int height);
  /// What the last Draw cost.
  const WorldDrawStats& LastStats() const { return stats_; }

 private:
  WorldScene scene_;
  std::unique_ptr<WorldRenderer> renderer_;
  WorldDrawStats stats_;
};

}  // namespace app
