#pragma once
// The desktop window: SDL2 for the window and input, OpenGL for drawing, Dear ImGui on top.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace app {

/// One resizable window with an OpenGL context and the ImGui context bound to both. There is one at
/// a time, since ImGui's backends keep their state globally.
class DesktopWindow {
 public:
  /// Opens the window; throws DesktopError when there is no display or no OpenGL 3.
  DesktopWindow(const char* title, int width, int height);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;
  ~DesktopWindow();

  SDL_Window* Sdl() const { return window_; }
  /// Hands an event to ImGui (mouse, keyboard, text, resizing).
  void Feed(const SDL_Event& event);
  /// Starts an ImGui frame for the window's current size.
  void BeginFrame();
  /// Draws the ImGui frame into the back buffer over a cleared background and, when given, what
  /// `underneath` draws into the back buffer's width x height first (the world).
  void Render(const std::function<void(int width, int height)>& underneath = {});
  /// Shows the back buffer (waiting for the display's refresh when vsync is on).
  void Present();
  /// Turns waiting for the display's refresh on or off; false when the driver cannot.
  bool SetVsync(bool on);
  /// True while the window is minimised, when vsync no longer paces anything.
  bool Minimised() const;
  /// The back buffer's pixels as RGB rows, top to bottom, with its size: what Render drew.
  std::vector<std::uint8_t> ReadBackBuffer(int& width, int& height) const;

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdl_ = false;
  bool imgui_ = false;
  bool platform_ = false;
  bool renderer_ = false;
};

}  // namespace app
