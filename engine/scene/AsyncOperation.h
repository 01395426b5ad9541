#pragma once
// The handle of an asynchronous scene load.

namespace engine {

class SceneManager;

/// Progress of one scene load: 0 to 0.9 while loading, 0.9 when loaded and waiting for activation,
/// 1 and done once the scene has replaced the active one.
class AsyncOperation {
 public:
  /// Fraction done, 0 to 1.
  float Progress() const { return progress_; }
  /// True once the loaded scene is active.
  bool IsDone() const { return done_; }
  /// True when the load could not be made (unknown scene, content error); it never completes.
  bool Failed() const { return failed_; }
  /// Whether the scene may replace the active one as soon as it is loaded (default true).
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
};

}  // namespace engine
