/*
 * Assembles the built-in models from primitive shapes and serves them by name. Each model has its
 * parts returned by a function, Build pairs them with names, and Models runs Build once and keeps
 * the list that FindModel searches. In a part, x runs across, y up and z forward; the offset
 * places its centre and the size gives its extent before rotation. Materials are plain strings, so
 * a misspelt one still compiles and must be checked against the material table.
 */
#include "engine/render/Model.h"

namespace engine {

namespace {

using P = Primitive;

// Rotation comes after material here so that callers can leave it out, whereas ModelPart takes it
// before. The struct is filled by position, and offset, size and rotation share one type, so a
// change of field order there would mix them up silently.
ModelPart Part(P mesh, Vector3 offset, Vector3 size, std::string_view material, Vector3 rotation = {},
               Vector3 colour = {1.0f, 1.0f, 1.0f}) {
  return {mesh, offset, size, rotation, material, colour, false};
}

// Works on a copy and returns it, so it can wrap a Part call directly inside a braced list.
ModelPart Tinted(ModelPart part) {
  part.tinted = true;
  return part;
}

// A figure 1.8 m tall standing on the origin, facing forward. Its tunic and sleeves are tinted, so
// one figure serves both sides; `width` broadens it.
struct Figure {
  Vector3 tunic;  // the tunic's own colour, before any tint
  // Applies to x and z alike: a broader figure is also deeper.
  float width = 1.0f;
  // Scales y from the ground up, so the feet stay at 0 for any height.
  float height = 1.0f;
};

// Appends the body to `parts`; callers then add their gear, which is not scaled by `f` and has to
// be placed to suit the figure's build. The eyes move with the scale but keep their size.
void AddFigure(std::vector<ModelPart>& parts, const Figure& f) {
  const float w = f.width;
  const float h = f.height;
  // The same arithmetic as `sized`, kept apart to tell positions from extents. With Brute's width
  // 1.25 and height 1.08, the leg at (0.12, 0.5, 0) moves to (0.15, 0.54, 0).
  const auto at = [&](float x, float y, float z) { return Vector3{x * w, y * h, z * w}; };
  const auto sized = [&](float x, float y, float z) { return Vector3{x * w, y * h, z * w}; };
  const Vector3 trousers{0.55f, 0.5f, 0.45f};
  // Each pass makes one leg, boot, sleeve and hand; multiplying x by `side` mirrors them.
  for (const float side : {-1.0f, 1.0f}) {
    parts.push_back(Part(P::Capsule, at(0.12f * side, 0.5f, 0.0f), sized(0.19f, 0.92f, 0.2f), "Cloth", {},
                         trousers));
    parts.push_back(Part(P::Box, at(0.12f * side, 0.08f, 0.04f), sized(0.2f, 0.16f, 0.3f), "DarkLeather"));
    // The roll changes sign with the side too, or both sleeves would lean the same way.
    parts.push_back(Tinted(Part(P::Capsule, at(0.31f * side, 1.13f, 0.0f), sized(0.15f, 0.62f, 0.15f), "Cloth",
                                {0.0f, 0.0f, -7.0f * side}, f.tunic)));
    parts.push_back(Part(P::Sphere, at(0.34f * side, 0.8f, 0.02f), sized(0.12f, 0.13f, 0.12f), "Skin"));
  }
  parts.push_back(Tinted(Part(P::Box, at(0.0f, 1.17f, 0.0f), sized(0.46f, 0.6f, 0.28f), "Cloth", {}, f.tunic)));
  // Runs from 0.72 to 0.96 while the torso starts at 0.87, and is slightly wider and deeper, so no
  // gap opens at the waist.
  parts.push_back(Tinted(Part(P::Box, at(0.0f, 0.84f, 0.0f), sized(0.49f, 0.24f, 0.3f), "Cloth", {}, f.tunic)));
  // Larger again than the part beneath: its front lies at z 0.155 against 0.15, which keeps the
  // belt visible.
  parts.push_back(Part(P::Box, at(0.0f, 0.96f, 0.0f), sized(0.51f, 0.07f, 0.31f), "Leather"));
  parts.push_back(Part(P::Box, at(0.0f, 0.96f, 0.16f), sized(0.09f, 0.08f, 0.02f), "Bronze"));
  parts.push_back(Part(P::Cylinder, at(0.0f, 1.5f, 0.0f), sized(0.12f, 0.1f, 0.12f), "Skin"));
  parts.push_back(Part(P::Sphere, at(0.0f, 1.64f, 0.0f), sized(0.24f, 0.28f, 0.25f), "Skin"));
  // Eyes, so a figure shows which way it looks.
  for (const float side : {-1.0f, 1.0f})
    parts.push_back(Part(P::Sphere, at(0.05f * side, 1.67f, 0.115f), {0.035f, 0.035f, 0.02f}, "Hair"));
}

std::vector<ModelPart> Warrior() {
  std::vector<ModelPart> parts;
  // Width and height stay at 1, so the gear below is measured straight against the unscaled body.
  AddFigure(parts, {{0.26f, 0.34f, 0.62f}});
  parts.push_back(Part(P::Sphere, {0.0f, 1.71f, -0.01f}, {0.27f, 0.21f, 0.28f}, "Steel"));
  parts.push_back(Part(P::Box, {0.0f, 1.64f, 0.13f}, {0.03f, 0.12f, 0.02f}, "Steel"));
  for (const float side : {-1.0f, 1.0f})
    parts.push_back(Part(P::Sphere, {0.29f * side, 1.43f, 0.0f}, {0.2f, 0.14f, 0.22f}, "Steel"));
  // The plate spans z 0.135 to 0.155 and the torso's front is at 0.14, so it is seated in the
  // tunic and still stands out from it.
  parts.push_back(Part(P::Box, {0.0f, 1.2f, 0.145f}, {0.3f, 0.36f, 0.02f}, "Iron"));
  // The cape is left untinted and so keeps its own red.
  parts.push_back(Part(P::Box, {0.0f, 1.02f, -0.17f}, {0.44f, 0.9f, 0.03f}, "Cloth", {6.0f, 0.0f, 0.0f},
                       {0.62f, 0.12f, 0.1f}));
  return parts;
}

std::vector<ModelPart> Soldier() {
  std::vector<ModelPart> parts;
  AddFigure(parts, {{0.62f, 0.16f, 0.12f}});
  parts.push_back(Part(P::Sphere, {0.0f, 1.72f, -0.01f}, {0.26f, 0.17f, 0.27f}, "Leather"));
  // One centimetre larger than the torso on each side, and only from 1.0 to 1.4 in height, so the
  // tinted tunic shows above and below it.
  parts.push_back(Part(P::Box, {0.0f, 1.2f, 0.0f}, {0.48f, 0.4f, 0.3f}, "Leather"));
  return parts;
}

std::vector<ModelPart> Archer() {
  std::vector<ModelPart> parts;
  AddFigure(parts, {{0.3f, 0.42f, 0.22f}, 0.95f});
  // Repeats the tunic's colour and is tinted like it; change both colours together or the hood
  // stops matching.
  parts.push_back(Tinted(Part(P::Cone, {0.0f, 1.74f, -0.02f}, {0.3f, 0.34f, 0.3f}, "Cloth", {}, {0.3f, 0.42f, 0.22f})));
  parts.push_back(Part(P::Cylinder, {0.1f, 1.22f, -0.19f}, {0.11f, 0.52f, 0.11f}, "Leather", {0.0f, 0.0f, 16.0f}));
  // The shafts end up at x 0.13, 0.16 and 0.19 and share the quiver's roll of 16 degrees, which
  // keeps them parallel to it.
  for (const float x : {0.07f, 0.1f, 0.13f})
    parts.push_back(Part(P::Box, {x + 0.06f, 1.52f, -0.19f}, {0.02f, 0.1f, 0.02f}, "Linen", {0.0f, 0.0f, 16.0f}));
  return parts;
}

std::vector<ModelPart> Brute() {
  std::vector<ModelPart> parts;
  // The gear below allows for this build by hand: the scaled torso is 0.575 wide and 0.35 deep,
  // and the iron box around it is 0.62 by 0.37. Changing the scale means moving the gear as well.
  AddFigure(parts, {{0.35f, 0.3f, 0.28f}, 1.25f, 1.08f});
  parts.push_back(Part(P::Sphere, {0.0f, 1.86f, -0.01f}, {0.32f, 0.24f, 0.33f}, "Iron"));
  for (const float side : {-1.0f, 1.0f}) {
    parts.push_back(Part(P::Cone, {0.17f * side, 1.98f, 0.0f}, {0.07f, 0.22f, 0.07f}, "Bone", {0.0f, 0.0f, -35.0f * side}));
    parts.push_back(Part(P::Sphere, {0.38f * side, 1.55f, 0.0f}, {0.26f, 0.18f, 0.28f}, "Iron"));
  }
  parts.push_back(Part(P::Box, {0.0f, 1.28f, 0.0f}, {0.62f, 0.44f, 0.37f}, "Iron"));
  return parts;
}

std::vector<ModelPart> Spearman() {
  std::vector<ModelPart> parts;
  AddFigure(parts, {{0.2f, 0.42f, 0.66f}});
  parts.push_back(Part(P::Sphere, {0.0f, 1.71f, -0.01f}, {0.27f, 0.2f, 0.28f}, "Bronze"));
  // A flat disc 0.34 across under a helmet 0.27 across, which leaves a brim of about 3.5 cm.
  parts.push_back(Part(P::Cylinder, {0.0f, 1.64f, 0.0f}, {0.34f, 0.02f, 0.34f}, "Bronze"));
  return parts;
}

std::vector<ModelPart> Horse() {
  std::vector<ModelPart> parts;
  // Everything made through this is tinted, so a tint recolours the coat and leaves hooves,
  // muzzle, eyes, mane and tack alone.
  const auto coated = [&](P mesh, Vector3 offset, Vector3 size, Vector3 rotation = {}) {
    return Tinted(Part(mesh, offset, size, "HorseChestnut", rotation));
  };
  // A capsule's length runs along y, so the 90 degree pitch lays it down: 1.9 becomes the length
  // of the body and 0.78 its height, from 0.81 to 1.59.
  parts.push_back(coated(P::Capsule, {0.0f, 1.2f, 0.0f}, {0.66f, 1.9f, 0.78f}, {90.0f, 0.0f, 0.0f}));
  for (const float x : {-0.19f, 0.19f}) {
    for (const float z : {-0.6f, 0.58f}) {
      // The upper leg spans 0.35 to 0.97 and the lower one 0 to 0.6, so they overlap at the knee
      // and the top disappears into the body.
      parts.push_back(coated(P::Capsule, {x, 0.66f, z}, {0.2f, 0.62f, 0.24f}));
      parts.push_back(coated(P::Capsule, {x, 0.3f, z + 0.02f}, {0.13f, 0.6f, 0.14f}));
      parts.push_back(Part(P::Cylinder, {x, 0.05f, z + 0.03f}, {0.16f, 0.1f, 0.17f}, "DarkLeather"));
    }
  }
  parts.push_back(coated(P::Capsule, {0.0f, 1.62f, 0.86f}, {0.34f, 0.95f, 0.44f}, {34.0f, 0.0f, 0.0f}));
  parts.push_back(coated(P::Box, {0.0f, 1.86f, 1.3f}, {0.24f, 0.26f, 0.6f}, {58.0f, 0.0f, 0.0f}));
  // Has the head's pitch of 58 degrees; the two must turn together for the muzzle to stay on its
  // end.
  parts.push_back(Part(P::Box, {0.0f, 1.64f, 1.49f}, {0.2f, 0.1f, 0.12f}, "HorseBlack", {58.0f, 0.0f, 0.0f}));
  for (const float side : {-1.0f, 1.0f}) {
    parts.push_back(coated(P::Cone, {0.07f * side, 2.15f, 1.06f}, {0.07f, 0.16f, 0.06f}));
    parts.push_back(Part(P::Sphere, {0.12f * side, 1.92f, 1.24f}, {0.04f, 0.05f, 0.05f}, "HorseBlack"));
  }
  // The mane follows the neck's pitch of 34 degrees, set further back and much thinner.
  parts.push_back(Part(P::Box, {0.0f, 1.8f, 0.72f}, {0.08f, 0.85f, 0.18f}, "Hair", {34.0f, 0.0f, 0.0f}));
  parts.push_back(Part(P::Capsule, {0.0f, 1.0f, -1.08f}, {0.14f, 0.85f, 0.14f}, "Hair", {24.0f, 0.0f, 0.0f}));
  parts.push_back(Part(P::Box, {0.0f, 1.55f, 0.0f}, {0.74f, 0.05f, 0.8f}, "Cloth", {}, {0.62f, 0.12f, 0.1f}));
  // Starts at 1.55, inside the cloth's 1.525 to 1.575, so the saddle does not float above it.
  parts.push_back(Part(P::Box, {0.0f, 1.61f, 0.0f}, {0.5f, 0.12f, 0.56f}, "Leather"));
  return parts;
}

// Weapons are held at the origin, the blade pointing up.
std::vector<ModelPart> Axe() {
  // The shaft reaches from -0.15 to 0.75, so the hand at the origin grips it near the lower end.
  return {Part(P::Cylinder, {0.0f, 0.3f, 0.0f}, {0.05f, 0.9f, 0.05f}, "Wood"),
          Tinted(Part(P::Box, {0.09f, 0.66f, 0.0f}, {0.2f, 0.17f, 0.03f}, "Steel")),
          Part(P::Box, {-0.04f, 0.66f, 0.0f}, {0.07f, 0.07f, 0.04f}, "Iron")};
}

// Builds the three swords from one pattern. The blade's centre is half its length above 0.15, so
// its foot stays just over the guard whatever the length: 0.58 gives a centre of 0.44 and a span
// from 0.15 to 0.73.
std::vector<ModelPart> Blade(float length, float width, float guard) {
  return {Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.04f, 0.24f, 0.04f}, "DarkLeather"),
          Part(P::Sphere, {0.0f, -0.13f, 0.0f}, {0.06f, 0.06f, 0.06f}, "Gold"),
          Part(P::Box, {0.0f, 0.13f, 0.0f}, {guard, 0.035f, 0.05f}, "Gold"),
          Tinted(Part(P::Box, {0.0f, 0.15f + length * 0.5f, 0.0f}, {width, length, 0.012f}, "Steel"))};
}

