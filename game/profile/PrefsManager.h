#pragma once
// The player's profile: typed accessors over the engine's key-value store, one pair per key.
//
// The key strings and their types are the profile's stored format: a profile written by one build
// is read by the next, so keys are never renamed and never change type. An absent key reads as its
// default (0, 0.0, "" and "0" for "LastChestOpen"). Flags store 3 for yes; any other value is no.
// Every operation runs on the main thread; the adding setters read and write without a lock.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Static accessors for every key of the profile.
class PrefsManager {
 public:
  PrefsManager() = delete;

  /// The value that flags hold for yes.
  static constexpr std::int32_t FlagYes = 3;

  // --- Keys in use, in their order of declaration
  static constexpr std::string_view FirstRunPref = "FirstRun";
  static constexpr std::string_view IsGDPRSetPref = "IsGDPRSet";
  static constexpr std::string_view AmbientSoundPref = "AmbientSound";
  static constexpr std::string_view AmbientMusicPref = "AmbientMusic";
  static constexpr std::string_view AmbientColorPref = "AmbientColor";
  static constexpr std::string_view QualityPref = "Quality";
  static constexpr std::string_view IsPlayerNameSetPref = "IsPlayerNameSet";
  static constexpr std::string_view PlayerNamePref = "PlayerName";
  static constexpr std::string_view CashPref = "Cash";
  static constexpr std::string_view MapPref = "Map";
  static constexpr std::string_view CurrentLevelOfStoryOnePref = "CurrentLevelOfStoryOne";
  static constexpr std::string_view CurrentLevelOfStoryTwoPref = "CurrentLevelOfStoryTwo";
  static constexpr std::string_view LevelsOfStory_OnePref = "LevelsOfStory_One";
  static constexpr std::string_view LevelsOfStory_TwoPref = "LevelsOfStory_Two";
  static constexpr std::string_view CurrentlySelectedPlayerPref = "CurrentlySelectedPlayer";
  static constexpr std::string_view CurrentlySelectedSkinPref = "CurrentlySelectedSkin";
  static constexpr std::string_view UnlockPlayerPref = "UnlockPlayer";  // followed by the weapon index
  static constexpr std::string_view RateGamePref = "RateGame";
  static constexpr std::string_view SensitivityPref = "Sensitivity";
  static constexpr std::string_view TutorialPref = "SwipeTut";
  static constexpr std::string_view NextPref = "Next";
  static constexpr std::string_view EnergyPref = "Energy";
  static constexpr std::string_view LastChestOpenPref = "LastChestOpen";

  // --- Keys declared for later use; no screen reads or writes them yet
  static constexpr std::string_view GDPRValuePref = "GDPRValue";
  static constexpr std::string_view ResolutionPref = "Resolution";
  static constexpr std::string_view HeadshotPref = "Headshot";
  static constexpr std::string_view NightModePref = "NightMode";
  static constexpr std::string_view EnemyKilledPred = "EnemyKilled";
  static constexpr std::string_view OfferPref = "Offer";

  /// 0 until the start-up has written the first-run defaults, then 3.
  static std::int32_t GetFirstRun();
  static void SetFirstRun(std::int32_t value);
  /// 3 once the first-run defaults are written; nothing reads it.
  static std::int32_t GetIsGDPRSet();
  static void SetIsGDPRSet(std::int32_t value);
  /// 3: sound effects on.
  static std::int32_t GetAmbientSound();
  static void SetAmbientSound(std::int32_t value);
  /// 3: background music on.
  static std::int32_t GetAmbientMusic();
  static void SetAmbientMusic(std::int32_t value);
  /// 3: the settings screen's colour option is on.
  static std::int32_t GetAmbientColor();
  static void SetAmbientColor(std::int32_t value);
  /// The engine's quality level (0 low, 3 mid, 5 high).
  static std::int32_t GetQuality();
  static void SetQuality(std::int32_t value);
  /// 1: the name is the first-run default; 3: the player entered one.
  static std::int32_t GetIsPlayerNameSet();
  static void SetIsPlayerNameSet(std::int32_t value);
  /// The player's name.
  static std::string GetPlayerName();
  static void SetPlayerName(std::string_view value);
  /// The coin balance.
  static std::int32_t GetCash();
  /// Adds `value` to the balance (32-bit, wrapping, not clamped).
  static void SetCash(std::int32_t value);
  /// Subtracts `value` from the balance (32-bit, wrapping; it may go below zero).
  static void DeductCash(std::int32_t value);
  /// The selected story: 1 or 2.
  static std::int32_t GetMap();
  static void SetSMap(std::int32_t value);
  /// Zero-based index of the story-one level to play.
  static std::int32_t GetCurrentLevelOfStoryOne();
  static void SetCurrentLevelOfStoryOne(std::int32_t value);
  /// Zero-based index of the story-two level to play.
  static std::int32_t GetCurrentLevelOfStoryTwo();
  static void SetCurrentLevelOfStoryTwo(std::int32_t value);
  /// How many story-one levels are unlocked.
  static std::int32_t GetLevelsOfStory_One();
  static void SetLevelsOfStory_One(std::int32_t value);
  /// How many story-two levels are unlocked.
  static std::int32_t GetLevelsOfStory_Two();
  static void SetLevelsOfStory_Two(std::int32_t value);
  /// Index of the weapon chosen on the weapon screen.
  static std::int32_t GetCurrentlySelectedPlayer();
  static void SetCurrentlySelectedPlayer(std::int32_t value);
  /// Index of the chosen weapon skin.
  static std::int32_t GetCurrentlySelectedSkinPref();
  static void SetCurrentlySelectedSkinPref(std::int32_t value);
  /// 3: weapon `index` is owned.
  static std::int32_t GetUnlockPlayer(std::int32_t index);
  static void SetUnlockPlayer(std::int32_t index, std::int32_t value);
  /// 3: the rate prompt is not offered again.
  static std::int32_t GetRateGame();
  static void SetRateGame(std::int32_t value);
  /// The look sensitivity.
  static float GetSensitivity();
  static void SetSensitivity(float value);
  /// Progress marker of the tutorials; nothing reads it.
  static std::int32_t GetTutorials();
  static void SetTutorials(std::int32_t value);
  /// 3: the main menu opens on the level selection next time.
  static std::int32_t GetNext();
  static void SetNext(std::int32_t value);
  /// Energy points; nothing depends on them.
  static std::int32_t GetEnergy();
  static void SetEnergy(std::int32_t value);
  /// A moment as decimal 100-nanosecond ticks since 0001-01-01; "0" when absent.
  static std::string GetLastChestOpen();
  static void SetLastChestOpen(std::string_view value);

  static std::int32_t GetGDPRValue();
  static void SetGDPRValue(std::int32_t value);
  static std::int32_t GetResolution();
  static void SetResolution(std::int32_t value);
  static std::int32_t GetHeadshot();
  /// Adds `value` (wrapping).
  static void SetHeadshot(std::int32_t value);
  static std::int32_t GetNightMode();
  static void SetNightMode(std::int32_t value);
  static std::int32_t GetEnemyKilled();
  /// Adds `value` (wrapping).
  static void SetEnemyKilled(std::int32_t value);
  static std::int32_t GetOffer();
  static void SetOffer(std::int32_t value);

  /// The key of weapon `index`: "UnlockPlayer" followed by the index in decimal.
  static std::string UnlockPlayerKey(std::int32_t index);
  /// Erases every key of the app's store, those of other components included.
  static void DeleteAllData();
};

}  // namespace game
