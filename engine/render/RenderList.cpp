/*
 * Picks the drawing camera in one pass over the live ones; enable order matters only between equal
 * depths.
 */
#include "engine/render/RenderList.h"

#include "engine/render/Camera.h"

namespace engine {

Camera* RenderList::ActiveCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : cameras.Items()) {
    if (best == nullptr || camera->depth > best->depth ||
        (camera->depth == best->depth && camera->EnableOrder() > best->EnableOrder()))
      best = camera;
  }
  return best;
}

}  // namespace engine
