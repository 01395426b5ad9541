/*
 * Turns a sprite name into an OpenGL texture the first time it is asked for and hands back the
 * stored one afterwards. Each name that has been tried sits in one of two tables, loaded or
 * failed, so a bad file is neither read nor logged again on later frames. The textures live until
 * the destructor deletes them together.
 */
#include "app/desktop/DesktopSprites.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"

namespace app {

namespace {

using GenerateMipmap = void (*)(GLenum);

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

DesktopSprites::~DesktopSprites() {
  for (auto& [name, texture] : textures_) glDeleteTextures(1, &texture.id);
}

const DesktopSprites::Texture* DesktopSprites::Find(std::string_view name) {
  if (const auto it = textures_.find(name); it != textures_.end()) return &it->second;
  if (missing_.count(name) != 0) return nullptr;
  const auto fail = [&](const std::string& why) -> const Texture* {
    missing_.emplace(name);
    log_.Write("Sprite \"" + std::string(name) + "\" not drawn: " + why);
    return nullptr;
  };
  if (!content_.HasSprite(name)) return fail("no such sprite in the content");
  const std::string file = content_.SpritePath(name).string();
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return fail(IMG_GetError());
  // Rows of R, G, B, A bytes, as OpenGL takes them.
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) return fail(SDL_GetError());

  Texture texture{0, rgba->w, rgba->h};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // OpenGL counts this in pixels, the pitch is in bytes: a row padded to 48 bytes gives 12.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // The setting belongs to the context, so left as it is it would skew later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Backgrounds drawn in a small window shrink a lot; mipmaps keep them smooth.
  const auto generate = reinterpret_cast<GenerateMipmap>(SDL_GL_GetProcAddress("glGenerateMipmap"));
  if (generate != nullptr) generate(GL_TEXTURE_2D);
  // A mipmap filter on a texture without mipmaps would leave it incomplete, hence the plain
  // fallback.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  generate != nullptr ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // Map entries stay put as others are added, so the pointer remains good.
  return &textures_.emplace(std::string(name), texture).first->second;
}

}  // namespace app
