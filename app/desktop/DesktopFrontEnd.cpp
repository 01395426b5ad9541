#include "app/desktop/DesktopFrontEnd.h"

#include <imgui.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopError.h"
#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopFramePacing.h"
#include "app/desktop/DesktopKeyboard.h"
#include "app/desktop/DesktopPng.h"
#include "app/desktop/DesktopRecording.h"
#include "app/desktop/DesktopScreens.h"
#include "app/desktop/DesktopWidgetPanel.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/world/DesktopWorld.h"
#include "app/desktop/world/FrameStats.h"
#include "app/start/ExitCode.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// What the player needs to know and cannot see in any scene: where they are and which keys work.
void DrawFooter(engine::Engine& engine) {
  const ImGuiViewport& view = *ImGui::GetMainViewport();
  const std::string line =
      engine.Scenes().Active().Name() + "   |   Esc: back   WASD / arrows: move";
  const float height = ImGui::GetFontSize();
  ImGui::GetBackgroundDrawList()->AddText({view.Pos.x + 12.0f, view.Pos.y + view.Size.y - height - 10.0f},
                                          IM_COL32(200, 200, 215, 140), line.c_str());
}

// The back buffer as it stands: what has been drawn of the frame so far.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  static Pixels Of(const DesktopWindow& window) {
    Pixels pixels;
    pixels.rgb = window.ReadBackBuffer(pixels.width, pixels.height);
    return pixels;
  }
  std::string Write(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) return "the window has no pixels to show (minimised?)";
    return DesktopPng::Write(file, width, height, rgb);
  }
};

// Launches the game and runs frames until the window closes, the game quits or the time is up.
// `recording`, when given, runs the frames and writes down the play.
int Play(engine::Engine& engine, DesktopWindow& window, const DesktopOptions& options, DesktopRecording* recording,
         std::ostream& err) {
  DesktopFonts fonts;
  fonts.Load();
  DesktopAudio audio;
  if (!audio.Ready()) engine.GetLog().Write("Audio: no sound, " + audio.Problem());
  DesktopKeyboard keyboard(engine.GetDevice(), engine.Axes());
  DesktopWidgetPanel panel(fonts);
  if (recording != nullptr) panel.onInput = [recording](const engine::Component& widget) { recording->Widget(widget); };
  DesktopWorld world;
  FrameStats stats(options.stats ? &err : nullptr);
  DesktopFramePacing pacing(window);

  const std::size_t before = engine.GetLog().Count();
  if (!engine.Launch()) {
    const std::vector<std::string>& lines = engine.GetLog().Lines();
    if (lines.size() <= before) err << "the start-up scene could not be opened\n";
    for (std::size_t i = before; i < lines.size(); ++i) err << lines[i] << '\n';
    return kExitContent;
  }

  Pixels worldShot;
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
        default:
          break;
      }
    }

    const Clock::time_point now = Clock::now();
    // A game that asked to quit (a click applied after the last frame) runs no further frame; the
    // window still draws once more, so a screenshot shows the state it quit in.
    if (!engine.QuitRequested()) {
      const FrameStats::Measure timing(stats, FramePart::Engine);
      if (recording != nullptr) {
        recording->Step(engine, Seconds(now - last).count());
      } else {
        engine.Step(Seconds(now - last).count());
      }
      audio.Consume(engine.GetAudio());
    }
    last = now;
    if (engine.QuitRequested()) closing = true;
    if (options.quitAfter && Seconds(now - start).count() >= *options.quitAfter) closing = true;

    {
      const FrameStats::Measure timing(stats, FramePart::Interface);
      window.BeginFrame();
      panel.Draw(DesktopScreens::Collect(engine.Scenes()));
      DrawFooter(engine);
      window.Render([&](int width, int height) {
        const FrameStats::Measure worldTiming(stats, FramePart::World);
        world.Draw(engine, width, height);
        if (closing && options.worldScreenshot) worldShot = Pixels::Of(window);
      });
    }
    stats.EndFrame(world.LastStats());
    if (closing) break;
    window.Present();
    panel.ApplyInput();
    pacing.Wait(engine.GetTime().TargetFrameRate());
  }

  // The back buffer still holds the last frame: it has been drawn but not shown.
  for (const auto& [file, pixels] : {std::pair{options.screenshot, Pixels::Of(window)},
                                      std::pair{options.worldScreenshot, worldShot}}) {
    if (!file) continue;
    if (const std::string failed = pixels.Write(*file); !failed.empty()) {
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
    std::optional<DesktopRecording> recording;
    if (desktop.record) recording.emplace(*desktop.record, engine, options.seed);
    try {
      status = Play(engine, window, desktop, recording ? &*recording : nullptr, err);
      if (recording) recording->Finish(engine, game->SentAnalytics());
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
