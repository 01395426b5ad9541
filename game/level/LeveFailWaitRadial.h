#pragma once
// A radial that empties over five seconds on the level-failed screen.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// Raised once the radial has emptied.
using WaitRadial = engine::Event<>;

/// Shown full when enabled, it empties in five scaled seconds and then raises `Radial`; Stop hides
/// and refills it.
class LeveFailWaitRadial : public engine::Component {
  ENGINE_CLASS(LeveFailWaitRadial)

  static WaitRadial Radial;  // raised when the radial has emptied; no one listens today

  bool stop = false;               // the radial is stopped
  engine::Image* radial = nullptr;  // the radial image

  /// Stops, hides and refills the radial.
  void Stop();

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace game
