/*
 * Maps each profile accessor to one key in the running engine's store. Calls go through the small
 * helpers below, which fix the default for absent integers and the wrapping addition. Nothing is
 * cached here, so each getter asks the store again, and an engine must be running before any
 * accessor is used. Values are not range-checked. Most setters replace the stored value, but those
 * for cash, headshots and killed enemies add to it.
 */
#include "game/profile/PrefsManager.h"

#include "engine/Engine.h"
#include "engine/core/Wrapping.h"

namespace game {

namespace {

// The accessors are static, called from anywhere in the game: they reach the one running engine.
engine::KeyValueStore& Store() { return engine::Engine::Current().Store(); }

// An absent key and a stored 0 look the same to callers.
std::int32_t GetInt(std::string_view key) { return Store().GetInt(key, 0); }
void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
// Reads, adds and writes back. The wrapping helper matters because plain signed overflow is
// undefined behaviour in C++.
void AddInt(std::string_view key, std::int32_t value) {
  SetInt(key, engine::WrappingAdd(GetInt(key), value));
}

}  // namespace

std::int32_t PrefsManager::GetFirstRun() { return GetInt(FirstRunPref); }
void PrefsManager::SetFirstRun(std::int32_t value) { SetInt(FirstRunPref, value); }
std::int32_t PrefsManager::GetIsGDPRSet() { return GetInt(IsGDPRSetPref); }
void PrefsManager::SetIsGDPRSet(std::int32_t value) { SetInt(IsGDPRSetPref, value); }
std::int32_t PrefsManager::GetAmbientSound() { return GetInt(AmbientSoundPref); }
void PrefsManager::SetAmbientSound(std::int32_t value) { SetInt(AmbientSoundPref, value); }
std::int32_t PrefsManager::GetAmbientMusic() { return GetInt(AmbientMusicPref); }
void PrefsManager::SetAmbientMusic(std::int32_t value) { SetInt(AmbientMusicPref, value); }
std::int32_t PrefsManager::GetAmbientColor() { return GetInt(AmbientColorPref); }
void PrefsManager::SetAmbientColor(std::int32_t value) { SetInt(AmbientColorPref, value); }
std::int32_t PrefsManager::GetQuality() { return GetInt(QualityPref); }
// Stores the number only; applying the level to the engine is left to the caller.
void PrefsManager::SetQuality(std::int32_t value) { SetInt(QualityPref, value); }
std::int32_t PrefsManager::GetIsPlayerNameSet() { return GetInt(IsPlayerNameSetPref); }
void PrefsManager::SetIsPlayerNameSet(std::int32_t value) { SetInt(IsPlayerNameSetPref, value); }
std::string PrefsManager::GetPlayerName() { return Store().GetString(PlayerNamePref, ""); }
void PrefsManager::SetPlayerName(std::string_view value) { Store().SetString(PlayerNamePref, value); }

std::int32_t PrefsManager::GetCash() { return GetInt(CashPref); }
// Takes a change, not a new balance: with 100 stored, passing 50 gives 150, and passing 0 leaves
// 100.
void PrefsManager::SetCash(std::int32_t value) { AddInt(CashPref, value); }
// Does not check that the balance covers the amount: 30 less 50 stores -20, so a caller that needs
// enough coins must compare first.
void PrefsManager::DeductCash(std::int32_t value) {
  SetInt(CashPref, engine::WrappingSub(GetInt(CashPref), value));
}

std::int32_t PrefsManager::GetMap() { return GetInt(MapPref); }
// Writes the key that GetMap reads, despite the different name.
void PrefsManager::SetSMap(std::int32_t value) { SetInt(MapPref, value); }
std::int32_t PrefsManager::GetCurrentLevelOfStoryOne() { return GetInt(CurrentLevelOfStoryOnePref); }
void PrefsManager::SetCurrentLevelOfStoryOne(std::int32_t value) {
  SetInt(CurrentLevelOfStoryOnePref, value);
}
std::int32_t PrefsManager::GetCurrentLevelOfStoryTwo() { return GetInt(CurrentLevelOfStoryTwoPref); }
void PrefsManager::SetCurrentLevelOfStoryTwo(std::int32_t value) {
  SetInt(CurrentLevelOfStoryTwoPref, value);
}
std::int32_t PrefsManager::GetLevelsOfStory_One() { return GetInt(LevelsOfStory_OnePref); }
void PrefsManager::SetLevelsOfStory_One(std::int32_t value) { SetInt(LevelsOfStory_OnePref, value); }
std::int32_t PrefsManager::GetLevelsOfStory_Two() { return GetInt(LevelsOfStory_TwoPref); }
void PrefsManager::SetLevelsOfStory_Two(std::int32_t value) { SetInt(LevelsOfStory_TwoPref, value); }
std::int32_t PrefsManager::GetCurrentlySelectedPlayer() { return GetInt(CurrentlySelectedPlayerPref); }
void PrefsManager::SetCurrentlySelectedPlayer(std::int32_t value) {
  SetInt(CurrentlySelectedPlayerPref, value);
}
std::int32_t PrefsManager::GetCurrentlySelectedSkinPref() { return GetInt(CurrentlySelectedSkinPref); }
void PrefsManager::SetCurrentlySelectedSkinPref(std::int32_t value) {
  SetInt(CurrentlySelectedSkinPref, value);
}

// Index 2 gives "UnlockPlayer2". The index is not checked, so -1 would simply form another key,
// "UnlockPlayer-1". The prefix is copied into a string first because a string_view cannot be
// joined with `+` here.
std::string PrefsManager::UnlockPlayerKey(std::int32_t index) {
  return std::string(UnlockPlayerPref) + std::to_string(index);
}
std::int32_t PrefsManager::GetUnlockPlayer(std::int32_t index) { return GetInt(UnlockPlayerKey(index)); }
void PrefsManager::SetUnlockPlayer(std::int32_t index, std::int32_t value) {
  SetInt(UnlockPlayerKey(index), value);
}

std::int32_t PrefsManager::GetRateGame() { return GetInt(RateGamePref); }
void PrefsManager::SetRateGame(std::int32_t value) { SetInt(RateGamePref, value); }
// An absent key reads as 0.0, so a usable starting value has to be stored beforehand.
float PrefsManager::GetSensitivity() { return Store().GetFloat(SensitivityPref, 0.0f); }
void PrefsManager::SetSensitivity(float value) { Store().SetFloat(SensitivityPref, value); }
std::int32_t PrefsManager::GetTutorials() { return GetInt(TutorialPref); }
// Tutorial writes here: its type plus one after the last slide, or the bare type when it has no
// slides.
void PrefsManager::SetTutorials(std::int32_t value) { SetInt(TutorialPref, value); }
std::int32_t PrefsManager::GetNext() { return GetInt(NextPref); }
void PrefsManager::SetNext(std::int32_t value) { SetInt(NextPref, value); }
std::int32_t PrefsManager::GetEnergy() { return GetInt(EnergyPref); }
// Replaces the value, unlike SetCash; EnergyBar therefore reads the energy and adds the point
// itself.
void PrefsManager::SetEnergy(std::int32_t value) { SetInt(EnergyPref, value); }
// The "0" default parses as tick 0, so EnergyBar sees a very long absence and fills the energy on
// a new profile.
std::string PrefsManager::GetLastChestOpen() { return Store().GetString(LastChestOpenPref, "0"); }
void PrefsManager::SetLastChestOpen(std::string_view value) { Store().SetString(LastChestOpenPref, value); }

std::int32_t PrefsManager::GetGDPRValue() { return GetInt(GDPRValuePref); }
void PrefsManager::SetGDPRValue(std::int32_t value) { SetInt(GDPRValuePref, value); }
std::int32_t PrefsManager::GetResolution() { return GetInt(ResolutionPref); }
void PrefsManager::SetResolution(std::int32_t value) { SetInt(ResolutionPref, value); }
std::int32_t PrefsManager::GetHeadshot() { return GetInt(HeadshotPref); }
// Pass the number of new headshots, not the total: 7 stored and 2 passed gives 9.
void PrefsManager::SetHeadshot(std::int32_t value) { AddInt(HeadshotPref, value); }
std::int32_t PrefsManager::GetNightMode() { return GetInt(NightModePref); }
void PrefsManager::SetNightMode(std::int32_t value) { SetInt(NightModePref, value); }
std::int32_t PrefsManager::GetEnemyKilled() { return GetInt(EnemyKilledPred); }
// Also a running total, so passing 0 does not reset it.
void PrefsManager::SetEnemyKilled(std::int32_t value) { AddInt(EnemyKilledPred, value); }
std::int32_t PrefsManager::GetOffer() { return GetInt(OfferPref); }
void PrefsManager::SetOffer(std::int32_t value) { SetInt(OfferPref, value); }

// Afterwards every getter returns its default, so GetFirstRun reads 0 again, as on a new profile.
void PrefsManager::DeleteAllData() { Store().DeleteAll(); }

}  // namespace game
