/*
 * Keeps the description of what to draw and leaves the drawing to others: enabling adds the
 * renderer to the engine's shared RenderList and disabling removes it, so the list follows
 * activity. Meshes, materials and textures are stored as plain names that may match nothing;
 * GetModel looks its name up on each call, and CheckContent reports names that fail.
 */
#include "engine/anim/Renderer.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/Colour.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderList.h"
#include "engine/render/Surface.h"

namespace engine {

const ClassInfo& Renderer::StaticClass() {
  static const ClassInfo info = ClassBuilder<Renderer, Component>("Renderer")
                                    .Field("visible", &Renderer::visible)
                                    .Field("materials", &Renderer::materials)
                                    .Field("textures", &Renderer::textures)
                                    .Field("mesh", &Renderer::mesh)
                                    .Field("colour", &Renderer::colour)
                                    .Field("size", &Renderer::size)
                                    .Field("offset", &Renderer::offset)
                                    .Operation("SetMaterial", &Renderer::SetMaterial);
  return info;
}

void Renderer::SetMaterial(std::string material) {
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials.front() = std::move(material);
  }
}

std::string Renderer::MainTexture(int materialIndex) const {
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= textures.size()) return {};
  return textures[static_cast<std::size_t>(materialIndex)];
}

void Renderer::SetMainTexture(int materialIndex, std::string texture) {
  // The bound is the number of materials, not of textures, since the texture list may be shorter
  // and grows on demand.
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials.size()) return;
  const auto index = static_cast<std::size_t>(materialIndex);
  // With three materials and one texture, setting index 2 grows the list to three and leaves index
  // 1 empty, which reads as unset.
  if (textures.size() <= index) textures.resize(index + 1);
  textures[index] = std::move(texture);
}

const Model* Renderer::GetModel() const { return mesh.empty() ? nullptr : FindModel(mesh); }

// Problems are appended and none ends the check, so one pass reports them all. Each starts with
// the path of the field at fault: a bad second material gives /fields/materials/1.
void Renderer::CheckContent(std::vector<std::string>& problems) const {
  if (textures.size() > materials.size()) {
    problems.push_back("/fields/textures: " + std::to_string(textures.size()) + " textures for " +
                       std::to_string(materials.size()) + " materials");
  }
  if (!mesh.empty() && FindModel(mesh) == nullptr)
    problems.push_back("/fields/mesh: no primitive or model is named \"" + mesh + "\"");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (FindMaterial(materials[i]) == nullptr)
      problems.push_back("/fields/materials/" + std::to_string(i) + ": no material is named \"" + materials[i] + "\"");
  }
  for (std::size_t i = 0; i < textures.size(); ++i) {
    // Empty entries are skipped because they stand for unset textures; material names above get no
    // such exemption.
    if (!textures[i].empty() && !SurfaceFromName(textures[i]))
      problems.push_back("/fields/textures/" + std::to_string(i) + ": no texture is named \"" + textures[i] + "\"");
  }
  CheckColour(colour, "/fields/colour", problems);
  // Written as a negated test so that a NaN size is reported too; 0 is accepted.
  if (!(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f))
    problems.push_back("/fields/size: a size is 0 or more along each axis");
}

// The list is given this object's own pointer, so each Add needs the matching Remove in OnDisable
// before the renderer is freed. The engine's contexts outlive its scenes, which keeps the list
// reachable during teardown.
void Renderer::OnEnable() { GetEngine().Context<RenderList>().renderers.Add(this); }

void Renderer::OnDisable() { GetEngine().Context<RenderList>().renderers.Remove(this); }

}  // namespace engine
