/*
 * Writes through the PrefsManager setters and reads back through its getters or straight from the
 * store. Some setters replace the value while others, such as the one for cash, add to it, so the
 * order and number of writes matter. The direct reads pin the key names and types, on which
 * profiles already saved depend.
 */
#include <limits>

#include "game/GameFixture.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

class PrefsManagerTest : public GameFixture {};

TEST_F(PrefsManagerTest, AbsentKeysReadAsTheirDefaults) {
  EXPECT_EQ(PrefsManager::GetCash(), 0);
  EXPECT_EQ(PrefsManager::GetPlayerName(), "");
  EXPECT_EQ(PrefsManager::GetSensitivity(), 0.0f);
  // Text rather than a number, and "0" rather than empty.
  EXPECT_EQ(PrefsManager::GetLastChestOpen(), "0");
  EXPECT_EQ(PrefsManager::GetMap(), 0);
  EXPECT_EQ(PrefsManager::GetUnlockPlayer(4), 0);
  EXPECT_TRUE(Store().Entries().empty()) << "getters never write";
}

TEST_F(PrefsManagerTest, CashAddsAndDeducts) {
  PrefsManager::SetCash(100);
  // The setter adds its argument, so two equal calls give 200.
  PrefsManager::SetCash(100);
  EXPECT_EQ(PrefsManager::GetCash(), 200);
  PrefsManager::DeductCash(150);
  EXPECT_EQ(PrefsManager::GetCash(), 50);
  PrefsManager::DeductCash(80);
  // Nothing stops at zero: 50 - 80 is stored as -30.
  EXPECT_EQ(PrefsManager::GetCash(), -30);
}

TEST_F(PrefsManagerTest, SumsWrapAtTheLimitsOf32Bits) {
  constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
  struct Case {
    void (*write)(std::int32_t);
    std::int32_t (*read)();
    std::int32_t start, argument, expected;
  };
  const Case cases[] = {
      {&PrefsManager::SetCash, &PrefsManager::GetCash, max, 1, min},
      {&PrefsManager::DeductCash, &PrefsManager::GetCash, min, 1, max},
      {&PrefsManager::SetHeadshot, &PrefsManager::GetHeadshot, max, max, -2},
      {&PrefsManager::SetEnemyKilled, &PrefsManager::GetEnemyKilled, min, -1, max},
  };
  // The deducting case in full: 0 - min wraps to min, and then min - 1 wraps to max. For
  // headshots, max + max is 2^32 - 2, which reads as -2.
  for (const Case& c : cases) {
    // The setters add to what is stored, so each case needs an empty store.
    Store().DeleteAll();
    c.write(0);  // the adding setters start from the absent key's 0
    c.write(c.start);
    c.write(c.argument);
    EXPECT_EQ(c.read(), c.expected);
  }
}

TEST_F(PrefsManagerTest, WeaponKeysAreFormedFromTheIndex) {
  // 1 is also the first digit of 12, so the two reads show that the keys stay apart.
  PrefsManager::SetUnlockPlayer(1, 7);
  PrefsManager::SetUnlockPlayer(12, 3);
  EXPECT_EQ(PrefsManager::GetUnlockPlayer(12), 3);
  EXPECT_EQ(PrefsManager::GetUnlockPlayer(1), 7);
  EXPECT_EQ(Store().GetInt("UnlockPlayer12"), 3);
  EXPECT_EQ(PrefsManager::UnlockPlayerKey(0), "UnlockPlayer0");
  EXPECT_EQ(PrefsManager::UnlockPlayerKey(-3), "UnlockPlayer-3");
}

TEST_F(PrefsManagerTest, KeysKeepTheirStoredSpellingAndType) {
  PrefsManager::SetTutorials(4);
  PrefsManager::SetSensitivity(2.5f);
  PrefsManager::SetPlayerName("Ronin");
  PrefsManager::SetCurrentlySelectedSkinPref(2);
  PrefsManager::SetLevelsOfStory_One(6);
  // The key differs from the method's name. Renaming it to match would leave the saved value
  // unread.
  EXPECT_EQ(Store().GetInt("SwipeTut"), 4);
  EXPECT_EQ(Store().GetFloat("Sensitivity"), 2.5f);
  EXPECT_EQ(Store().GetString("PlayerName"), "Ronin");
  EXPECT_EQ(Store().GetInt("CurrentlySelectedSkin"), 2);
  EXPECT_EQ(Store().GetInt("LevelsOfStory_One"), 6);

  // A value of another type under a key (a foreign writer) reads as the default.
  Store().SetString("Cash", "lots");
  EXPECT_EQ(PrefsManager::GetCash(), 0);
}

TEST_F(PrefsManagerTest, DeleteAllDataErasesOtherComponentsKeysToo) {
  PrefsManager::SetCash(5);
  // Written past PrefsManager, under a key it does not know, to show that the whole store is
  // emptied.
  Store().SetInt("SomeSdkKey", 1);
  PrefsManager::DeleteAllData();
  EXPECT_TRUE(Store().Entries().empty());
}

}  // namespace
}  // namespace game::testing
