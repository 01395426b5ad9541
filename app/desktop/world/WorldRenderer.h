#pragma once
// Draws a gathered frame of the world with OpenGL 3.3: the sky, the sun's shadow map, then every
// batch instanced, lit by the sun and the sky and fading into fog.

#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Primitive.h"
#include "engine/render/Surface.h"

namespace app {

class WorldScene;

/// What one frame of the world cost the GPU's driver.
struct WorldDrawStats {
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
  double seconds = 0.0;  // spent gathering and drawing it
};

/// Owns the GL objects of the world. Make it, use it and destroy it while the window's context is
/// current; throws DesktopError when the shaders do not build.
class WorldRenderer {
 public:
  WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;
  ~WorldRenderer();

  /// Draws `scene` into the bound framebuffer's `width` x `height` viewport, over whatever is there,
  /// and leaves the depth test, culling and blending off for the interface drawn on top.
  WorldDrawStats Draw(const WorldScene& scene, int width, int height);

 private:
  struct Mesh {
    std::uint32_t vao = 0;
    std::uint32_t vertices = 0;
    std::uint32_t indices = 0;
    std::int32_t indexCount = 0;
  };

  void BindInstances(std::size_t first);
  // The multisampled framebuffer the world is drawn into, of the view's size; false without one.
  bool PrepareTarget(int width, int height);
  void DrawShadows(const WorldScene& scene, WorldDrawStats& stats);

  std::array<Mesh, engine::kPrimitiveCount> meshes_{};
  std::array<std::uint32_t, engine::kSurfaceCount> surfaces_{};
  std::uint32_t instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;  // bytes
  std::uint32_t litProgram_ = 0;
  std::uint32_t shadowProgram_ = 0;
  std::uint32_t skyProgram_ = 0;
  std::uint32_t emptyVao_ = 0;
  std::uint32_t shadowMap_ = 0;
  std::uint32_t shadowFramebuffer_ = 0;
  std::uint32_t target_ = 0;  // multisampled framebuffer, resolved into the window's
  std::uint32_t targetColour_ = 0;
  std::uint32_t targetDepth_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  int samples_ = 0;
  glm::mat4 lightViewProjection_{1.0f};
};

}  // namespace app