std::vector<ModelPart> Bow() {
  // The limbs mirror each other in y and roll. Their tips come to about 0.68 above and below the
  // grip, which is where the string of 1.36 ends, so length, roll and string must change together.
  return {Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.05f, 0.2f, 0.05f}, "Leather"),
          Tinted(Part(P::Capsule, {0.06f, 0.38f, 0.0f}, {0.035f, 0.62f, 0.035f}, "Wood", {0.0f, 0.0f, 12.0f})),
          Tinted(Part(P::Capsule, {0.06f, -0.38f, 0.0f}, {0.035f, 0.62f, 0.035f}, "Wood", {0.0f, 0.0f, -12.0f})),
          Part(P::Box, {0.12f, 0.0f, 0.0f}, {0.006f, 1.36f, 0.006f}, "Linen")};
}

std::vector<ModelPart> Shield() {
  // The pitch of 90 degrees turns the discs' flat sides forward. The iron disc is 4 cm wider but
  // its front lies 1 cm behind the planks', so it shows only as a rim.
  return {Tinted(Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.62f, 0.05f, 0.62f}, "Planks", {90.0f, 0.0f, 0.0f},
                      {0.7f, 0.2f, 0.16f})),
          Part(P::Cylinder, {0.0f, 0.0f, -0.005f}, {0.66f, 0.04f, 0.66f}, "Iron", {90.0f, 0.0f, 0.0f}),
          Part(P::Sphere, {0.0f, 0.0f, 0.04f}, {0.15f, 0.15f, 0.1f}, "Steel")};
}

