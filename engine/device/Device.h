#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Key.h"

namespace engine {

class Log;

/// The services the game asks of the machine it runs on. The base class owns every piece of state
/// the game can read back (keys, quit flag, sleep timeout, quality level) and checks requests, so
/// a backend only overrides the protected Platform* hooks to do its platform's part.
/// Main-thread only: a backend that receives input elsewhere hands it over before BeginFrame.
class Device {
 public:
  /// SleepTimeout value: the screen never dims while the game runs.
  static constexpr int kNeverSleep = -1;
  /// SleepTimeout value: the screen dims when the user's system settings say so.
  static constexpr int kSystemSetting = -2;
  /// The quality level a new device starts at ("High").
  static constexpr int kDefaultQualityLevel = 3;

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  /// Rejects anything a URL handler could misread or run: true only for `scheme:rest` with the
  /// scheme http, https or mailto (any case), rest non-empty, and no control characters anywhere.
  static bool IsSafeUrl(std::string_view url);
  /// The number of quality levels; valid levels are 0 to QualityLevelCount() - 1.
  static constexpr int QualityLevelCount() { return 6; }
  /// The display name of a quality level ("Very Low" to "Ultra"); empty when out of range.
  static std::string_view QualityLevelName(int level);

  /// Buzzes the device briefly, where it can.
  void Vibrate();
  /// Hands `url` to the system's handler; false, doing nothing, when !IsSafeUrl(url) or the
  /// platform could not start the handler.
  bool OpenUrl(std::string_view url);
  /// Asks the application to end; from now on QuitRequested() is true.
  void Quit();
  /// Whether Quit() has been called.
  bool QuitRequested() const { return quitRequested; }
  /// The installed application's reverse-domain identifier, e.g. "com.warrior.game".
  virtual std::string ApplicationIdentifier() const = 0;

  /// Seconds without input before the screen dims, or kNeverSleep or kSystemSetting. Other
  /// values (zero, other negatives) are ignored.
  void SetSleepTimeout(int seconds);
  /// The last accepted sleep timeout; kSystemSetting until one is set.
  int SleepTimeout() const { return sleepTimeout; }

  /// Switches to quality `level`; an out-of-range level is ignored and the current one kept.
  void SetQualityLevel(int level);
  /// The current quality level, in [0, QualityLevelCount()).
  int QualityLevel() const { return qualityLevel; }

  /// Local date and time as ticks (see LocalTime.h): the fixed value when one is set, else the
  /// real clock unless a backend reads another.
  virtual std::int64_t LocalNowTicks() const;
  /// Fixes LocalNowTicks() at `ticks` (a replayed run's clock), or with nullopt returns it to the
  /// platform's clock.
  void SetLocalNowTicks(std::optional<std::int64_t> ticks) { fixedNowTicks = ticks; }

  /// Whether `key` went down in the current frame.
  bool KeyDown(Key key) const;
  /// Queues a key press; the key goes down in the next frame.
  void PressKey(Key key);
  /// The keys queued to go down in the next frame, in the engine's order of keys.
  std::vector<Key> QueuedPresses() const;
  /// Called by the engine at the start of each frame: queued presses become this frame's downs
  /// and the previous frame's downs clear.
  void BeginFrame();
  /// Called by the engine that owns this device: where a backend writes its log lines.
  void AttachLog(Log& log) { log_ = &log; }

 protected:
  Device() = default;

  /// The owning engine's log, or null before an engine took this device.
  Log* AttachedLog() const { return log_; }

  /// Platform part of Vibrate().
  virtual void PlatformVibrate() = 0;
  /// Platform part of OpenUrl(); `url` has passed IsSafeUrl. Returns whether the handler started.
  virtual bool PlatformOpenUrl(std::string_view url) = 0;
  /// Platform part of Quit(), after QuitRequested() has turned true; nothing by default.
  virtual void PlatformQuit() {}
  /// Platform part of an accepted SetSleepTimeout(); nothing by default.
  virtual void PlatformSetSleepTimeout(int /*seconds*/) {}
  /// Platform part of an accepted SetQualityLevel(); nothing by default.
  virtual void PlatformSetQualityLevel(int /*level*/) {}

 private:
  std::bitset<kKeyCount> downKeys;
  std::bitset<kKeyCount> queuedKeys;
  std::optional<std::int64_t> fixedNowTicks;
  bool quitRequested = false;
  int sleepTimeout = kSystemSetting;
  int qualityLevel = kDefaultQualityLevel;
  Log* log_ = nullptr;
};

}  // namespace engine
