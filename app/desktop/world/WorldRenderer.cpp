/*
 * Draws a collected WorldScene with OpenGL 3.3: a depth pass from the sun, then the sky, then the
 * lit shapes. The constructor builds the programs, a mesh per primitive, the surface textures and
 * the shadow map. Draw uploads all instances into one shared buffer, and the shadow and lit passes
 * both walk the scene's batches, with BindInstances pointing the attributes at each batch's run.
 * DrawShadows leaves behind the light matrix that the lit pass reads, so it comes first. The
 * OpenGL context must be current throughout, also in the destructor.
 */
#include "app/desktop/world/WorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "app/desktop/DesktopError.h"
#include "app/desktop/world/PrimitiveGeometry.h"
#include "app/desktop/world/WorldScene.h"

namespace app {

namespace {

constexpr int kSurfaceSide = 256;
// The map spans kShadowReach to either side, so one texel covers 64 / 2048 = 0.03125 metres.
constexpr int kShadowSide = 2048;
constexpr float kShadowReach = 32.0f;  // metres around the middle of the view that cast shadows
constexpr int kSamples = 4;            // multisampling, for edges without stairs

// Attribute locations: the mesh's, then the instance's (a matrix takes four).
enum : GLuint { kPosition = 0, kNormal = 1, kModel = 2, kNormalMatrix = 6, kColour = 9, kScale = 10, kGlow = 11 };

// The locations repeat the numbers of the enum above, so the two must change together. The pattern
// coordinate is the position times the instance's scale, which makes a surface repeat over a large
// part rather than stretch: with scale x 4 and w 0.5, an edge from -0.5 to 0.5 runs from -1 to 1,
// two repeats. The point looked up in the shadow map is pushed 0.04 along the normal, so that a
// surface does not shadow itself.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iNormal0;
layout(location = 7) in vec4 iNormal1;
layout(location = 8) in vec4 iNormal2;
layout(location = 9) in vec4 iColour;
layout(location = 10) in vec4 iScale;
layout(location = 11) in vec4 iGlow;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vPattern;
out vec3 vPartNormal;
out vec4 vColour;
out float vGlow;
out vec4 vShadow;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal);
  vPattern = aPosition * iScale.xyz * iScale.w;
  vPartNormal = aNormal;
  vColour = iColour;
  vGlow = iGlow.x;
  vShadow = uLightViewProjection * vec4(world.xyz + vNormal * 0.04, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// The sky's colour along a direction, shared by the sky and the fog that fades into it.
const char* const kSkyFunction = R"(
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
vec3 SkyColour(vec3 dir) {
  float up = dir.y;
  vec3 above = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.55));
  vec3 below = mix(uHorizon, uGround * 0.5 + uHorizon * 0.5, clamp(-up * 4.0, 0.0, 1.0));
  vec3 c = up >= 0.0 ? above : below;
  float sun = max(dot(dir, uToSun), 0.0);
  return c + uSunColour * (pow(sun, 900.0) * 1.2 + pow(sun, 12.0) * 0.12);
}
)";

// Has no version line, because the constructor puts that and the sky function in front. Points
// outside the shadow map count as lit. Inside, four comparisons at 0.75 texel either way are
// averaged, so a fragment that passes three of them gets 0.75 of the sun. The alpha of the
// instance's colour is its shine, not its opacity. Back faces turn their normal round, which
// lights a plane properly from below. Fog fades into the sky's colour along the same line of
// sight, so distant shapes melt into what is drawn behind them.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vPattern;
in vec3 vPartNormal;
in vec4 vColour;
in float vGlow;
in vec4 vShadow;
uniform sampler2D uSurface;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform vec3 uEye;
uniform float uAmbient;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec2 uShadowTexel;
out vec4 fragColour;
float Lightness() {
  if (!uShadows) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * 1.5 * uShadowTexel;
    lit += texture(uShadowMap, vec3(p.xy + o, p.z - 0.0015));
  }
  return lit * 0.25;
}
void main() {
  // Patterns are projected along the part's own axes, blended by its normal: no texture coordinates.
  vec3 w = pow(abs(vPartNormal), vec3(4.0));
  w /= max(w.x + w.y + w.z, 1e-4);
  vec3 pattern = texture(uSurface, vPattern.zy).rgb * w.x + texture(uSurface, vPattern.xz).rgb * w.y +
                 texture(uSurface, vPattern.xy).rgb * w.z;
  vec3 albedo = vColour.rgb * pattern;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, uToSun), 0.0);
  float light = diffuse > 0.0 ? Lightness() : 1.0;
  vec3 sky = mix(uGround, mix(uHorizon, uZenith, 0.6), n.y * 0.5 + 0.5) * uAmbient;
  vec3 toEye = uEye - vWorld;
  float distance = length(toEye);
  vec3 view = toEye / max(distance, 1e-4);
  float shine = vColour.a;
  float highlight = diffuse > 0.0 ? shine * pow(max(dot(n, normalize(view + uToSun)), 0.0), 8.0 + 90.0 * shine) : 0.0;
  vec3 lit = albedo * (sky + uSunColour * diffuse * light) + uSunColour * highlight * light * 0.7 + albedo * vGlow;
  float fog = smoothstep(uFogStart, uFogEnd, distance);
  fragColour = vec4(mix(lit, SkyColour(-view), fog), 1.0);
}
)";

