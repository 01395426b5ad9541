#include "app/desktop/DesktopFrontEnd.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopError.h"
#include "app/desktop/DesktopFramePacing.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/DesktopRecording.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/world/FrameStats.h"
#include "app/runner/CommandTable.h"
#include "app/runner/Script.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/ScriptTarget.h"
#include "app/start/ExitCode.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "kit/ads/AdSimulation.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// How long a full-screen ad lasts in the window, where a person watches it.
constexpr double kAdSeconds = 5.0;

// Launches the game; false, with the reasons on `err`, when the start-up scene cannot be opened.
bool Launch(engine::Engine& engine, std::ostream& err) {
  const std::size_t before = engine.GetLog().Count();
  if (engine.Launch()) return true;
  const std::vector<std::string>& lines = engine.GetLog().Lines();
  if (lines.size() <= before) err << "the start-up scene could not be opened\n";
  for (std::size_t i = before; i < lines.size(); ++i) err << lines[i] << '\n';
  return false;
}

// Runs frames until the window closes, the game quits or the time is up; `recording`, when given,
// runs the frames and writes down the play.
int Play(engine::Engine& engine, DesktopWindow& window, DesktopSession& session, const DesktopOptions& options,
         DesktopRecording* recording, std::ostream& err) {
  DesktopFramePacing pacing(window);
  FrameStats stats(options.stats ? &err : nullptr);
  if (!Launch(engine, err)) return kExitContent;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  bool closing = false;
  while (true) {
    if (!session.PollEvents()) closing = true;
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
    }
    last = now;
    if (engine.QuitRequested()) closing = true;
    if (options.quitAfter && Seconds(now - start).count() >= *options.quitAfter) closing = true;
    if (closing && options.worldScreenshot) session.CaptureWorld();
    {
      const FrameStats::Measure timing(stats, FramePart::Interface);
      session.Update();
      session.Draw();
    }
    stats.EndFrame(session.WorldStats());
    if (closing) break;
    session.Present();
    pacing.Wait(engine.GetTime().TargetFrameRate());
  }
  // The back buffer still holds the last frame: it has been drawn but not shown.
  for (const auto& [file, world] : {std::pair{options.screenshot, false}, std::pair{options.worldScreenshot, true}}) {
    if (!file) continue;
    const std::string failed = world ? session.WorldScreenshot(*file) : session.Screenshot(*file);
    if (!failed.empty()) {
      err << "warrior: no screenshot: " << failed << '\n';
      return kExitFailed;
    }
  }
  return kExitOk;
}

// The commands a script has in the window beside the runner's own.
void AddWindowCommands(CommandTable& table, DesktopSession& session) {
  table.Add("screenshot", {"screenshot FILE.png", false, [&session](ScriptRunner&, const ScriptArgs& args) {
                             args.RequireCount(1, 1);
                             return [&session, file = args.Text(0)] {
                               session.Update();
                               session.Draw();
                               const std::string failed = session.Screenshot(file);
                               session.Present();
                               if (!failed.empty())
                                 throw ScriptError(ScriptError::Kind::Failed, "no screenshot: " + failed);
                             };
                           }});
  table.Add("click", {"click PATH, or click X Y (reference units)", false,
                      [&session](ScriptRunner& runner, const ScriptArgs& args) -> ScriptCommand::Action {
                        args.RequireCount(1, 2);
                        if (args.Count() == 2) {
                          const engine::UiPoint at{args.Float(0), args.Float(1)};
                          return [&session, at] {
                            session.Click(at);
                            session.Update();
                          };
                        }
                        // The middle of the object's rectangle, wherever the layout puts it now.
                        return [&session, &runner, path = args.Text(0)] {
                          const engine::SceneObject& object =
                              ScriptTarget::RequireObject(runner.GetEngine(), path);
                          session.Click(engine::RectLayout::RectOf(object, session.Canvas().rect).Centre());
                          session.Update();
                        };
                      }});
}

// Runs `script` in the window: frames of a fixed length, each drawn and shown.
int RunScript(const GameApp& game, engine::Engine& engine, DesktopSession& session, const DesktopOptions& options,
              DesktopRecording* recording, std::ostream& out, std::ostream& err) {
  Script script;
  try {
    script = Script::Load(options.script->string());
  } catch (const ScriptError& e) {
    err << e.Report() << '\n';
    return e.Exit();
  }
  ScriptRunner::Options run{options.frameSeconds, [&game] { return game.SentAnalytics(); }, [&] {
                              if (recording != nullptr) recording->AfterFrame();
                              // The person may close the window; the game then quits as it would.
                              if (!session.PollEvents()) engine.GetDevice().Quit();
                              session.Update();
                              session.Draw();
                              session.Present();
                            }};
  if (recording != nullptr) run.beforeFrame = [recording, &engine] { recording->BeforeFrame(engine); };
  ScriptRunner runner(engine, GameApp::Classes(), out, std::move(run));
  AddWindowCommands(runner.Commands(), session);
  return runner.Run(script, err);
}

}  // namespace

int RunDesktop(const StartOptions& options, std::ostream& err) { return RunDesktop(options, {}, err, err); }

int RunDesktop(const StartOptions& options, const DesktopOptions& desktop, std::ostream& out,
               std::ostream& err) {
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
  // In the window the person in front of it watches the ads, or closes them early.
  engine.Context<kit::AdSimulation>().viewer = kit::ViewerAction::Person;
  engine.Context<kit::AdSimulation>().viewSeconds = kAdSeconds;

  int status = kExitOk;
  try {
    DesktopWindow window("warrior", desktop.width, desktop.height);
    device.AttachWindow(window.Sdl());
    try {
      DesktopSession session(engine, window, game->Content());
      // A script's frames are its --dt long; a person's play is recorded in frames of 1/60 s.
      std::optional<DesktopRecording> recording;
      if (desktop.record) {
        recording.emplace(*desktop.record, engine, options.seed,
                          desktop.script ? desktop.frameSeconds : ScriptRunner::Options{}.frameSeconds);
        session.OnInput([&recording](const engine::Component& widget) { recording->Widget(widget); });
        session.OnTouch([&recording](kit::TouchButton button, bool down) { recording->Touch(button, down); });
      }
      DesktopRecording* recorder = recording ? &*recording : nullptr;
      status = desktop.script ? RunScript(*game, engine, session, desktop, recorder, out, err)
                              : Play(engine, window, session, desktop, recorder, err);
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
  out.flush();
  return status;
}

}  // namespace app
