#pragma once
// The sound and music switches that the settings screen and the level's pause screen share.

#include <cstdint>

namespace engine {
class AudioSource;
class Toggle;
}  // namespace engine

namespace game {

/// True when `toggle` exists and is on.
bool SwitchIsOn(const engine::Toggle* toggle);
/// Shows a stored setting on `toggle`. Not a change by the player: no operation bound to it runs.
void ShowSwitch(engine::Toggle* toggle, bool on);
/// A source plays only while its object is active, so its object follows the switch.
void FollowSwitch(engine::AudioSource* source, const engine::Toggle* toggle);
/// The stored form of a switch: 3 for on, 0 for off.
std::int32_t SwitchFlag(bool on);

}  // namespace game
