#pragma once
// The classes of the in-level controls, props and markers that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers the control panel, the props and the markers.
void RegisterControlClasses(engine::ClassRegistry& registry);

}  // namespace game
