#pragma once
// How a scene of the build order is made: a loader builds it into an empty scene, slice by slice.

#include <functional>
#include <memory>

namespace engine {

class Scene;

/// One load in progress. The engine calls Advance once per frame until it returns 1.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  /// Does one slice of the work into `scene` and returns the fraction done (1 when complete).
  /// Throws std::exception when the scene cannot be built, its message one line per fault.
  virtual float Advance(Scene& scene) = 0;
};

/// Makes a fresh loader for each load of a scene.
using SceneSource = std::function<std::unique_ptr<SceneLoader>()>;

/// A source that builds the whole scene in one slice with `build`.
SceneSource SceneFromBuilder(std::function<void(Scene&)> build);

}  // namespace engine
