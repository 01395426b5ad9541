#pragma once
// The character framework's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers the character framework's components and data assets.
void RegisterCharacterClasses(engine::ClassRegistry& registry);

}  // namespace kit
