#pragma once
// The interface's sprites as OpenGL textures, read from the content folder with SDL_image.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class ContentLibrary;
class Log;
}  // namespace engine

namespace app {

/// Loads each sprite the first time it is drawn. Only sprites the content folder lists are read, so
/// a name set at run time never opens a file outside it. Needs the window's OpenGL context current
/// from the first Find to destruction.
class DesktopSprites {
 public:
  struct Texture {
    unsigned int id = 0;  // the OpenGL texture
    int width = 0;
    int height = 0;
  };

  DesktopSprites(const engine::ContentLibrary& content, engine::Log& log) : content_(content), log_(log) {}
  DesktopSprites(const DesktopSprites&) = delete;
  DesktopSprites& operator=(const DesktopSprites&) = delete;
  ~DesktopSprites();

  /// The texture of sprite `name`, or null when there is no such sprite or its file cannot be read
  /// (said once in the log).
  const Texture* Find(std::string_view name);

 private:
  const engine::ContentLibrary& content_;
  engine::Log& log_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace app
