/*
 * Runs one frame of the 3D world: the scene collects from the engine's render list, the renderer
 * draws what was collected, and the whole is timed.
 */
#include "app/desktop/world/DesktopWorld.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/render/RenderList.h"

namespace app {

DesktopWorld::DesktopWorld() : renderer_(std::make_unique<WorldRenderer>()) {}

DesktopWorld::~DesktopWorld() = default;

void DesktopWorld::Draw(engine::Engine& engine, int width, int height) {
  const auto start = std::chrono::steady_clock::now();
  stats_ = {};
  const engine::RenderList* list = engine.FindContext<engine::RenderList>();
  // The size is tested first because the aspect ratio divides by the height.
  if (width > 0 && height > 0 && list != nullptr &&
      scene_.Collect(*list, static_cast<float>(width) / static_cast<float>(height))) {
    stats_ = renderer_->Draw(scene_, width, height);
  }
  // Set last, since the renderer's result replaces the whole struct.
  stats_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace app
