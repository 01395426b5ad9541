/*
 * Turns the engine's live camera, light, sky and renderers into flat arrays that a GPU can draw
 * instanced. Collect sets the camera and lighting first, then Add turns the parts of each visible
 * renderer's model into instances, dropped into one bucket per pairing of mesh and surface. The
 * buckets are then joined end to end in instances_, and each batch records the run its bucket
 * takes up. The results hold until the next Collect.
 */
#include "app/desktop/world/WorldScene.h"

#include <cmath>
#include <optional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sky.h"
#include "engine/scene/SceneObject.h"

namespace app {

namespace {

glm::vec3 Vec(engine::Vector3 v) { return {v.x, v.y, v.z}; }

glm::quat Quat(engine::Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }

// Rotation by Euler degrees as the engine composes them: roll, then pitch, then yaw.
glm::mat4 EulerMatrix(engine::Vector3 degrees) {
  return glm::mat4_cast(Quat(engine::Quaternion::Euler(degrees)));
}

// The material a part is dressed in: the renderer's for a tinted part when it names one.
struct Dress {
  glm::vec3 colour;
  engine::Surface surface;
  float shine;
  float glow;
  float repeats;
};

// A tinted part takes the renderer's material when there is one, otherwise the model's own; with
// neither it starts white and plain. The part's colour multiplies in unless the renderer's
// material took over, and `tint` and `texture` reach tinted parts only. For example, a tinted part
// of colour 0.5, its own material at 0.8 and a tint of 0.5 give 0.8 * 0.5 * 0.5 = 0.2.
Dress DressOf(const engine::ModelPart& part, const engine::Material* own, const engine::Material* renderers,
              engine::Surface texture, bool textured, glm::vec3 tint) {
  const engine::Material* material = part.tinted && renderers != nullptr ? renderers : own;
  Dress dress{glm::vec3(1.0f), engine::Surface::Plain, 0.0f, 0.0f, 1.0f};
  if (material != nullptr) {
    dress = {Vec(material->colour), material->surface, material->shine, material->glow, material->repeats};
  }
  if (!(part.tinted && renderers != nullptr)) dress.colour *= Vec(part.colour);
  if (part.tinted) {
    dress.colour *= tint;
    if (textured) dress.surface = texture;
  }
  return dress;
}

// The materials of each model's parts, looked up once.
const std::vector<const engine::Material*>& PartMaterials(const engine::Model& model) {
  static const std::vector<std::vector<const engine::Material*>> table = [] {
    std::vector<std::vector<const engine::Material*>> all;
    for (const engine::Model& m : engine::Models()) {
      std::vector<const engine::Material*> parts;
      for (const engine::ModelPart& part : m.parts) parts.push_back(engine::FindMaterial(part.material));
      all.push_back(std::move(parts));
    }
    return all;
  }();
  // The index is the model's place in engine::Models(), worked out from its address, so `model`
  // must refer into that array and not be a copy. The table also relies on the array staying as it
  // was at the first call.
  return table[static_cast<std::size_t>(&model - engine::Models().data())];
}

}  // namespace

glm::mat4 WorldScene::ViewMatrix(glm::vec3 position, glm::vec4 rotationXyzw) {
  const glm::quat rotation(rotationXyzw.w, rotationXyzw.x, rotationXyzw.y, rotationXyzw.z);
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::inverse(world);
}

bool WorldScene::Collect(const engine::RenderList& list, float aspect) {
  // Cleared before the camera check, so a frame without a camera leaves nothing to draw; camera_
  // and lighting_ then keep their earlier values.
  instances_.clear();
  batches_.clear();
  const engine::Camera* camera = list.ActiveCamera();
  if (camera == nullptr) return false;

  const engine::Transform& eye = camera->Object().transform;
  camera_.position = Vec(eye.position);
  camera_.forward = Vec(eye.Forward());
  camera_.view = ViewMatrix(camera_.position, {eye.rotation.x, eye.rotation.y, eye.rotation.z, eye.rotation.w});
  // Left-handed to match ViewMatrix, with depth from -1 to 1 as OpenGL clips by default. An aspect
  // of zero or less gives no usable projection, so it counts as 1.
  camera_.projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect > 0.0f ? aspect : 1.0f,
                                             camera->nearClipPlane, camera->farClipPlane);
  camera_.farPlane = camera->farClipPlane;