std::vector<ModelPart> Spear() {
  // The shaft ends at 1.45 and the head begins at 1.43, so they join; 0.45 of the shaft lies below
  // the hand.
  return {Part(P::Cylinder, {0.0f, 0.5f, 0.0f}, {0.04f, 1.9f, 0.04f}, "Wood"),
          Tinted(Part(P::Cone, {0.0f, 1.55f, 0.0f}, {0.07f, 0.24f, 0.04f}, "Steel"))};
}

std::vector<ModelPart> Arrow() {
  // Lies along z with its head forward, where the spear and the swords point up. The last box is
  // already long in z and needs no rotation.
  return {Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.015f, 0.7f, 0.015f}, "Wood", {90.0f, 0.0f, 0.0f}),
          Tinted(Part(P::Cone, {0.0f, 0.0f, 0.38f}, {0.035f, 0.08f, 0.035f}, "Iron", {90.0f, 0.0f, 0.0f})),
          Part(P::Box, {0.0f, 0.0f, -0.32f}, {0.06f, 0.002f, 0.08f}, "Linen")};
}

// A stone doorway 1.5 m wide with a planked door, standing on the origin, facing forward.
std::vector<ModelPart> Door() {
  std::vector<ModelPart> parts;
  // The posts' inner faces are at x 0.65 on either side, which is exactly the width of the 1.3
  // door.
  for (const float side : {-1.0f, 1.0f})
    parts.push_back(Part(P::Box, {0.82f * side, 1.3f, 0.0f}, {0.34f, 2.6f, 0.42f}, "Cobble"));
  parts.push_back(Part(P::Box, {0.0f, 2.75f, 0.0f}, {2.0f, 0.34f, 0.46f}, "Cobble"));
  parts.push_back(Tinted(Part(P::Box, {0.0f, 1.15f, 0.0f}, {1.3f, 2.3f, 0.1f}, "Planks")));
  // The bands start at z 0.05, the front face of the door, so they lie on it.
  for (const float y : {0.5f, 1.8f})
    parts.push_back(Part(P::Box, {0.0f, y, 0.06f}, {1.3f, 0.08f, 0.02f}, "Iron"));
  parts.push_back(Part(P::Cylinder, {0.4f, 1.15f, 0.07f}, {0.1f, 0.02f, 0.1f}, "Iron", {90.0f, 0.0f, 0.0f}));
  return parts;
}

