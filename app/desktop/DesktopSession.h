#pragma once
// One run of the game in the window: what it draws with and reads input through, frame by frame.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/desktop/DesktopAds.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopInterface.h"
#include "app/desktop/DesktopKeyboard.h"
#include "app/desktop/DesktopSprites.h"
#include "app/desktop/world/DesktopWorld.h"
#include "app/desktop/world/FrameStats.h"
#include "engine/ui/UiRect.h"

namespace engine {
class ContentLibrary;
class Engine;
}  // namespace engine

namespace app {

class DesktopRecording;
class DesktopWindow;

/// The window's side of each frame: events in, the interface laid out and used, a picture out. The
/// engine's steps are the caller's, between PollEvents and Update.
class DesktopSession {
 public:
  /// `stats`, when given, gets a line of frame statistics once a second (--stats).
  DesktopSession(engine::Engine& engine, DesktopWindow& window, const engine::ContentLibrary& content,
                 std::ostream* stats = nullptr);

  /// Writes down, from now on, the widgets the person works and the touch buttons held (--record).
  void Record(DesktopRecording& recording);
  /// Takes the window's waiting events: to ImGui, the keyboard and the mouse (kept for Update).
  /// False once the person has closed the window.
  bool PollEvents();
  /// Sounds what the last step played, lays the interface out and does what the mouse did: a
  /// full-screen ad takes it first, the interface the rest.
  void Update();
  /// Draws the frame into the back buffer: the world, the interface over it, the ads over everything.
  /// With `keepWorld`, keeps a copy of the world alone for WorldScreenshot.
  void Draw(bool keepWorld = false);
  /// Shows the drawn frame.
  void Present();
  /// Writes the drawn frame, not shown yet, to `file` as PNG; returns "" or why it could not.
  std::string Screenshot(const std::filesystem::path& file) const;
  /// Writes the world alone of the last Draw that kept it to `file` as PNG; "" or why not.
  std::string WorldScreenshot(const std::filesystem::path& file) const;
  /// Where frame time goes; the caller measures the engine's steps in it.
  FrameStats& Stats() { return stats_; }
  /// Presses and releases the mouse at `at`, in the canvas's units, as a person would; done at the
  /// next Update.
  void Click(engine::UiPoint at);
  /// The canvas of the window as it is now.
  engine::UiCanvas Canvas() const;

 private:
  // Labels that components drew in the frame's immediate-mode pass, over the interface.
  void DrawImmediateLabels();
  ImVec2 WindowSize() const;  // in points, as the mouse and ImGui count

  engine::Engine& engine_;
  DesktopWindow& window_;
  DesktopFonts fonts_;
  DesktopAudio audio_;
  DesktopKeyboard keyboard_;
  DesktopSprites sprites_;
  DesktopInterface interface_;
  DesktopAds ads_;
  DesktopWorld world_;
  FrameStats stats_;
  int worldWidth_ = 0;  // the world alone, as the last Draw that kept it drew it
  int worldHeight_ = 0;
  std::vector<std::uint8_t> worldPixels_;
  std::vector<DesktopInterface::Pointer> pointer_;
};

}  // namespace app
