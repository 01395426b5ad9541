#pragma once
// The engine's clocks. All values are read on the main thread; the frame loop advances them.

#include <algorithm>
#include <cstdint>

namespace engine {

/// Frame times, the game clock and the time scale.
class Time {
 public:
  /// Multiplier of game time; any value >= 0 (negative, infinite and NaN become 0).
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  /// Scaled seconds of the current frame (the fixed step inside fixed-step updates).
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Unscaled seconds of the current frame.
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  /// The scaled game clock: scaled seconds since start.
  double GameTime() const { return gameTime_; }
  /// Unscaled seconds since start, summed over frames.
  double UnscaledTime() const { return unscaledTime_; }
  /// Real seconds since start; the headless clock advances it by its fixed frame time.
  double RealTime() const { return realTime_; }
  /// Frames begun since start; the first frame is 1.
  std::uint64_t FrameCount() const { return frameCount_; }

  /// Scaled seconds between fixed-step updates; values below 1e-4 are refused.
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds);
  /// Longest unscaled frame time the game clock takes in one frame; longer frames are cut to it.
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  /// Values that are not positive and finite are refused.
  void SetMaximumDeltaTime(float seconds);
  /// Frames per second the front end aims at; -1 means as fast as the platform allows.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  /// True while fixed-step updates run.
  bool InFixedStep() const { return inFixedStep_; }

  /// Starts a frame that took `realSeconds`; called by the frame loop only.
  void BeginFrame(double realSeconds);
  /// Takes the fixed steps owed by the accumulated scaled time, one call at a time; false when none.
  bool NextFixedStep();
  /// Forgets the fixed steps still owed (the frame loop's cap on steps per frame).
  void DropOwedFixedSteps();
  /// Marks the end of the fixed steps of this frame.
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double gameTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double realTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
};

// The frame loop calls these every frame: inline, so an idle frame costs next to nothing.
inline void Time::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++frameCount_;
  realTime_ += realSeconds;
  unscaledTime_ += realSeconds;
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  // A long stall (a debugger, a slow load) must not fast-forward the game by seconds at once.
  const double scaled = std::min(realSeconds, static_cast<double>(maximumDeltaTime_)) * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  gameTime_ += scaled;
  fixedAccumulator_ += scaled;
}

inline void Time::DropOwedFixedSteps() { fixedAccumulator_ = 0.0; }

inline bool Time::NextFixedStep() {
  // A tiny tolerance keeps a frame time that equals the fixed step from losing a step to rounding.
  if (fixedAccumulator_ + 1e-9 < fixedDeltaTime_) return false;
  fixedAccumulator_ -= fixedDeltaTime_;
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
