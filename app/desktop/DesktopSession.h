#pragma once
// One run of the game in the window: what it draws with and reads input through, frame by frame.

#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/DesktopAds.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopInterface.h"
#include "app/desktop/DesktopKeyboard.h"
#include "app/desktop/DesktopSprites.h"
#include "app/desktop/DesktopWorldView.h"
#include "engine/ui/UiRect.h"

namespace engine {
class ContentLibrary;
class Engine;
}  // namespace engine

namespace app {

class DesktopWindow;

/// The window's side of each frame: events in, the interface laid out and used, a picture out. The
/// engine's steps are the caller's, between PollEvents and Update.
class DesktopSession {
 public:
  DesktopSession(engine::Engine& engine, DesktopWindow& window, const engine::ContentLibrary& content);

  /// Takes the window's waiting events: to ImGui, the keyboard, the mouse (kept for Update) and the
  /// map's zoom. False once the person has closed the window.
  bool PollEvents();
  /// Sounds what the last step played, lays the interface out and does what the mouse did: a
  /// full-screen ad takes it first, the interface the rest.
  void Update();
  /// Draws the frame into the back buffer: the map, the interface, the ads over everything.
  void Draw();
  /// Shows the drawn frame.
  void Present();
  /// Writes the drawn frame, not shown yet, to `file` as PNG; returns "" or why it could not.
  std::string Screenshot(const std::filesystem::path& file) const;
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
  DesktopWorldView world_;
  std::vector<DesktopInterface::Pointer> pointer_;
};

}  // namespace app
