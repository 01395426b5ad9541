#pragma once
// What an engine has to draw: its live cameras, lights, skies and renderers.

#include <cstdint>

#include "engine/render/LiveList.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class Sky;

/// The engine's drawable state, one per engine (engine.Context<RenderList>()).
class RenderList {
 public:
  LiveList<Camera> cameras;
  LiveList<Light> lights;
  LiveList<Sky> skies;
  LiveList<Renderer> renderers;

  /// The camera the world is drawn from: the highest depth, then the one enabled last; null when
  /// no camera is live.
  Camera* ActiveCamera() const;
  /// A number for a camera being enabled now, above every earlier one.
  std::uint64_t NextEnableOrder() { return ++enableCount_; }

 private:
  std::uint64_t enableCount_ = 0;
};

}  // namespace engine