std::vector<ModelPart> Rock() {
  // Both stones reach below y 0, so they sit in the ground instead of balancing on a curved
  // underside.
  return {Tinted(Part(P::Sphere, {0.0f, 0.3f, 0.0f}, {1.6f, 0.95f, 1.3f}, "Rock", {6.0f, 20.0f, 0.0f})),
          Tinted(Part(P::Sphere, {0.7f, 0.18f, 0.45f}, {0.9f, 0.55f, 0.8f}, "Rock", {0.0f, 35.0f, 10.0f}))};
}

std::vector<ModelPart> Rocks() {
  // Sunk into the ground like the single rock; the differing rotations keep the four ellipsoids
  // from looking alike.
  return {Tinted(Part(P::Sphere, {0.0f, 0.5f, 0.0f}, {2.6f, 1.7f, 2.2f}, "Rock", {8.0f, 10.0f, 0.0f})),
          Tinted(Part(P::Sphere, {1.5f, 0.3f, 0.8f}, {1.5f, 1.0f, 1.3f}, "Rock", {0.0f, 40.0f, 12.0f})),
          Tinted(Part(P::Sphere, {-1.2f, 0.25f, 1.0f}, {1.1f, 0.8f, 1.2f}, "Rock", {-6.0f, 70.0f, 0.0f})),
          Tinted(Part(P::Sphere, {0.4f, 0.15f, -1.3f}, {0.8f, 0.5f, 0.7f}, "Rock"))};
}

