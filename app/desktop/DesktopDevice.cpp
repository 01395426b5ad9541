#include "app/desktop/DesktopDevice.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/SystemUrlOpener.h"

namespace app {

DesktopDevice::DesktopDevice(std::string identifier) : identifier_(std::move(identifier)) {}

void DesktopDevice::PlatformVibrate() {
  // A desktop cannot buzz; the log line lets a tester see that the game asked to.
  if (engine::Log* log = AttachedLog()) log->Write("Device: vibrate");
  if (window_ != nullptr) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
}

bool DesktopDevice::PlatformOpenUrl(std::string_view url) { return engine::OpenUrlWithSystem(url); }

void DesktopDevice::PlatformSetSleepTimeout(int seconds) {
  // The screen saver is the desktop's dimming; only "never" keeps it away.
  if (seconds == kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace app