// Uses the same locations as the lit shader for position and model matrix, so the same vertex
// arrays and BindInstances serve both passes.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Nothing to output: depth is written without the shader's help, and the shadow framebuffer has no
// colour.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Makes one triangle from the vertex number alone: 0, 1 and 2 become (-1, -1), (3, -1) and (-1,
// 3), which covers the whole screen without a vertex buffer or a diagonal seam.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vScreen;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vScreen = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the pixel back to a point on the far plane and looks from the eye towards it. The division
// by w is needed because the inverse of a perspective projection does not leave w at 1.
const char* const kSkyFragment = R"(
in vec2 vScreen;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
  vec4 far = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
  fragColour = vec4(SkyColour(normalize(far.xyz / far.w - uEye)), 1.0);
}
)";

// The caller owns the returned shader. On failure it is deleted before the throw, and the driver's
// log, cut to fit the buffer, goes into the message.
GLuint Compile(GLenum kind, const std::string& source, const char* what) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw DesktopError(std::string("cannot draw the world: the ") + what + " shader does not build: " + log);
  }
  return shader;
}

GLuint Link(const std::string& vertex, const std::string& fragment, const char* what) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vertex, what);
  const GLuint f = Compile(GL_FRAGMENT_SHADER, fragment, what);
  const GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and goes when the program does, so the
  // program is all that the caller has to delete.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw DesktopError(std::string("cannot draw the world: the ") + what + " shaders do not link: " + log);
  }
  return program;
}

// A name the program does not use gives -1, which the glUniform calls silently ignore, so a
// misspelt uniform shows up only in the picture.
GLint At(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

void SetVec3(GLuint program, const char* name, glm::vec3 v) { glUniform3fv(At(program, name), 1, glm::value_ptr(v)); }

// The program must already be in use, as glUniform writes to the current one whatever is passed
// here. The sky and lit programs get the same values, which is what lets the fog match the sky.
void SetSky(GLuint program, const WorldLighting& lighting, glm::vec3 eye) {
  SetVec3(program, "uToSun", lighting.toSun);
  SetVec3(program, "uSunColour", lighting.sunColour);
  SetVec3(program, "uZenith", lighting.zenith);
  SetVec3(program, "uHorizon", lighting.horizon);
  SetVec3(program, "uGround", lighting.ground);
  SetVec3(program, "uEye", eye);
}

// While a buffer is bound, OpenGL reads the pointer argument of an attribute as a byte offset into
// it.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }  // NOLINT: GL's buffer offsets

}  // namespace

