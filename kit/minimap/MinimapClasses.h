#pragma once
// The minimap's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers the minimap's component classes.
void RegisterMinimapClasses(engine::ClassRegistry& registry);

}  // namespace kit