std::vector<ModelPart> Tree() {
  // The trunk's top at 2.6 is hidden in the main crown, which starts at 2.25. Only the leaves are
  // tinted, so the bark keeps its colour.
  return {Part(P::Cylinder, {0.0f, 1.3f, 0.0f}, {0.36f, 2.6f, 0.36f}, "Bark"),
          Part(P::Cylinder, {0.3f, 2.3f, 0.0f}, {0.14f, 0.9f, 0.14f}, "Bark", {0.0f, 0.0f, -35.0f}),
          Tinted(Part(P::Sphere, {0.0f, 3.4f, 0.0f}, {2.8f, 2.3f, 2.8f}, "Leaves")),
          Tinted(Part(P::Sphere, {0.8f, 2.9f, 0.4f}, {1.7f, 1.5f, 1.7f}, "Leaves")),
          Tinted(Part(P::Sphere, {-0.6f, 3.0f, -0.5f}, {1.8f, 1.6f, 1.8f}, "Leaves"))};
}

std::vector<ModelPart> PineTree() {
  // The cones narrow upwards and overlap: 1.1 to 3.5, 2.5 to 4.5 and 3.8 to 5.4. Raising one
  // without the next opens a gap.
  return {Part(P::Cylinder, {0.0f, 0.8f, 0.0f}, {0.3f, 1.6f, 0.3f}, "Bark"),
          Tinted(Part(P::Cone, {0.0f, 2.3f, 0.0f}, {2.4f, 2.4f, 2.4f}, "Pine")),
          Tinted(Part(P::Cone, {0.0f, 3.5f, 0.0f}, {1.8f, 2.0f, 1.8f}, "Pine")),
          Tinted(Part(P::Cone, {0.0f, 4.6f, 0.0f}, {1.1f, 1.6f, 1.1f}, "Pine"))};
}

