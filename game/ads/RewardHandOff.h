#pragma once
// How a screen asks for a rewarded video and collects its reward: it passes a purpose code, the ad
// service sets the flag of that code when the video pays out, and the screen polls the flag.

#include <atomic>
#include <cstdint>

namespace game {

/// The purpose codes of rewarded-video requests, each with its flag on the ad service.
namespace RewardPurpose {
inline constexpr std::int32_t MainMenu = 1;            // the main menu's free coins: `mainMenu`
inline constexpr std::int32_t CharacterSelection = 2;  // `characterSelection`; no screen asks with it
inline constexpr std::int32_t LevelSelect = 3;         // the level selection's free coins: `levelSelect`
inline constexpr std::int32_t SkipLevel = 4;           // skipping a level: `skipLevel`
inline constexpr std::int32_t DoubleReward = 5;        // doubling a level's reward: `doubleReward`
inline constexpr std::int32_t RevivePlayer = 6;        // `RevivePlayer`; no screen asks with it
}  // namespace RewardPurpose

/// Asks the live ad service for a rewarded video with purpose `code`: the primary network when its
/// adapter is ready, else the second network when it has a video. False when neither can show one
/// (or there is no ad service): the caller then shows its message.
bool AskForRewardedVideo(std::int32_t code);

/// Takes a reward flag: true, and the flag cleared, when it was set. The flag may be set from the ad
/// network's thread, so it is read and cleared in one step.
inline bool TakeRewardFlag(std::atomic<bool>& flag) { return flag.exchange(false); }

}  // namespace game
