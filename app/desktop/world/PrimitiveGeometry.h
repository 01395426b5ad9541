#pragma once
// Triangles of the primitive shapes, ready for a vertex buffer.

#include <cstdint>
#include <vector>

#include "engine/render/Primitive.h"

namespace app {

/// Vertices as position (x, y, z) then outward normal (x, y, z), and counter-clockwise triangles
/// seen from outside, as a left-handed view sees them (y up, z into the screen).
struct PrimitiveGeometry {
  static constexpr int kFloatsPerVertex = 6;
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t VertexCount() const { return vertices.size() / kFloatsPerVertex; }
  std::size_t TriangleCount() const { return indices.size() / 3; }

  /// The shape as engine/render/Primitive.h describes it, within the cube from -0.5 to 0.5.
  static PrimitiveGeometry Build(engine::Primitive primitive);
};

}  // namespace app
