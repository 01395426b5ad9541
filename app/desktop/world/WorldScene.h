#pragma once
// What the world looks like this frame, in the terms a GPU draws: instances grouped into batches,
// the camera's matrices, the sun and the sky. Knows nothing of OpenGL.

#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Primitive.h"
#include "engine/render/Surface.h"

namespace engine {
class RenderList;
class Renderer;
struct Material;
}  // namespace engine

namespace app {

/// One primitive to draw, laid out as the instance buffer holds it.
struct WorldInstance {
  glm::mat4 model;        // part space to world
  glm::vec4 normal[3];    // columns of the normal matrix (inverse transpose), w unused
  glm::vec4 colour;       // red, green, blue, shine
  glm::vec4 scale;        // the part's size in metres along its axes, then pattern repeats per metre
  glm::vec4 glow;         // x: light of its own; the rest unused
};

/// The camera the world is drawn from.
struct WorldCamera {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  float farPlane = 1000.0f;
};

/// The sun and the sky, with their defaults where the scenes have none.
struct WorldLighting {
  glm::vec3 toSun{0.0f};          // unit vector towards the sun
  glm::vec3 sunColour{0.0f};      // colour times intensity
  bool shadows = true;
  glm::vec3 zenith{0.0f};
  glm::vec3 horizon{0.0f};
  glm::vec3 ground{0.0f};
  float ambient = 0.0f;
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
};

/// Gathers a frame of the world. Buffers are kept from frame to frame, so a steady frame does not
/// allocate.
class WorldScene {
 public:
  /// Instances of one mesh with one surface, a run of Instances().
  struct Batch {
    engine::Primitive mesh;
    engine::Surface surface;
    std::size_t first;
    std::size_t count;
  };

  /// Reads the live cameras, lights, skies and renderers; false (and nothing to draw) when no
  /// camera is live. `aspect` is the view's width over its height.
  bool Collect(const engine::RenderList& list, float aspect);

  const std::vector<WorldInstance>& Instances() const { return instances_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  const WorldCamera& Camera() const { return camera_; }
  const WorldLighting& Lighting() const { return lighting_; }

  /// The matrix that takes a world position to the camera's view space (engine transforms are
  /// left-handed, as is the view: x right, y up, z ahead).
  static glm::mat4 ViewMatrix(glm::vec3 position, glm::vec4 rotationXyzw);

 private:
  void Add(const engine::Renderer& renderer);

  std::array<std::vector<WorldInstance>, engine::kPrimitiveCount * engine::kSurfaceCount> buckets_;
  std::vector<WorldInstance> instances_;
  std::vector<Batch> batches_;
  WorldCamera camera_;
  WorldLighting lighting_;
};

}  // namespace app
