#include "app/desktop/world/PrimitiveGeometry.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr int kAround = 16;  // segments around a round shape
constexpr int kRings = 10;   // rings from pole to pole of a sphere
constexpr float kPi = std::numbers::pi_v<float>;

struct Builder {
  PrimitiveGeometry geometry;

  std::uint32_t Vertex(float x, float y, float z, float nx, float ny, float nz) {
    const auto index = static_cast<std::uint32_t>(geometry.VertexCount());
    geometry.vertices.insert(geometry.vertices.end(), {x, y, z, nx, ny, nz});
    return index;
  }
  // Triangle a, b, c, turned so that it faces along `normal`.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { geometry.indices.insert(geometry.indices.end(), {a, b, c}); }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  const float* At(std::uint32_t i) const { return &geometry.vertices[static_cast<std::size_t>(i) * 6]; }

  // Makes every triangle wind clockwise seen from outside in right-handed terms, which a
  // left-handed view sees counter-clockwise: the outward normal decides.
  void Orient() {
    auto& idx = geometry.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      const float* a = At(idx[t]);
      const float* b = At(idx[t + 1]);
      const float* c = At(idx[t + 2]);
      const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
      const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
      const float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
      const float nx = a[3] + b[3] + c[3], ny = a[4] + b[4] + c[4], nz = a[5] + b[5] + c[5];
      // Right-handed cross along the normal means counter-clockwise in a right-handed view; swap.
      if (cx * nx + cy * ny + cz * nz > 0.0f) std::swap(idx[t + 1], idx[t + 2]);
    }
  }
};

void Box(Builder& b) {
  // Per face: normal, then two axes across it.
  const float faces[6][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, 1},
                             {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 1, 0, 0, 0, 1, 0}};
  for (const auto& f : faces) {
    std::uint32_t corner[4];
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      const float s = signs[i][0] * 0.5f;
      const float t = signs[i][1] * 0.5f;
      corner[i] = b.Vertex(f[0] * 0.5f + f[3] * s + f[6] * t, f[1] * 0.5f + f[4] * s + f[7] * t,
                           f[2] * 0.5f + f[5] * s + f[8] * t, f[0], f[1], f[2]);
    }
    b.Quad(corner[0], corner[1], corner[2], corner[3]);
  }
}

// A ring of vertices at height y with radius r and normals (nx*cos, ny, nx*sin) normalised.
std::uint32_t Ring(Builder& b, float y, float r, float normalOut, float normalUp) {
  const std::uint32_t first = static_cast<std::uint32_t>(b.geometry.VertexCount());
  const float length = std::sqrt(normalOut * normalOut + normalUp * normalUp);
  for (int i = 0; i <= kAround; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / kAround;
    const float c = std::cos(a);
    const float s = std::sin(a);
    b.Vertex(r * c, y, r * s, normalOut * c / length, normalUp / length, normalOut * s / length);
  }
  return first;
}

void Stitch(Builder& b, std::uint32_t lower, std::uint32_t upper) {
  for (std::uint32_t i = 0; i < kAround; ++i) b.Quad(lower + i, lower + i + 1, upper + i + 1, upper + i);
}

void Cap(Builder& b, float y, float r, float ny) {
  const std::uint32_t centre = b.Vertex(0.0f, y, 0.0f, 0.0f, ny, 0.0f);
  const std::uint32_t ring = Ring(b, y, r, 0.0f, ny);
  for (std::uint32_t i = 0; i < kAround; ++i) b.Triangle(centre, ring + i, ring + i + 1);
}

// Rings of an ellipsoid with horizontal radius r and vertical radius h centred at height
// `centre`, from latitude `from` to `to` (radians, -pi/2 at the bottom), stitched together.
std::uint32_t SphereBand(Builder& b, float centre, float r, float h, float from, float to, int rings,
                         std::uint32_t below) {
  std::uint32_t previous = below;
  for (int i = 0; i <= rings; ++i) {
    const float lat = from + (to - from) * static_cast<float>(i) / static_cast<float>(rings);
    // The normal of an ellipsoid leans by the ratio of its radii.
    const std::uint32_t ring =
        Ring(b, centre + h * std::sin(lat), r * std::cos(lat), std::cos(lat) / r, std::sin(lat) / h);
    if (previous != UINT32_MAX) Stitch(b, previous, ring);
    previous = ring;
  }
  return previous;
}

}  // namespace

PrimitiveGeometry PrimitiveGeometry::Build(engine::Primitive primitive) {
  Builder b;
  switch (primitive) {
    case engine::Primitive::Box:
      Box(b);
      break;
    case engine::Primitive::Sphere:
      SphereBand(b, 0.0f, 0.5f, 0.5f, -kPi / 2, kPi / 2, kRings, UINT32_MAX);
      break;
    case engine::Primitive::Capsule: {
      // Rounded ends a quarter of the height each on a body half as tall as the whole.
      const std::uint32_t bottom = SphereBand(b, -0.25f, 0.5f, 0.25f, -kPi / 2, 0.0f, kRings / 2, UINT32_MAX);
      SphereBand(b, 0.25f, 0.5f, 0.25f, 0.0f, kPi / 2, kRings / 2, bottom);
      break;
    }
    case engine::Primitive::Cylinder:
      Stitch(b, Ring(b, -0.5f, 0.5f, 1.0f, 0.0f), Ring(b, 0.5f, 0.5f, 1.0f, 0.0f));
      Cap(b, 0.5f, 0.5f, 1.0f);
      Cap(b, -0.5f, 0.5f, -1.0f);
      break;
    case engine::Primitive::Cone: {
      // The side's normal leans up by the slope: rise 1 over run 0.5.
      const std::uint32_t base = Ring(b, -0.5f, 0.5f, 1.0f, 0.5f);
      const std::uint32_t tip = Ring(b, 0.5f, 0.0f, 1.0f, 0.5f);
      Stitch(b, base, tip);
      Cap(b, -0.5f, 0.5f, -1.0f);
      break;
    }
    case engine::Primitive::Plane: {
      const std::uint32_t a = b.Vertex(-0.5f, 0.0f, -0.5f, 0.0f, 1.0f, 0.0f);
      const std::uint32_t c = b.Vertex(0.5f, 0.0f, -0.5f, 0.0f, 1.0f, 0.0f);
      const std::uint32_t d = b.Vertex(0.5f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f);
      const std::uint32_t e = b.Vertex(-0.5f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f);
      b.Quad(a, c, d, e);
      break;
    }
  }
  b.Orient();
  return b.geometry;
}

}  // namespace app
