#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

/// A device with no hardware behind it, for tests and the headless runner: it writes down every
/// request that reached the platform instead of acting on it.
class HeadlessDevice : public Device {
 public:
  /// One request, e.g. {"open-url", "https://example.com"} or {"quality", "3"}.
  struct Request {
    std::string what;
    std::string argument;

    friend bool operator==(const Request&, const Request&) = default;
  };

  /// A device whose ApplicationIdentifier() is `identifier`.
  explicit HeadlessDevice(std::string identifier = "com.warrior.game");

  /// Requests in the order made: "vibrate", "open-url" (safe addresses only), "quit",
  /// "sleep-timeout" and "quality" (accepted values only), the argument as text.
  const std::vector<Request>& Requests() const { return requests; }
  /// Forgets the requests recorded so far.
  void ClearRequests() { requests.clear(); }

  std::string ApplicationIdentifier() const override { return applicationIdentifier; }

 protected:
  void PlatformVibrate() override;
  bool PlatformOpenUrl(std::string_view url) override;
  void PlatformQuit() override;
  void PlatformSetSleepTimeout(int seconds) override;
  void PlatformSetQualityLevel(int level) override;

 private:
  std::string applicationIdentifier;
  std::vector<Request> requests;
};

}  // namespace engine