std::vector<ModelPart> Tent() {
  // The pole starts at 2.35, inside the tip of the cone at 2.5, and the dark doorway is pitched to
  // lean with the cloth.
  return {Tinted(Part(P::Cone, {0.0f, 1.25f, 0.0f}, {3.2f, 2.5f, 3.2f}, "Linen")),
          Part(P::Cylinder, {0.0f, 2.6f, 0.0f}, {0.06f, 0.5f, 0.06f}, "Wood"),
          Part(P::Box, {0.0f, 2.75f, 0.18f}, {0.02f, 0.2f, 0.34f}, "Cloth", {}, {0.62f, 0.12f, 0.1f}),
          Part(P::Box, {0.0f, 0.5f, 1.12f}, {0.7f, 1.0f, 0.12f}, "DarkLeather", {-24.0f, 0.0f, 0.0f})};
}

std::vector<ModelPart> Crate() {
  // The band stands 2 cm out from each side; at equal size its faces would coincide with the
  // planks and flicker.
  return {Tinted(Part(P::Box, {0.0f, 0.4f, 0.0f}, {0.8f, 0.8f, 0.8f}, "Planks")),
          Part(P::Box, {0.0f, 0.4f, 0.0f}, {0.84f, 0.1f, 0.84f}, "Wood")};
}

std::vector<ModelPart> Barrel() {
  // The hoops are 3 cm wider than the barrel for the same reason as the crate's band.
  return {Tinted(Part(P::Cylinder, {0.0f, 0.5f, 0.0f}, {0.7f, 1.0f, 0.7f}, "Planks")),
          Part(P::Cylinder, {0.0f, 0.2f, 0.0f}, {0.73f, 0.06f, 0.73f}, "Iron"),
          Part(P::Cylinder, {0.0f, 0.8f, 0.0f}, {0.73f, 0.06f, 0.73f}, "Iron")};
}

std::vector<ModelPart> Fence() {
  std::vector<ModelPart> parts;
  for (const float x : {-1.5f, 0.0f, 1.5f})
    parts.push_back(Part(P::Cylinder, {x, 0.55f, 0.0f}, {0.13f, 1.1f, 0.13f}, "Wood"));
  // The rails are 3.2 long and so run 10 cm past the centres of the end posts.
  for (const float y : {0.4f, 0.8f})
    parts.push_back(Tinted(Part(P::Box, {0.0f, y, 0.0f}, {3.2f, 0.09f, 0.06f}, "Planks")));
  return parts;
}

std::vector<ModelPart> Banner() {
  // The roll of 90 degrees lays the crossbar along x, from about -0.03 to 0.73, wide enough for
  // the cloth below it. The emblem is a square rolled by 45 degrees into a diamond, and it rests
  // on the cloth's front face only.
  return {Part(P::Cylinder, {0.0f, 1.75f, 0.0f}, {0.08f, 3.5f, 0.08f}, "Wood"),
          Part(P::Sphere, {0.0f, 3.55f, 0.0f}, {0.14f, 0.14f, 0.14f}, "Gold"),
          Part(P::Cylinder, {0.35f, 3.3f, 0.0f}, {0.04f, 0.75f, 0.04f}, "Wood", {0.0f, 0.0f, 90.0f}),
          Tinted(Part(P::Box, {0.35f, 2.65f, 0.0f}, {0.64f, 1.2f, 0.03f}, "Cloth", {}, {0.62f, 0.12f, 0.1f})),
          Part(P::Box, {0.35f, 2.75f, 0.02f}, {0.24f, 0.24f, 0.01f}, "Gold", {0.0f, 0.0f, 45.0f})};
}

