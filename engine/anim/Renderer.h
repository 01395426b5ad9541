#pragma once
// Draws its object's mesh with a list of materials.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The materials (by name) a mesh is drawn with, and the main texture of each.
class Renderer : public Component {
  ENGINE_CLASS(Renderer)

  bool visible = true;
  std::vector<std::string> materials;  // material names, one per sub-mesh
  std::vector<std::string> textures;   // textures[i]: main texture of materials[i]; may be shorter

  /// The first material, or empty when there is none.
  std::string Material() const { return materials.empty() ? std::string() : materials.front(); }
  /// Replaces the first material (adds one when there is none).
  void SetMaterial(std::string material);
  /// The main texture of material `materialIndex`; empty when unset or out of range.
  std::string MainTexture(int materialIndex) const;
  /// Gives material `materialIndex` the main texture `texture`; an index out of range does nothing.
  void SetMainTexture(int materialIndex, std::string texture);

  /// A texture beyond the last material belongs to nothing: a content mistake.
  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace engine
