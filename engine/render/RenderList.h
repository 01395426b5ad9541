#pragma once
// What an engine has to draw: its live cameras, lights, skies and renderers.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;
class Sky;

/// Components that are enabled on active objects, in the order they were enabled. They add and
/// remove themselves, so a frame that draws walks only what is live (an inactive level adds nothing).
template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
  const std::vector<T*>& Items() const { return items_; }
  /// The first live item, or null.
  T* First() const { return items_.empty() ? nullptr : items_.front(); }

 private:
  std::vector<T*> items_;
};

/// The engine's drawable state, one per engine (engine.Context<RenderList>()).
class RenderList {
 public:
  LiveList<Camera> cameras;
  LiveList<Light> lights;
  LiveList<Sky> skies;
  LiveList<Renderer> renderers;

  /// The camera the world is drawn from: the highest depth, then the one enabled last; null when
  /// no camera is live.
  Camera* ActiveCamera() const;
  /// A number for a camera being enabled now, above every earlier one.
  std::uint64_t NextEnableOrder() { return ++enableCount_; }

 private:
  std::uint64_t enableCount_ = 0;
};

}  // namespace engine
