#pragma once
// The menus' classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers the menus' component classes.
void RegisterMenuClasses(engine::ClassRegistry& registry);

}  // namespace game
