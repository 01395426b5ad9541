#pragma once
// What the door triggers share: who opens a door, and how a door opens.

namespace engine {
class Animator;
class Component;
class SceneObject;
}  // namespace engine

namespace game {

/// True for the warrior's colliders, which carry the tag "Player".
bool IsWarrior(const engine::SceneObject& other);
/// Sets the trigger "Open" on `door` and destroys the trigger's own object three seconds later.
void OpenDoor(engine::Component& trigger, engine::Animator* door);

}  // namespace game
