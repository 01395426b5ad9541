#pragma once
// The levels' classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers the levels' component and data-asset classes.
void RegisterLevelClasses(engine::ClassRegistry& registry);

}  // namespace game
