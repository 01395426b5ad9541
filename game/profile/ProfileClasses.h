#pragma once
// The profile's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers the profile's component classes.
void RegisterProfileClasses(engine::ClassRegistry& registry);

}  // namespace game
