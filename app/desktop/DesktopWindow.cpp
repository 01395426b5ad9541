/*
 * Opens an SDL window with an OpenGL context, attaches ImGui to both and carries each frame to the
 * screen. The constructor acquires things in order of dependence and records each in a member, so
 * Close can undo a partial start as well as a full one. A frame goes through Feed, BeginFrame, the
 * caller's ImGui calls, Render and Present. ReadBackBuffer belongs between the last two, since a
 * swap leaves the back buffer's contents undefined.
 */
#include "app/desktop/DesktopWindow.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "app/desktop/DesktopError.h"

namespace app {

namespace {

// OpenGL 3.3 (the world's instanced drawing) in the compatibility profile, where ImGui's GLSL 1.30
// shaders still build: what Mesa's software renderer and every desktop driver offer.
constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
constexpr const char* kGlslVersion = "#version 130";

// SDL returns an empty string when it has no error recorded, which would leave a message ending in
// nothing.
std::string SdlError() {
  const char* error = SDL_GetError();
  return error != nullptr && *error != '\0' ? error : "unknown error";
}

// A variable set to the empty string counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

DesktopError NoDisplay(const std::string& why) {
  return DesktopError("desktop front end not available: no display (" + why +
                      "); set DISPLAY, or run headless with `warrior run --script FILE`");
}

}  // namespace

DesktopWindow::DesktopWindow(const char* title, int width, int height) {
  try {
    // Left to itself SDL falls back to an invisible off-screen window, and the game would run where
    // nobody sees it; that driver, or the dummy one, only when asked for by SDL_VIDEODRIVER.
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
      throw NoDisplay("DISPLAY and WAYLAND_DISPLAY are unset");
    }
    // With only DISPLAY set, X11 it is: trying Wayland as well would only add its complaints.
    if (!driverChosen && !IsSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) throw NoDisplay(SdlError());
    // Set at once, so that a throw from the driver check below still leads Close to SDL_Quit.
    sdl_ = true;
    // SDL may settle on a driver that shows nothing even with a display variable set, so the
    // choice is checked after the start.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
      throw NoDisplay("only SDL's " + driver + " driver");
    // SDL reads these attributes when it creates the window and context, so they must come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) throw DesktopError("cannot open a window: " + SdlError());
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) throw DesktopError("cannot draw in the window, no OpenGL 3.3: " + SdlError());
    SDL_GL_MakeCurrent(window_, context_);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the layout comes from the scenes, not from a file in the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6.0f;
    style.FrameRounding = 4.0f;
    style.WindowPadding = {14.0f, 12.0f};
    style.ItemSpacing = {8.0f, 8.0f};
    if (!ImGui_ImplSDL2_InitForOpenGL(window_, context_))
      throw DesktopError("cannot attach ImGui to the window");
    platform_ = true;
    if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) throw DesktopError("cannot draw ImGui with this OpenGL");
    renderer_ = true;
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so what was opened so
    // far is released here.
    Close();
    throw;
  }
}

DesktopWindow::~DesktopWindow() { Close(); }

// Undoes the constructor in reverse: the backends need the ImGui context, and the renderer also
// needs the OpenGL context to delete its objects.
void DesktopWindow::Close() {
  if (renderer_) ImGui_ImplOpenGL3_Shutdown();
  if (platform_) ImGui_ImplSDL2_Shutdown();
  if (imgui_) ImGui::DestroyContext();
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
  // With everything reset, a second call does nothing.
  renderer_ = platform_ = imgui_ = sdl_ = false;
  context_ = nullptr;
  window_ = nullptr;
}

void DesktopWindow::Feed(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void DesktopWindow::BeginFrame() {
  // Both backends go first, since ImGui::NewFrame works from the display size and input they
  // supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void DesktopWindow::Render(const std::function<void(int width, int height)>& underneath) {
  // This only completes ImGui's draw lists; they reach OpenGL in the last call, so the world ends
  // up beneath them.
  ImGui::Render();
  int width = 0;
  int height = 0;
  // The size is in pixels, which on a high-density display can exceed the window's size in points:
  // 800 x 600 may be 1600 x 1200.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  glViewport(0, 0, width, height);
  glClearColor(0.07f, 0.08f, 0.11f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (underneath) {
    underneath(width, height);
    // `underneath` may have set a viewport of its own.
    glViewport(0, 0, width, height);
  }
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

bool DesktopWindow::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

bool DesktopWindow::Minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

std::vector<std::uint8_t> DesktopWindow::ReadBackBuffer(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
  glReadBuffer(GL_BACK);
  // By default rows are padded to multiples of 4 bytes: a width of 5 would take 16 bytes a row
  // instead of 15, and the read would overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  // OpenGL counts rows from the bottom; images from the top.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    // With a height of 4, row 0 is copied from row 3 and row 3 from row 0.
    const auto from = bottomUp.begin() +
                      static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - row) * rowBytes);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              topDown.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
  }
  return topDown;
}

}  // namespace app
