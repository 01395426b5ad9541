/*
 * Each platform call becomes one appended entry in a shared list, so call order is kept and
 * numbers are stored as decimal text.
 */
#include "engine/device/HeadlessDevice.h"

#include <utility>

namespace engine {

HeadlessDevice::HeadlessDevice(std::string identifier) : applicationIdentifier(std::move(identifier)) {}

void HeadlessDevice::PlatformVibrate() { requests.push_back({"vibrate", ""}); }

bool HeadlessDevice::PlatformOpenUrl(std::string_view url) {
  requests.push_back({"open-url", std::string(url)});
  // Claims success though nothing opens, so callers go on as after a real open.
  return true;
}

void HeadlessDevice::PlatformQuit() { requests.push_back({"quit", ""}); }

void HeadlessDevice::PlatformSetSleepTimeout(int seconds) {
  requests.push_back({"sleep-timeout", std::to_string(seconds)});
}

void HeadlessDevice::PlatformSetQualityLevel(int level) {
  requests.push_back({"quality", std::to_string(level)});
}

}  // namespace engine
