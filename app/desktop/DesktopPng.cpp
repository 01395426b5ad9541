/*
 * Checks that the buffer fits the size, wraps it in an SDL surface without copying and has
 * SDL_image encode that to the file; each failure comes back as a message.
 */
#include "app/desktop/DesktopPng.h"

#include <SDL.h>
#include <SDL_image.h>

namespace app {

std::string DesktopPng::Write(const std::filesystem::path& file, int width, int height,
                              const std::vector<std::uint8_t>& rgb) {
  // Checked first because SDL trusts the size given: 4 by 2 pixels need 24 bytes, and a shorter
  // buffer would be read past its end.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * height * 3)
    return "the pixels do not make a " + std::to_string(width) + "x" + std::to_string(height) + " image";
  // SDL only reads the pixels here; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width,
                                                            height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return SDL_GetError();
  const std::string name = file.string();
  const int failed = IMG_SavePNG(surface, name.c_str());
  SDL_FreeSurface(surface);
  if (failed != 0) return "cannot write " + name + ": " + IMG_GetError();
  return "";
}

}  // namespace app
