#pragma once
// Draws its object's mesh with a list of materials.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

struct Model;

/// A mesh (a primitive or a built-in model, engine/render/Model.h) drawn at its object, `offset`
/// from it in the object's own axes and scaled by `size`. The first material (a built-in one,
/// engine/render/Material.h) and its main texture (a surface pattern) dress the mesh's tinted
/// parts, and `colour` multiplies their colour; other parts keep their own. An empty mesh draws
/// nothing.
class Renderer : public Component {
  ENGINE_CLASS(Renderer)

  bool visible = true;
  std::vector<std::string> materials;  // material names, one per sub-mesh
  std::vector<std::string> textures;   // textures[i]: main texture of materials[i]; may be shorter
  std::string mesh;                    // "Box", "Sphere", ..., or a model: "Warrior", "Door", ...
  Vector3 colour{1.0f, 1.0f, 1.0f};    // red, green, blue, each 0 to 1
  Vector3 size{1.0f, 1.0f, 1.0f};      // scale along the object's axes
  Vector3 offset;                      // from the object, along its axes

  /// The first material, or empty when there is none.
  std::string Material() const { return materials.empty() ? std::string() : materials.front(); }
  /// Replaces the first material (adds one when there is none).
  void SetMaterial(std::string material);
  /// The main texture of material `materialIndex`; empty when unset or out of range.
  std::string MainTexture(int materialIndex) const;
  /// Gives material `materialIndex` the main texture `texture`; an index out of range does nothing.
  void SetMainTexture(int materialIndex, std::string texture);
  /// The model the mesh names, or null (no mesh, or a name no model has).
  const Model* GetModel() const;

  /// A texture beyond the last material, a mesh, material or texture that does not exist, a colour
  /// outside 0..1 or a negative size: content mistakes.
  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
