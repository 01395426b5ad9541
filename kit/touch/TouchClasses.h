#pragma once
// The touch-control kit's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers the touch-control kit's component classes.
void RegisterTouchClasses(engine::ClassRegistry& registry);

}  // namespace kit
