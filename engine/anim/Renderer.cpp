#include "engine/anim/Renderer.h"

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& Renderer::StaticClass() {
  static const ClassInfo info = ClassBuilder<Renderer, Component>("Renderer")
                                    .Field("visible", &Renderer::visible)
                                    .Field("materials", &Renderer::materials)
                                    .Field("textures", &Renderer::textures)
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
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials.size()) return;
  const auto index = static_cast<std::size_t>(materialIndex);
  if (textures.size() <= index) textures.resize(index + 1);
  textures[index] = std::move(texture);
}

void Renderer::CheckContent(std::vector<std::string>& problems) const {
  if (textures.size() > materials.size()) {
    problems.push_back("/fields/textures: " + std::to_string(textures.size()) + " textures for " +
                       std::to_string(materials.size()) + " materials");
  }
}

}  // namespace engine
