/*
 * Computes each pattern's pixels from hashed lattice noise, with no stored images. SurfacePixels
 * takes the centre of each pixel as (u, v), Sample turns that into a colour factor by way of the
 * noise, cell and wave helpers, and Byte clamps and rounds it. The helpers hold no state, so a
 * pixel depends only on the surface, its position and the fixed seeds. Changing a seed or a
 * threshold therefore changes the texture everywhere it is used.
 */
#include "engine/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// A value in [0, 1) for a lattice point; the lattice wraps at `period`, so the pattern tiles.
float Lattice(int x, int y, int period, std::uint32_t seed) {
  // The remainder keeps the sign of x, so the period is added and the remainder taken again: with
  // period 4, -1 becomes 3.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  // Unsigned arithmetic wraps by definition; the same products in int could overflow, which is
  // undefined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so even the largest value, 16777215 / 16777216, stays below 1.
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease; 0.25 gives
// 0.15625.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Smooth noise at (u, v) in [0, 1) with `period` cells across the tile.
float ValueNoise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * static_cast<float>(period);
  const float y = v * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = Smooth(x - static_cast<float>(x0));
  const float fy = Smooth(y - static_cast<float>(y0));
  const float a = Lattice(x0, y0, period, seed);
  const float b = Lattice(x0 + 1, y0, period, seed);
  const float c = Lattice(x0, y0 + 1, period, seed);
  const float d = Lattice(x0 + 1, y0 + 1, period, seed);
  // Blends along x on the two rows of corners, then between those rows by fy.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Octaves of noise from `period` cells up, each twice as fine and half as strong; about 0..1.
float Fractal(float u, float v, int period, int octaves, std::uint32_t seed) {
  float sum = 0.0f;
  float weight = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // Doubling a whole period keeps every octave tiling: from 4, four octaves use 4, 8, 16 and 32
    // cells. The seed step gives each its own lattice.
    sum += weight * ValueNoise(u, v, period << i, seed + static_cast<std::uint32_t>(i) * 101u);
    total += weight;
    weight *= 0.5f;
  }
  // Dividing by the weights used restores the full range: three octaves add up to only 0.875. With
  // no octaves this would be 0 / 0.
  return sum / total;
}

// Distance to the nearest and second-nearest of one jittered point per cell, in cells (wrapping).
void Cells(float u, float v, int period, std::uint32_t seed, float& nearest, float& second) {
  const float x = u * static_cast<float>(period);
  const float y = v * static_cast<float>(period);
  const int cx = static_cast<int>(std::floor(x));
  const int cy = static_cast<int>(std::floor(y));
  // Larger than any distance within the three by three block searched, so the first points found
  // replace it.
  nearest = second = 9.0f;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // The point stays between 0.15 and 0.85 of its cell. Lattice wraps the cell number but the
      // distance uses the unwrapped one, so neighbours across the tile's edge are measured
      // correctly.
      const float px = static_cast<float>(cx + dx) + 0.15f + 0.7f * Lattice(cx + dx, cy + dy, period, seed);
      // The other seed makes y independent of x; with the same one, every point would lie on its
      // cell's diagonal.
      const float py = static_cast<float>(cy + dy) + 0.15f + 0.7f * Lattice(cx + dx, cy + dy, period, seed + 7u);
      const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < nearest) {
        second = nearest;
        nearest = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
}

struct Rgb {
  float r;
  float g;
  float b;
};

Rgb Grey(float value) { return {value, value, value}; }

// A triangle wave in [0, 1] with `count` periods across the tile.
float Wave(float t, float count) {
  const float x = t * count;
  // Falls from 1 to 0 at half a period and rises again; a quarter gives 0.5. Only a whole count
  // meets itself at the tile's edge.
  return std::abs(2.0f * (x - std::floor(x)) - 1.0f);
}

