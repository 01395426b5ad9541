#pragma once
// The horse controller's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers the horse controller's component classes.
void RegisterHorseClasses(engine::ClassRegistry& registry);

}  // namespace kit
