#pragma once
// The game-services object's component: it carries what its template carries and does nothing.

#include "engine/scene/Component.h"

namespace game {

/// Marks the game-services object created at start-up.
class PlayServices : public engine::Component {
  ENGINE_CLASS(PlayServices)
};

}  // namespace game