  const engine::Light defaultLight;
  const engine::Light* light = list.lights.First();
  // Without a sun of the scene's, one high in the south-west.
  const engine::Vector3 along = light != nullptr ? light->Object().transform.Forward()
                                                 : engine::Quaternion::Euler(50.0f, 30.0f, 0.0f) * engine::Vector3::Forward();
  // Forward is the way the light travels, so the sun lies the opposite way. The fallback angles
  // give a forward of about (0.32, -0.77, 0.56), hence a toSun of about (-0.32, 0.77, -0.56).
  lighting_.toSun = -glm::normalize(Vec(along));
  const engine::Light& sun = light != nullptr ? *light : defaultLight;
  lighting_.sunColour = Vec(sun.colour) * sun.intensity;
  lighting_.shadows = sun.shadows;
  const engine::Sky defaultSky;
  const engine::Sky& sky = list.skies.First() != nullptr ? *list.skies.First() : defaultSky;
  lighting_.zenith = Vec(sky.zenith);
  lighting_.horizon = Vec(sky.horizon);
  lighting_.ground = Vec(sky.ground);
  lighting_.ambient = sky.ambient;
  lighting_.fogStart = sky.fogStart;
  lighting_.fogEnd = sky.fogEnd;

  for (auto& bucket : buckets_) bucket.clear();
  for (const engine::Renderer* renderer : list.renderers.Items()) {
    if (renderer->visible) Add(*renderer);
  }
  for (std::size_t i = 0; i < buckets_.size(); ++i) {
    if (buckets_[i].empty()) continue;
    // Undoes the bucket index made in Add: with four surfaces, bucket 11 would be mesh 2 (11 / 4)
    // and surface 3 (11 % 4). The run starts at the size of instances_ before the append, so the
    // batch must be recorded first.
    batches_.push_back({static_cast<engine::Primitive>(i / engine::kSurfaceCount),
                        static_cast<engine::Surface>(i % engine::kSurfaceCount), instances_.size(),
                        buckets_[i].size()});
    instances_.insert(instances_.end(), buckets_[i].begin(), buckets_[i].end());
  }
  return true;
}

void WorldScene::Add(const engine::Renderer& renderer) {
  const engine::Model* model = renderer.GetModel();
  if (model == nullptr) return;
  const engine::Transform& at = renderer.Object().transform;
  const glm::vec3 size = Vec(renderer.size);
  // Applied from right to left: size, offset, turn, place. The offset is not scaled: with a size
  // of 2 and an offset of 1 up, a point at height 0.5 goes to 0.5 * 2 + 1 = 2 before the turn.
  const glm::mat4 base = glm::translate(glm::mat4(1.0f), Vec(at.position)) * glm::mat4_cast(Quat(at.rotation)) *
                         glm::translate(glm::mat4(1.0f), Vec(renderer.offset)) * glm::scale(glm::mat4(1.0f), size);
  const engine::Material* dressed = renderer.materials.empty() ? nullptr : engine::FindMaterial(renderer.materials[0]);
  const std::optional<engine::Surface> texture =
      renderer.textures.empty() ? std::nullopt : engine::SurfaceFromName(renderer.textures[0]);
  const std::vector<const engine::Material*>& own = PartMaterials(*model);
  for (std::size_t i = 0; i < model->parts.size(); ++i) {
    const engine::ModelPart& part = model->parts[i];
    const Dress dress = DressOf(part, own[i], dressed, texture.value_or(engine::Surface::Plain), texture.has_value(),
                                Vec(renderer.colour));
    WorldInstance instance;
    instance.model = base * glm::translate(glm::mat4(1.0f), Vec(part.offset)) * EulerMatrix(part.rotation) *
                     glm::scale(glm::mat4(1.0f), Vec(part.size));
    // A part flattened to nothing along an axis shows nothing, and has no normals to speak of.
    if (std::abs(glm::determinant(glm::mat3(instance.model))) < 1e-12f) continue;
    // Keeps normals at right angles to surfaces that are scaled unevenly. The columns are not unit
    // length: a stretch of 2 along x alone gives a first column of length 0.5.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(instance.model));
    for (int c = 0; c < 3; ++c) instance.normal[c] = glm::vec4(normal[c], 0.0f);
    instance.colour = glm::vec4(dress.colour, dress.shine);
    instance.scale = glm::vec4(Vec(part.size) * size, dress.repeats);
    instance.glow = glm::vec4(dress.glow, 0.0f, 0.0f, 0.0f);
    const std::size_t bucket = static_cast<std::size_t>(part.mesh) * engine::kSurfaceCount +
                               static_cast<std::size_t>(dress.surface);
    buckets_[bucket].push_back(instance);
  }
}

}  // namespace app
