/*
 * Adapts a plain build function to the loader interface, finishing in a single Advance.
 */
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {

class BuilderLoader final : public SceneLoader {
 public:
  explicit BuilderLoader(std::function<void(Scene&)> build) : build_(std::move(build)) {}
  float Advance(Scene& scene) override {
    build_(scene);
    return 1.0f;
  }

 private:
  std::function<void(Scene&)> build_;
};

}  // namespace

SceneSource SceneFromBuilder(std::function<void(Scene&)> build) {
  // Copies the function into each loader, so a scene can be loaded again.
  return [build = std::move(build)] { return std::make_unique<BuilderLoader>(build); };
}

}  // namespace engine
