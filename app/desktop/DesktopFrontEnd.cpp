#include "app/desktop/DesktopFrontEnd.h"

#include <imgui.h>

#include <chrono>
#include <exception>
#include <memory>
#include <ostream>
#include <string>

#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopError.h"
#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopFramePacing.h"
#include "app/desktop/DesktopKeyboard.h"
#include "app/desktop/DesktopPng.h"
#include "app/desktop/DesktopScreens.h"
#include "app/desktop/DesktopWidgetPanel.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/DesktopWorldView.h"
#include "app/start/ExitCode.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"
#include "kit/touch/TouchControls.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// What the player needs to know and cannot see in any scene: where they are and which keys work.
void DrawFooter(engine::Engine& engine) {
  const ImGuiViewport& view = *ImGui::GetMainViewport();
  const std::string line =
      engine.Scenes().Active().Name() +
      "   |   Esc: back   WASD / arrows: move   J or click: attack   K: block   L: shoot   E: action   "
      "F / G: mount / dismount   Space: jump   right drag: camera   wheel: zoom the map";
  const float height = ImGui::GetFontSize();
  ImGui::GetBackgroundDrawList()->AddText({view.Pos.x + 12.0f, view.Pos.y + view.Size.y - height - 10.0f},
                                          IM_COL32(200, 200, 215, 140), line.c_str());
}

std::string Screenshot(const DesktopWindow& window, const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  const std::vector<std::uint8_t> pixels = window.ReadBackBuffer(width, height);
  if (width <= 0 || height <= 0) return "the window has no pixels to show (minimised?)";
  return DesktopPng::Write(file, width, height, pixels);
}

// Launches the game and runs frames until the window closes, the game quits or the time is up.
int Play(engine::Engine& engine, DesktopWindow& window, const DesktopOptions& options, std::ostream& err) {
  DesktopFonts fonts;
  fonts.Load();
  DesktopAudio audio;
  if (!audio.Ready()) engine.GetLog().Write("Audio: no sound, " + audio.Problem());
  DesktopKeyboard keyboard(engine.GetDevice(), engine.Axes(), &kit::TouchControls::Of(engine));
  DesktopWidgetPanel panel(fonts);
  DesktopWorldView world;
  DesktopFramePacing pacing(window);

  const std::size_t before = engine.GetLog().Count();
  if (!engine.Launch()) {
    const std::vector<std::string>& lines = engine.GetLog().Lines();
    if (lines.size() <= before) err << "the start-up scene could not be opened\n";
    for (std::size_t i = before; i < lines.size(); ++i) err << lines[i] << '\n';
    return kExitContent;
  }

  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  bool closing = false;
  while (true) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      window.Feed(event);
      switch (event.type) {
        case SDL_QUIT:
          closing = true;
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
          // Key releases go to the window that has the keyboard; without one, held keys would stick.
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard.ReleaseAll();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          keyboard.Handle(event.key, ImGui::GetIO().WantTextInput);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          keyboard.HandleMouseButton(event.button, ImGui::GetIO().WantCaptureMouse);
          break;
        case SDL_MOUSEMOTION:
          keyboard.HandleMouseMotion(event.motion);
          break;
        case SDL_MOUSEWHEEL:
          if (!ImGui::GetIO().WantCaptureMouse) world.Zoom(static_cast<float>(event.wheel.y));
          break;
        default:
          break;
      }
    }

    const Clock::time_point now = Clock::now();
    // A game that asked to quit (a click applied after the last frame) runs no further frame; the
    // window still draws once more, so a screenshot shows the state it quit in.
    if (!engine.QuitRequested()) {
      keyboard.PublishDrag();
      engine.Step(Seconds(now - last).count());
      audio.Consume(engine.GetAudio());
    }
    last = now;
    if (engine.QuitRequested()) closing = true;
    if (options.quitAfter && Seconds(now - start).count() >= *options.quitAfter) closing = true;

    window.BeginFrame();
    world.Draw(engine.Scenes());
    panel.Draw(DesktopScreens::Collect(engine.Scenes()));
    DrawFooter(engine);
    window.Render();
    if (closing) break;
    window.Present();
    panel.ApplyInput();
    pacing.Wait(engine.GetTime().TargetFrameRate());
  }

  // The back buffer still holds the last frame: it has been drawn but not shown.
  if (options.screenshot) {
    if (const std::string failed = Screenshot(window, *options.screenshot); !failed.empty()) {
      err << "warrior: no screenshot: " << failed << '\n';
      return kExitFailed;
    }
  }
  return kExitOk;
}

}  // namespace

int RunDesktop(const StartOptions& options, std::ostream& err) { return RunDesktop(options, {}, err); }

int RunDesktop(const StartOptions& options, const DesktopOptions& desktop, std::ostream& err) {
  auto ownDevice = std::make_unique<DesktopDevice>();
  DesktopDevice& device = *ownDevice;
  int openStatus = kExitOk;
  const std::unique_ptr<GameApp> game = GameApp::Open(options, std::move(ownDevice), err, openStatus);
  if (!game) return openStatus;
  engine::Engine& engine = game->GetEngine();
  int sink = 0;
  if (desktop.log) {
    for (const std::string& line : engine.GetLog().Lines()) err << line << '\n';
    sink = engine.GetLog().AddSink([&err](std::string_view line) { err << line << '\n'; });
  }

  int status = kExitOk;
  try {
    DesktopWindow window("warrior", desktop.width, desktop.height);
    device.AttachWindow(window.Sdl());
    try {
      status = Play(engine, window, desktop, err);
    } catch (const std::exception& e) {
      err << "warrior: the game failed: " << e.what() << '\n';
      status = kExitFailed;
    }
    // Shut down while the window is still there: destruction callbacks may still use the device.
    if (const std::string failed = game->Shutdown(); !failed.empty()) {
      err << "the profile could not be saved: " << failed << '\n';
      if (status == kExitOk) status = kExitStore;
    }
    device.AttachWindow(nullptr);
  } catch (const DesktopError& e) {
    err << "warrior: " << e.what() << '\n';
    status = kExitFailed;
  }
  if (sink != 0) engine.GetLog().RemoveSink(sink);
  return status;
}

}  // namespace app
