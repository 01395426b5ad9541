/*
 * Holds the table of built-in materials and finds a row by name. The table is built on the first
 * call to Materials and is constant from then on, so a pointer from FindMaterial stays good until
 * the program shuts down.
 */
#include "engine/render/Material.h"

namespace engine {

// Rows are filled by position, and the last three numbers are all floats, so swapping shine and
// glow would still compile. Repeats count per metre: Leather's 4 makes one repeat 0.25 m wide,
// while Grass's 0.18 stretches it to about 5.6 m. Rows may share a surface and differ only in
// colour, as Grass and Meadow do. Fire is the one row that glows.
const std::vector<Material>& Materials() {
  // name, colour, surface, shine, glow, pattern repeats per metre
  static const std::vector<Material> materials{
      {"Grass", {0.36f, 0.52f, 0.22f}, Surface::Grass, 0.0f, 0.0f, 0.18f},
      {"Meadow", {0.46f, 0.58f, 0.26f}, Surface::Grass, 0.0f, 0.0f, 0.18f},
      {"Dirt", {0.50f, 0.39f, 0.27f}, Surface::Dirt, 0.0f, 0.0f, 0.3f},
      {"Sand", {0.80f, 0.72f, 0.52f}, Surface::Dirt, 0.0f, 0.0f, 0.3f},
      {"Snow", {0.92f, 0.94f, 0.97f}, Surface::Noise, 0.2f, 0.0f, 0.2f},
      {"Stone", {0.60f, 0.59f, 0.56f}, Surface::Stone, 0.05f, 0.0f, 0.4f},
      {"Rock", {0.52f, 0.50f, 0.47f}, Surface::Stone, 0.05f, 0.0f, 0.5f},
      {"Cobble", {0.62f, 0.60f, 0.56f}, Surface::Cobble, 0.05f, 0.0f, 0.45f},
      {"Wood", {0.52f, 0.36f, 0.22f}, Surface::Bark, 0.05f, 0.0f, 1.0f},
      {"Planks", {0.60f, 0.44f, 0.28f}, Surface::Planks, 0.05f, 0.0f, 0.6f},
      {"Bark", {0.40f, 0.30f, 0.21f}, Surface::Bark, 0.0f, 0.0f, 0.8f},
      {"Leaves", {0.28f, 0.47f, 0.20f}, Surface::Leaves, 0.0f, 0.0f, 0.5f},
      {"Pine", {0.18f, 0.36f, 0.22f}, Surface::Leaves, 0.0f, 0.0f, 0.6f},
      {"Thatch", {0.70f, 0.58f, 0.34f}, Surface::Bark, 0.0f, 0.0f, 1.2f},
      {"RoofTiles", {0.62f, 0.28f, 0.20f}, Surface::Planks, 0.05f, 0.0f, 1.5f},
      {"Steel", {0.74f, 0.76f, 0.80f}, Surface::Metal, 0.85f, 0.0f, 3.0f},
      {"Iron", {0.42f, 0.42f, 0.44f}, Surface::Metal, 0.6f, 0.0f, 3.0f},
      {"Gold", {0.86f, 0.68f, 0.26f}, Surface::Metal, 0.9f, 0.0f, 3.0f},
      {"Bronze", {0.66f, 0.45f, 0.24f}, Surface::Metal, 0.7f, 0.0f, 3.0f},
      {"Leather", {0.42f, 0.28f, 0.17f}, Surface::Leather, 0.15f, 0.0f, 4.0f},
      {"DarkLeather", {0.22f, 0.16f, 0.12f}, Surface::Leather, 0.15f, 0.0f, 4.0f},
      {"Cloth", {0.90f, 0.90f, 0.90f}, Surface::Cloth, 0.0f, 0.0f, 2.0f},
      {"Linen", {0.86f, 0.80f, 0.66f}, Surface::Cloth, 0.0f, 0.0f, 1.5f},
      {"Skin", {0.86f, 0.66f, 0.52f}, Surface::Plain, 0.1f, 0.0f, 1.0f},
      {"Hair", {0.20f, 0.14f, 0.10f}, Surface::Bark, 0.1f, 0.0f, 6.0f},
      {"Bone", {0.88f, 0.85f, 0.76f}, Surface::Noise, 0.2f, 0.0f, 3.0f},
      {"HorseChestnut", {0.55f, 0.32f, 0.17f}, Surface::Noise, 0.15f, 0.0f, 1.0f},
      {"HorseBlack", {0.13f, 0.12f, 0.12f}, Surface::Noise, 0.2f, 0.0f, 1.0f},
      {"HorseWhite", {0.86f, 0.84f, 0.80f}, Surface::Noise, 0.15f, 0.0f, 1.0f},
      {"Fire", {1.0f, 0.55f, 0.15f}, Surface::Noise, 0.0f, 1.0f, 2.0f},
      {"Camo", {1.0f, 1.0f, 1.0f}, Surface::Camo, 0.1f, 0.0f, 4.0f},
      {"Striped", {0.80f, 0.80f, 0.80f}, Surface::Stripes, 0.3f, 0.0f, 3.0f},
      {"Checkered", {0.85f, 0.85f, 0.85f}, Surface::Checker, 0.1f, 0.0f, 1.0f},
  };
  return materials;
}

// The match is exact and case-sensitive, and the first row with the name wins. The model parts
// name their materials with these same strings, so renaming a row means changing the models too.
const Material* FindMaterial(std::string_view name) {
  for (const Material& material : Materials()) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

}  // namespace engine