// Results may exceed 1, as bright grass does; Byte cuts them off.
Rgb Sample(Surface surface, float u, float v) {
  switch (surface) {
    case Surface::Plain:
      return Grey(1.0f);
    case Surface::Noise:
      return Grey(0.82f + 0.18f * Fractal(u, v, 4, 4, 1u));
    case Surface::Grass: {
      const float patches = Fractal(u, v, 2, 3, 11u);
      const float blades = ValueNoise(u, v, 64, 12u);
      const float tone = 0.72f + 0.2f * Fractal(u, v, 8, 3, 13u) + 0.12f * blades;
      // Drier patches lean yellow.
      const float dry = std::clamp((patches - 0.55f) * 2.5f, 0.0f, 1.0f);
      return {tone * (1.0f + 0.22f * dry), tone * (1.0f + 0.02f * dry), tone * (1.0f - 0.25f * dry)};
    }
    case Surface::Dirt: {
      float nearest = 0.0f;
      float second = 0.0f;
      Cells(u, v, 16, 21u, nearest, second);
      const float pebble = nearest < 0.18f ? 0.05f : 0.0f;
      const float tone = 0.68f + 0.26f * Fractal(u, v, 4, 4, 22u) + pebble;
      return {tone, tone * 0.97f, tone * 0.93f};
    }
    case Surface::Stone: {
      const float base = Fractal(u, v, 4, 5, 31u);
      // Noise passes through 0.5 along winding lines, so a narrow band around that value draws
      // cracks.
      const float crack = std::abs(ValueNoise(u, v, 8, 32u) - 0.5f);
      const float dark = crack < 0.025f ? 0.7f : 1.0f;
      return Grey((0.66f + 0.34f * base) * dark);
    }
    case Surface::Cobble: {
      float nearest = 0.0f;
      float second = 0.0f;
      Cells(u, v, 6, 41u, nearest, second);
      // Zero on the border between two cells and growing inwards, so the joints are dark and reach
      // full brightness at a difference of one sixth.
      const float edge = second - nearest;
      const float mortar = std::clamp(edge * 6.0f, 0.0f, 1.0f);
      const float stone = 0.72f + 0.18f * Lattice(static_cast<int>(u * 6.0f), static_cast<int>(v * 6.0f), 6, 42u);
      const float tone = (0.45f + 0.55f * mortar) * (stone + 0.1f * Fractal(u, v, 8, 3, 43u));
      return Grey(tone);
    }
    case Surface::Planks: {
      constexpr int kBoards = 4;
      const int board = std::min(static_cast<int>(v * kBoards), kBoards - 1);
      // For v = 0.3 the board is 1 and this is 0.2; the first 6% of each board is the dark gap.
      const float within = v * kBoards - static_cast<float>(board);
      const float gap = within < 0.06f ? 0.55f : 1.0f;
      const float shade = 0.78f + 0.18f * Lattice(board, 0, kBoards, 51u);
      // Grain runs along the board: noise stretched sixteen to one.
      const float grain = ValueNoise(u, v * 16.0f + static_cast<float>(board) * 0.37f, 4, 52u);
      return Grey(shade * gap * (0.86f + 0.16f * grain));
    }
    case Surface::Bark: {
      // Lattice wraps at 4, so u * 8 repeats the noise eight times: 32 narrow cells across u
      // against 4 along v make ridges that run along v.
      const float ridges = ValueNoise(u * 8.0f, v, 4, 61u);
      const float tone = 0.62f + 0.3f * ridges + 0.08f * ValueNoise(u, v, 32, 62u);
      return Grey(tone);
    }
    case Surface::Leaves: {
      const float clumps = Fractal(u, v, 8, 3, 71u);
      // Brightness jumps from about 0.83 to 0.95 at the threshold, giving the clumps hard edges.
      const float tone = clumps > 0.52f ? 0.95f + 0.1f * (clumps - 0.52f) : 0.62f + 0.4f * clumps;
      return {tone * 0.98f, tone, tone * 0.9f};
    }
    case Surface::Cloth: {
      const float warp = Wave(u, 64.0f);
      const float weft = Wave(v, 64.0f);
      const float tone = 0.8f + 0.1f * (warp + weft) * 0.5f + 0.1f * Fractal(u, v, 4, 2, 81u);
      return Grey(tone);
    }
    case Surface::Leather: {
      float nearest = 0.0f;
      float second = 0.0f;
      Cells(u, v, 24, 91u, nearest, second);
      const float crease = second - nearest < 0.08f ? 0.85f : 1.0f;
      return Grey((0.78f + 0.18f * Fractal(u, v, 4, 3, 92u)) * crease);
    }
    case Surface::Metal: {
      const float brushed = ValueNoise(u, v * 8.0f, 8, 101u);
      return Grey(0.84f + 0.12f * brushed + 0.04f * Fractal(u, v, 2, 2, 102u));
    }
    case Surface::Camo: {
      const float a = Fractal(u, v, 4, 3, 111u);
      const float b = Fractal(u, v, 4, 3, 112u);
      // The order decides overlaps: a point above both thresholds is brown.
      if (a > 0.58f) return {0.35f, 0.3f, 0.22f};  // dark brown
      if (b > 0.55f) return {0.62f, 0.55f, 0.38f};  // sand
      return {0.45f, 0.55f, 0.33f};                 // olive
    }
    case Surface::Stripes:
      return Grey(Wave(u + v, 4.0f) > 0.5f ? 1.0f : 0.62f);
    case Surface::Checker:
      // The count of squares per side must stay even, or equal shades would meet at the tile's
      // edge.
      return Grey(((static_cast<int>(u * 4.0f) + static_cast<int>(v * 4.0f)) % 2) == 0 ? 1.0f : 0.6f);
  }
  return Grey(1.0f);
}

std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Surface> SurfaceFromName(std::string_view name) {
  for (std::size_t i = 0; i < kSurfaceNames.size(); ++i) {
    if (kSurfaceNames[i] == name) return static_cast<Surface>(i);
  }
  return std::nullopt;
}

std::vector<std::uint8_t> SurfacePixels(Surface surface, int side) {
  // A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64.
  if (side < 8 || side > 1024 || (side & (side - 1)) != 0)
    throw std::invalid_argument("a surface's side is a power of two from 8 to 1024");
  const auto count = static_cast<std::size_t>(side);
  std::vector<std::uint8_t> pixels(count * count * 4);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Pixel centres keep u strictly inside 0..1: for side 8 it runs from 0.0625 to 0.9375.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
      const Rgb rgb = Sample(surface, u, v);
      std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * count + static_cast<std::size_t>(x)) * 4];
      pixel[0] = Byte(rgb.r);
      pixel[1] = Byte(rgb.g);
      pixel[2] = Byte(rgb.b);
      pixel[3] = 255;
    }
  }
  return pixels;
}

}  // namespace engine