std::vector<ModelPart> Campfire() {
  std::vector<ModelPart> parts;
  // Six points on a circle of radius 0.5, 60 degrees apart: 0.25 is 0.5 cos 60 and 0.43 is about
  // 0.5 sin 60.
  constexpr float kStones[][2] = {{0.5f, 0.0f}, {0.25f, 0.43f}, {-0.25f, 0.43f}, {-0.5f, 0.0f}, {-0.25f, -0.43f}, {0.25f, -0.43f}};
  for (const auto& stone : kStones)
    parts.push_back(Part(P::Sphere, {stone[0], 0.08f, stone[1]}, {0.26f, 0.18f, 0.22f}, "Stone"));
  // The pitch lays both logs flat, and their different yaws make them cross.
  parts.push_back(Part(P::Cylinder, {0.0f, 0.12f, 0.0f}, {0.12f, 0.8f, 0.12f}, "Bark", {90.0f, 30.0f, 0.0f}));
  parts.push_back(Part(P::Cylinder, {0.0f, 0.12f, 0.0f}, {0.12f, 0.8f, 0.12f}, "Bark", {90.0f, -40.0f, 0.0f}));
  // Tongues of flame leaning apart, the hottest in the middle.
  parts.push_back(Tinted(Part(P::Cone, {0.08f, 0.36f, 0.04f}, {0.2f, 0.55f, 0.2f}, "Fire", {0.0f, 0.0f, -12.0f}, {1.0f, 0.75f, 0.6f})));
  parts.push_back(Tinted(Part(P::Cone, {-0.08f, 0.34f, -0.03f}, {0.22f, 0.5f, 0.22f}, "Fire", {8.0f, 0.0f, 14.0f}, {1.0f, 0.7f, 0.55f})));
  parts.push_back(Tinted(Part(P::Cone, {0.0f, 0.42f, 0.0f}, {0.18f, 0.68f, 0.18f}, "Fire")));
  // The small inner flame is not tinted, so it stays pale yellow while the outer ones take the
  // tint.
  parts.push_back(Part(P::Cone, {0.0f, 0.3f, 0.0f}, {0.16f, 0.34f, 0.16f}, "Fire", {}, {1.0f, 1.0f, 0.75f}));
  return parts;
}

std::vector<ModelPart> Wall() {
  // The wall's top is at 3.0, where the battlements below start; at 0.7 wide and 1.25 apart they
  // leave gaps of 0.55.
  std::vector<ModelPart> parts{Tinted(Part(P::Box, {0.0f, 1.5f, 0.0f}, {6.0f, 3.0f, 0.9f}, "Cobble"))};
  for (const float x : {-2.5f, -1.25f, 0.0f, 1.25f, 2.5f})
    parts.push_back(Tinted(Part(P::Box, {x, 3.25f, 0.0f}, {0.7f, 0.5f, 0.9f}, "Cobble")));
  return parts;
}

std::vector<ModelPart> Tower() {
  // The parapet sits on the shaft at 8.0 and the roof starts at 8.3, just inside it. The window is
  // centred on the wall's radius of 1.6, so half its depth shows.
  return {Tinted(Part(P::Cylinder, {0.0f, 4.0f, 0.0f}, {3.2f, 8.0f, 3.2f}, "Cobble")),
          Part(P::Cylinder, {0.0f, 8.2f, 0.0f}, {3.6f, 0.4f, 3.6f}, "Cobble"),
          Part(P::Cone, {0.0f, 9.6f, 0.0f}, {4.0f, 2.6f, 4.0f}, "RoofTiles"),
          Part(P::Box, {0.0f, 5.5f, 1.6f}, {0.4f, 0.8f, 0.1f}, "DarkLeather")};
}

std::vector<ModelPart> Hut() {
  // The two roof slabs are pitched in opposite directions and cross slightly at z 0, which closes
  // the ridge. Changing their pitch or length moves the ridge and the eaves.
  return {Tinted(Part(P::Box, {0.0f, 1.2f, 0.0f}, {4.0f, 2.4f, 3.4f}, "Planks")),
          Part(P::Box, {0.0f, 2.9f, -0.85f}, {4.4f, 0.12f, 2.3f}, "Thatch", {-32.0f, 0.0f, 0.0f}),
          Part(P::Box, {0.0f, 2.9f, 0.85f}, {4.4f, 0.12f, 2.3f}, "Thatch", {32.0f, 0.0f, 0.0f}),
          Part(P::Box, {0.9f, 0.9f, 1.71f}, {0.8f, 1.8f, 0.04f}, "DarkLeather")};
}

