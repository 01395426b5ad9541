#pragma once
// The device services of a desktop machine, for the game in a window.

#include <string>
#include <string_view>

#include "engine/device/Device.h"

struct SDL_Window;

namespace app {

/// Vibration flashes the window (and writes a log line), web addresses go to the desktop's handler,
/// the sleep timeout holds off the screen saver. Keys arrive through Device::PressKey.
class DesktopDevice : public engine::Device {
 public:
  explicit DesktopDevice(std::string identifier = "com.warrior.game");

  /// The window that vibration flashes; null (the default) while there is none.
  void AttachWindow(SDL_Window* window) { window_ = window; }

  std::string ApplicationIdentifier() const override { return identifier_; }

 protected:
  void PlatformVibrate() override;
  bool PlatformOpenUrl(std::string_view url) override;
  void PlatformSetSleepTimeout(int seconds) override;

 private:
  std::string identifier_;
  SDL_Window* window_ = nullptr;
};

}  // namespace app
