#pragma once
// A camera: where the world is drawn from.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's forward with a vertical field of view between two clip planes. Of the
/// enabled cameras on active objects, the one with the highest depth is the one the world is drawn
/// from; among equal depths, the one enabled last.
class Camera : public Component {
  ENGINE_CLASS(Camera)

  float fieldOfView = 60.0f;     // vertical, degrees, above 0 and below 180
  float nearClipPlane = 0.3f;    // above 0
  float farClipPlane = 1000.0f;  // beyond the near plane
  float depth = 0.0f;            // the highest live depth draws

  /// Order of enabling among this engine's cameras; later is higher.
  std::uint64_t EnableOrder() const { return enableOrder_; }

  /// A field of view outside 0..180 or clip planes out of order: a content mistake.
  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t enableOrder_ = 0;
};

}  // namespace engine
