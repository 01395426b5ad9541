/*
 * Builds every primitive mesh and checks that it fills a cube of side 1 around the origin, has
 * normals of length 1 and winds its triangles outwards. One pass over the vertices gathers the
 * bounds, then a pass over the index triples compares each face's direction with the normals of
 * its corners.
 */
#include "app/desktop/world/PrimitiveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

struct Point {
  float x, y, z;
};

Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point Cross(Point a, Point b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST(PrimitiveGeometryTest, EveryShapeFillsItsUnitCubeFacingOutwards) {
  for (std::size_t i = 0; i < engine::kPrimitiveCount; ++i) {
    const auto primitive = static_cast<engine::Primitive>(i);
    const PrimitiveGeometry g = PrimitiveGeometry::Build(primitive);
    const std::string_view name = engine::kPrimitiveNames[i];
    ASSERT_GT(g.TriangleCount(), 0u) << name;
    // Both start beyond the expected half unit on the wrong side, so the first vertex replaces
    // them.
    Point low{1, 1, 1};
    Point high{-1, -1, -1};
    const auto at = [&](std::uint32_t v) {
      // The vertices are one flat array of floats: position in the first three of each stride,
      // normal in the next three.
      const float* f = &g.vertices[static_cast<std::size_t>(v) * PrimitiveGeometry::kFloatsPerVertex];
      return std::pair{Point{f[0], f[1], f[2]}, Point{f[3], f[4], f[5]}};
    };
    for (std::uint32_t v = 0; v < g.VertexCount(); ++v) {
      const auto [p, n] = at(v);
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      EXPECT_NEAR(std::sqrt(Dot(n, n)), 1.0f, 1e-4f) << name << " normal of vertex " << v;
    }
    EXPECT_NEAR(low.x, -0.5f, 1e-4f) << name;
    EXPECT_NEAR(high.x, 0.5f, 1e-4f) << name;
    EXPECT_NEAR(low.z, -0.5f, 1e-4f) << name;
    EXPECT_NEAR(high.z, 0.5f, 1e-4f) << name;
    // The plane has no height and lies at exactly y = 0, so only its x and z span the cube.
    if (primitive == engine::Primitive::Plane) {
      EXPECT_EQ(low.y, 0.0f);
      EXPECT_EQ(high.y, 0.0f);
    } else {
      EXPECT_NEAR(low.y, -0.5f, 1e-4f) << name;
      EXPECT_NEAR(high.y, 0.5f, 1e-4f) << name;
    }
    for (std::size_t t = 0; t < g.indices.size(); t += 3) {
      // Must come before the reads below, which use these indices to reach into the vertex array.
      ASSERT_LT(std::max({g.indices[t], g.indices[t + 1], g.indices[t + 2]}), g.VertexCount()) << name;
      const auto [a, na] = at(g.indices[t]);
      const auto [b, nb] = at(g.indices[t + 1]);
      const auto [c, nc] = at(g.indices[t + 2]);
      // For an upward face with corners (0,0,0), (1,0,0) and (0,0,1) this gives (0,-1,0); its dot
      // product with three normals of (0,1,0) is -3, which passes.
      const Point face = Cross(Sub(b, a), Sub(c, a));
      if (Dot(face, face) < 1e-12f) continue;  // a pole's sliver
      // Left-handed: counter-clockwise seen from outside means a right-handed cross pointing in.
      EXPECT_LT(Dot(face, Point{na.x + nb.x + nc.x, na.y + nb.y + nc.y, na.z + nb.z + nc.z}), 0.0f)
          << name << " triangle " << t / 3;
    }
  }
}

}  // namespace
}  // namespace app
