#include "app/desktop/world/DesktopWorld.h"

#include <glm/glm.hpp>

#include <chrono>

#include "engine/Engine.h"
#include "engine/render/RenderList.h"

namespace app {

DesktopWorld::DesktopWorld() : renderer_(std::make_unique<WorldRenderer>()) {}

DesktopWorld::~DesktopWorld() = default;

void DesktopWorld::Draw(engine::Engine& engine, int width, int height) {
  const auto start = std::chrono::steady_clock::now();
  stats_ = {};
  drawn_ = false;
  const engine::RenderList* list = engine.FindContext<engine::RenderList>();
  if (width > 0 && height > 0 && list != nullptr &&
      scene_.Collect(*list, static_cast<float>(width) / static_cast<float>(height))) {
    stats_ = renderer_->Draw(scene_, width, height);
    drawn_ = true;
    width_ = width;
    height_ = height;
  }
  stats_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool DesktopWorld::ToScreen(float x, float y, float z, float& screenX, float& screenY) const {
  if (!drawn_) return false;
  const WorldCamera& camera = scene_.Camera();
  const glm::vec4 clip = camera.projection * camera.view * glm::vec4(x, y, z, 1.0f);
  if (!(clip.w > 1e-4f)) return false;
  const float ndcX = clip.x / clip.w;
  const float ndcY = clip.y / clip.w;
  screenX = (ndcX * 0.5f + 0.5f) * static_cast<float>(width_);
  screenY = (0.5f - ndcY * 0.5f) * static_cast<float>(height_);
  return true;
}

}  // namespace app