std::vector<ModelPart> Wheel() {
  // Centred on the origin instead of standing on the ground, with its axle along x, so that
  // turning it about x spins it in place.
  std::vector<ModelPart> parts{
      Tinted(Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 1.0f}, "Wood", {0.0f, 0.0f, 90.0f})),
      Part(P::Cylinder, {0.0f, 0.0f, 0.0f}, {0.22f, 0.18f, 0.22f}, "Iron", {0.0f, 0.0f, 90.0f})};
  return parts;
}

std::vector<ModelPart> Wagon() {
  std::vector<ModelPart> parts{Tinted(Part(P::Box, {0.0f, 0.95f, 0.0f}, {1.6f, 0.4f, 2.8f}, "Planks")),
                               Part(P::Box, {0.0f, 0.75f, 2.0f}, {0.1f, 0.1f, 1.6f}, "Wood")};
  // Repeats the rim from Wheel, without the hub. A centre at 0.5 puts the 1.0 wheel on the ground,
  // and its inner face at x 0.83 clears the body's side at 0.8.
  for (const float x : {-0.88f, 0.88f}) {
    for (const float z : {-0.9f, 0.9f})
      parts.push_back(Part(P::Cylinder, {x, 0.5f, z}, {1.0f, 0.1f, 1.0f}, "Wood", {0.0f, 0.0f, 90.0f}));
  }
  return parts;
}

std::vector<Model> Build() {
  std::vector<Model> models;
  // Adds each primitive as a one-part model before the others, so a primitive's value is also its
  // index in the list. The cast needs the enumerators to run from 0 without gaps, in the order of
  // kPrimitiveNames.
  for (std::size_t i = 0; i < kPrimitiveCount; ++i) {
    ModelPart part;
    part.mesh = static_cast<Primitive>(i);
    part.tinted = true;
    models.push_back({kPrimitiveNames[i], {part}});
  }
  // These strings are what FindModel matches; they need not equal the function's name, as the
  // three uses of Blade show.
  models.push_back({"Warrior", Warrior()});
  models.push_back({"Soldier", Soldier()});
  models.push_back({"Archer", Archer()});
  models.push_back({"Brute", Brute()});
  models.push_back({"Spearman", Spearman()});
  models.push_back({"Horse", Horse()});
  models.push_back({"Axe", Axe()});
  models.push_back({"ShortKatana", Blade(0.62f, 0.035f, 0.08f)});
  models.push_back({"ShortSword", Blade(0.58f, 0.06f, 0.22f)});
  models.push_back({"GreatSword", Blade(1.1f, 0.08f, 0.36f)});
  models.push_back({"Bow", Bow()});
  models.push_back({"Shield", Shield()});
  models.push_back({"Spear", Spear()});
  models.push_back({"Arrow", Arrow()});
  models.push_back({"Door", Door()});
  models.push_back({"Rock", Rock()});
  models.push_back({"Rocks", Rocks()});
  models.push_back({"Tree", Tree()});
  models.push_back({"PineTree", PineTree()});
  models.push_back({"Tent", Tent()});
  models.push_back({"Crate", Crate()});
  models.push_back({"Barrel", Barrel()});
  models.push_back({"Fence", Fence()});
  models.push_back({"Banner", Banner()});
  models.push_back({"Campfire", Campfire()});
  models.push_back({"Wall", Wall()});
  models.push_back({"Tower", Tower()});
  models.push_back({"Hut", Hut()});
  models.push_back({"Wheel", Wheel()});
  models.push_back({"Wagon", Wagon()});
  return models;
}

}  // namespace

// The list is complete before anyone sees it and constant afterwards, so pointers to its models
// stay valid until shutdown.
const std::vector<Model>& Models() {
  static const std::vector<Model> models = Build();
  return models;
}

// Case matters and the first match wins, so a model given a primitive's name could not be reached
// from here.
const Model* FindModel(std::string_view name) {
  for (const Model& model : Models()) {
    if (model.name == name) return &model;
  }
  return nullptr;
}

}  // namespace engine
