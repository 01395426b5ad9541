#include "engine/device/Device.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/device/LocalTime.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, Device::QualityLevelCount()> kQualityLevelNames{
    "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A Key outside the enum (cast from a bad integer) has no slot, so it is never down.
bool IsValidKey(Key key) { return static_cast<std::size_t>(key) < kKeyCount; }

}  // namespace

bool Device::IsSafeUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon + 1 == url.size()) {
    return false;
  }
  // Starting with a letter also keeps out a leading '-', which the handler would take for an
  // option of its own.
  if (colon == 0 || !IsAsciiLetter(url[0])) {
    return false;
  }
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = url[i];
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '.' && c != '-') {
      return false;
    }
  }
  for (const char c : url) {
    if (IsControl(c)) {
      return false;
    }
  }
  // Addresses come from scenes; only web and mail addresses may reach the handler, never a local
  // file or a scheme that runs something.
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

std::string_view Device::QualityLevelName(int level) {
  if (level < 0 || level >= QualityLevelCount()) {
    return {};
  }
  return kQualityLevelNames[static_cast<std::size_t>(level)];
}

void Device::Vibrate() { PlatformVibrate(); }

bool Device::OpenUrl(std::string_view url) { return IsSafeUrl(url) && PlatformOpenUrl(url); }

void Device::Quit() {
  quitRequested = true;
  PlatformQuit();
}

void Device::SetSleepTimeout(int seconds) {
  if (seconds <= 0 && seconds != kNeverSleep && seconds != kSystemSetting) {
    return;
  }
  sleepTimeout = seconds;
  PlatformSetSleepTimeout(seconds);
}

void Device::SetQualityLevel(int level) {
  if (level < 0 || level >= QualityLevelCount()) {
    return;
  }
  qualityLevel = level;
  PlatformSetQualityLevel(level);
}

std::int64_t Device::LocalNowTicks() const { return fixedNowTicks ? *fixedNowTicks : engine::LocalNowTicks(); }

std::vector<Key> Device::QueuedPresses() const {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (queuedKeys.test(i)) keys.push_back(static_cast<Key>(i));
  }
  return keys;
}

bool Device::KeyDown(Key key) const {
  return IsValidKey(key) && downKeys.test(static_cast<std::size_t>(key));
}

void Device::PressKey(Key key) {
  if (IsValidKey(key)) {
    queuedKeys.set(static_cast<std::size_t>(key));
  }
}

void Device::BeginFrame() {
  downKeys = queuedKeys;
  queuedKeys.reset();
}

}  // namespace engine
