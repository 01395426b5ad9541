#include "app/desktop/world/DesktopWorld.h"

#include "engine/Engine.h"
#include "engine/render/RenderList.h"

namespace app {

DesktopWorld::DesktopWorld() : renderer_(std::make_unique<WorldRenderer>()) {}

DesktopWorld::~DesktopWorld() = default;

void DesktopWorld::Draw(engine::Engine& engine, int width, int height) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  const engine::RenderList* list = engine.FindContext<engine::RenderList>();
  if (list == nullptr || !scene_.Collect(*list, static_cast<float>(width) / static_cast<float>(height))) return;
  stats_ = renderer_->Draw(scene_, width, height);
}

}  // namespace app