WorldRenderer::WorldRenderer() {
  // GLSL wants the version before any other code, so it leads the joined sources.
  const std::string version = "#version 330 core\n";
  litProgram_ = Link(kLitVertex, version + kSkyFunction + kLitFragment, "world");
  shadowProgram_ = Link(kShadowVertex, kShadowFragment, "shadow");
  skyProgram_ = Link(kSkyVertex, version + kSkyFunction + kSkyFragment, "sky");
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceBuffer_);

  // The enum value is the index into meshes_, and both passes look a batch's mesh up the same way.
  for (std::size_t i = 0; i < engine::kPrimitiveCount; ++i) {
    const PrimitiveGeometry geometry = PrimitiveGeometry::Build(static_cast<engine::Primitive>(i));
    Mesh& mesh = meshes_[i];
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(float)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    // Six floats make 24 bytes a vertex, with the normal starting at byte 12.
    constexpr GLsizei kStride = PrimitiveGeometry::kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, Offset(0));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, Offset(3 * sizeof(float)));
    // The vertex array remembers its index buffer, so this has to be bound while mesh.vao is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLint>(geometry.indices.size());
    // Locations 2 to 11 advance once per instance instead of once per vertex. Their pointers are
    // not set here: they change with each batch, in BindInstances.
    for (GLuint location = kModel; location <= kGlow; ++location) {
      glEnableVertexAttribArray(location);
      glVertexAttribDivisor(location, 1);
    }
  }
  glBindVertexArray(0);

  glGenTextures(static_cast<GLsizei>(surfaces_.size()), surfaces_.data());
  for (std::size_t i = 0; i < surfaces_.size(); ++i) {
    const std::vector<std::uint8_t> pixels = engine::SurfacePixels(static_cast<engine::Surface>(i), kSurfaceSide);
    glBindTexture(GL_TEXTURE_2D, surfaces_[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSurfaceSide, kSurfaceSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The minifying filter below reads smaller levels; without them the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }

  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSide, kShadowSide, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The shader's sampler2DShadow needs this mode: a lookup compares instead of returning depth,
  // giving 1 where the fragment is no farther from the sun than the stored surface and 0 where it
  // is hidden.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  // With no colour attachment, drawing and reading colour must be switched off, or the framebuffer
  // may count as incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) throw DesktopError("cannot draw the world: no framebuffer for the sun's shadows");
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // The driver may offer fewer samples than wanted; below 2, PrepareTarget does without a target.
  samples_ = std::min(kSamples, static_cast<int>(maxSamples));
}

// Readies the multisampled framebuffer for this size and tells whether to draw into it; false
// means drawing into the window directly. Storage is allocated again only when the size changes.
bool WorldRenderer::PrepareTarget(int width, int height) {
  if (samples_ < 2) return false;
  if (target_ != 0 && width == targetWidth_ && height == targetHeight_) return true;
  if (target_ == 0) {
    glGenFramebuffers(1, &target_);
    glGenRenderbuffers(1, &targetColour_);
    glGenRenderbuffers(1, &targetDepth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, targetColour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, targetDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Without one, the world is drawn straight into the window, stairs and all.
  if (!complete) samples_ = 0;
  targetWidth_ = width;
  targetHeight_ = height;
  return complete;
}

WorldRenderer::~WorldRenderer() {
  for (Mesh& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteTextures(static_cast<GLsizei>(surfaces_.size()), surfaces_.data());
  glDeleteTextures(1, &shadowMap_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  // The target is made on first use and may not exist; its three names are generated together, so
  // target_ answers for all.
  if (target_ != 0) {
    glDeleteFramebuffers(1, &target_);
    glDeleteRenderbuffers(1, &targetColour_);
    glDeleteRenderbuffers(1, &targetDepth_);
  }
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteProgram(litProgram_);
  glDeleteProgram(shadowProgram_);
  glDeleteProgram(skyProgram_);
}

// The mesh's vertex array must be bound before this call, because the pointers are recorded in it.
// They stay there until the next call for the same mesh, so each draw has to set them afresh.
void WorldRenderer::BindInstances(std::size_t first) {
  // GL 3.3 has no base instance: the instance attributes point at the batch's run instead.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  constexpr GLsizei kStride = sizeof(WorldInstance);
  const std::size_t base = first * sizeof(WorldInstance);
  // A matrix attribute is one location per column: the model's four columns go to locations 2 to
  // 5, 16 bytes apart.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(WorldInstance, model) + c * sizeof(glm::vec4)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(kNormalMatrix + c, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(WorldInstance, normal) + c * sizeof(glm::vec4)));
  glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(WorldInstance, colour)));
  glVertexAttribPointer(kScale, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(WorldInstance, scale)));
  glVertexAttribPointer(kGlow, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(WorldInstance, glow)));
}

void WorldRenderer::DrawShadows(const WorldScene& scene, WorldDrawStats& stats) {
  const WorldCamera& camera = scene.Camera();
  const glm::vec3 toSun = scene.Lighting().toSun;
  // The middle of what the camera sees nearby, on the level of the camera's feet.
  glm::vec3 focus = camera.position + camera.forward * (kShadowReach * 0.6f);
  // The up vector must not be parallel to the view direction, or lookAtLH has no sideways axis to
  // build; with the sun almost overhead, x takes over from y.
  const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  // The light stands 150 metres from the focus. With the depth range of 1 to 400 below, casters
  // count from 149 metres on the sun's side of the focus to 250 metres beyond it.
  glm::mat4 view = glm::lookAtLH(focus + toSun * 150.0f, focus, up);
  // Snapped to whole shadow texels, so the shadows' edges do not crawl as the camera moves.
  const float texel = 2.0f * kShadowReach / kShadowSide;
  // The view's rotation depends on the sun alone, so camera movement only shifts it. Where the
  // world's origin lands shows how far the view is off the texel grid: at x 0.04 the nearest texel
  // edge is 0.03125, so everything moves by -0.00875.
  glm::vec4 origin = view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  view = glm::translate(glm::mat4(1.0f), glm::vec3(std::round(origin.x / texel) * texel - origin.x,
                                                   std::round(origin.y / texel) * texel - origin.y, 0.0f)) *
         view;
  lightViewProjection_ = glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 1.0f, 400.0f) * view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowSide, kShadowSide);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(At(shadowProgram_, "uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
  glDisable(GL_CULL_FACE);  // planes and thin parts cast from either side
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on steep slopes, so that lit surfaces do not
  // speckle with their own shadow.
  glPolygonOffset(2.0f, 4.0f);
  for (const WorldScene::Batch& batch : scene.Batches()) {
    // The ground receives shadows; it casts none worth a draw.
    if (batch.mesh == engine::Primitive::Plane) continue;
    const Mesh& mesh = meshes_[static_cast<std::size_t>(batch.mesh)];
    glBindVertexArray(mesh.vao);
    BindInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
    // Counts what is submitted, so a shape that casts a shadow is counted here and again in the
    // lit pass.
    stats.triangles += static_cast<std::size_t>(mesh.indexCount / 3) * batch.count;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

WorldDrawStats WorldRenderer::Draw(const WorldScene& scene, int width, int height) {
  WorldDrawStats stats;
  const std::vector<WorldInstance>& instances = scene.Instances();
  const std::size_t bytes = instances.size() * sizeof(WorldInstance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Growing to at least double keeps a slowly growing scene from reallocating each frame: a
  // capacity of 1000 bytes becomes 2000 for a need of 1100, but 5000 for a need of 5000. It does
  // not shrink.
  if (bytes > instanceCapacity_) {
    instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

  const WorldLighting& lighting = scene.Lighting();
  // When false, the lit shader takes everything as lit and does not look at the map or matrix left
  // from an earlier frame.
  const bool shadows = lighting.shadows && !instances.empty();
  // Clearing obeys the scissor box and the depth mask, so both are set before the shadow map and
  // the target are cleared.
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  if (shadows) DrawShadows(scene, stats);

  const bool multisampled = PrepareTarget(width, height);
  // DrawShadows leaves the window's framebuffer bound and a viewport of the shadow map's size, so
  // both are set again.
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? target_ : 0);
  glViewport(0, 0, width, height);
  // Only depth is cleared, as the sky overwrites the colour of every pixel.
  glClear(GL_DEPTH_BUFFER_BIT);
  const WorldCamera& camera = scene.Camera();
  const glm::mat4 viewProjection = camera.projection * camera.view;

  // The sky first, behind everything.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glUseProgram(skyProgram_);
  SetSky(skyProgram_, lighting, camera.position);
  glUniformMatrix4fv(At(skyProgram_, "uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(glm::inverse(viewProjection)));
  // The core profile draws nothing without a vertex array bound, even when the shader reads no
  // attributes.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;

  // The sky turned these off; the shapes need them to hide one another whatever order the batches
  // come in.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Matches the winding that PrimitiveGeometry gives its triangles; changing one without the other
  // would show the shapes inside out.
  glFrontFace(GL_CCW);
  glUseProgram(litProgram_);
  SetSky(litProgram_, lighting, camera.position);
  glUniformMatrix4fv(At(litProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(At(litProgram_, "uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
  glUniform1f(At(litProgram_, "uAmbient"), lighting.ambient);
  glUniform1f(At(litProgram_, "uFogStart"), lighting.fogStart);
  glUniform1f(At(litProgram_, "uFogEnd"), lighting.fogEnd);
  glUniform1i(At(litProgram_, "uShadows"), shadows ? 1 : 0);
  glUniform2f(At(litProgram_, "uShadowTexel"), 1.0f / kShadowSide, 1.0f / kShadowSide);
  // A sampler uniform takes the number of a texture unit, not a texture's name: surfaces on 0, the
  // shadow map on 1.
  glUniform1i(At(litProgram_, "uSurface"), 0);
  glUniform1i(At(litProgram_, "uShadowMap"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // Back to unit 0, so that the surface textures bound in the loop do not replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
  for (const WorldScene::Batch& batch : scene.Batches()) {
    const Mesh& mesh = meshes_[static_cast<std::size_t>(batch.mesh)];
    // A plane is seen from both sides; every other shape is closed.
    if (batch.mesh == engine::Primitive::Plane) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
    }
    glBindTexture(GL_TEXTURE_2D, surfaces_[static_cast<std::size_t>(batch.surface)]);
    glBindVertexArray(mesh.vao);
    BindInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<std::size_t>(mesh.indexCount / 3) * batch.count;
  }

  if (multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The copy merges each pixel's samples into one. A multisampled source requires both
    // rectangles to be the same size. Depth is not copied, so the window's own depth buffer does
    // not hold the world's.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Leaves nothing of the world bound for what draws next. Blending and the scissor test stay off,
  // so later drawing that relies on them has to turn them on.
  glBindVertexArray(0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return stats;
}

}  // namespace app
