#pragma once
// The game's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers every component and data-asset class of the game (and of the kits it uses), each
/// subsystem's own list in turn.
void RegisterGameClasses(engine::ClassRegistry& registry);

}  // namespace game
