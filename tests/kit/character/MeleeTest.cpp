// Swings, blows and guards, and the item manager that decides what is swung.

#include <gtest/gtest.h>

#include "kit/character/CharacterFixture.h"

namespace kit::testing {
namespace {

using engine::Vector3;

// Plays out whole fights and single blows on an open ground and checks the health, strikes and
// deaths they leave behind. Fighters come from the fixture's Make, a test asks for a swing with
// Attack(), and nothing lands until enough frames have run to pass the weapon's wind-up. The waits
// in seconds are therefore tied to the item timings: a changed wind-up or equip time calls for
// changed waits. Tests that go through a table remove their fighters after each row, so the next
// pair meets nobody else.
class MeleeTest : public CharacterFixture {
 protected:
  void SetUp() override { Ground(60, 60); }
};

TEST_F(MeleeTest, AnExchangeEndsInOneDeathFiredOnceAndTheDeadStrikeNoMore) {
  Fighter hero = Make(
      {.name = "hero", .side = CharacterSide::Warriors, .health = 200, .items = {kGreatSword}, .ai = true});
  Fighter raider =
      Make({.name = "raider", .at = {0, 0, 4}, .yaw = 180, .health = 150, .items = {kSword}, .ai = true});
  int heroDeaths = 0;
  int raiderDeaths = 0;
  engine::SceneObject* reported = nullptr;
  hero.character->onDeath.Add([&](const engine::Value&) { ++heroDeaths; });
  raider.character->onDeath.Add([&](const engine::Value& v) {
    ++raiderDeaths;
    // Or falls back to null when the payload is not a scene object, so a wrong payload fails the
    // comparison below and does not crash.
    reported = v.Or<engine::SceneObject*>(nullptr);
  });
  // The handle is taken while the raider lives; once the body has been removed it is the handle,
  // not the plain pointer, that can still be asked.
  const engine::ObjectHandle body = raider.object;

  // The loop stops in the frame of the death, so the times that follow count from there. Its limit
  // of 1800 frames keeps a fight without a winner from running on.
  for (int i = 0; i < 60 * 30 && raider.character->IsAlive(); ++i) Frames(1);
  ASSERT_FALSE(raider.character->IsAlive()) << "the fight should end within 30 s";
  EXPECT_EQ(raiderDeaths, 1);
  EXPECT_EQ(reported, raider.object);
  EXPECT_EQ(heroDeaths, 0);
  EXPECT_LT(hero.character->health, 200.0f) << "the raider fought back";
  EXPECT_EQ(CharacterWorld::Of(engine).Deaths(CharacterSide::Enemies), 1);

  // These values are noted right after the death, so the later comparisons show only what happened
  // since.
  const int strikes = raider.attacker->Strikes();
  const float health = hero.character->health;
  const Vector3 fell = raider.Position();
  raider.attacker->Attack();
  hero.character->TakeDamage(0.0f, hero.Position(), nullptr);
  Seconds(2);
  EXPECT_EQ(raider.attacker->Strikes(), strikes) << "the dead do not swing";
  EXPECT_EQ(hero.character->health, health);
  EXPECT_EQ(raider.Position(), fell) << "the dead do not move";
  // Both ways of dying are tried on the body, 2 s into its 4 s, while the object still exists.
  raider.character->TakeDamage(50.0f, hero.Position(), hero.character);
  raider.character->Kill();
  EXPECT_EQ(raiderDeaths, 1) << "a death is reported once";
  EXPECT_FALSE(raider.object->GetComponent<engine::Collider>()->IsActiveAndEnabled())
      << "the body blocks nothing";
  // With the 2 s above this makes 4.5 s since the death, just past the 4 s of the corpse.
  Seconds(2.5);
  EXPECT_EQ(body.Get(), nullptr) << "the body is removed after corpseSeconds (4)";
  EXPECT_EQ(hero.ai->Target(), nullptr) << "the hero has no one left to fight";
  // Either state will do, so the test does not depend on how far the hero has got since it lost
  // its target.
  EXPECT_TRUE(hero.ai->State() == AIState::Return || hero.ai->State() == AIState::Idle);
}

TEST_F(MeleeTest, ASwingWhoseAttackerDiesBeforeItsHitMomentLandsNothing) {
  Fighter attacker = Make({.name = "attacker", .items = {kGreatSword}});
  // At 1.5 m the defender is well within the great sword's reach, so only the death can explain
  // the missing blow.
  Fighter defender = Make({.name = "defender", .side = CharacterSide::Warriors, .at = {0, 0, 1.5f}});
  attacker.attacker->Attack();
  // Ten frames are about 0.17 s, so the swing has begun but its hit is still to come.
  Frames(10);  // into the 0.55 s wind-up
  EXPECT_EQ(attacker.attacker->CurrentPhase(), MeleeAttacker::Phase::WindUp);
  attacker.character->Kill();
  // One second runs well past the moment at which the blow would have landed.
  Seconds(1);
  EXPECT_EQ(defender.character->health, 100.0f);
  EXPECT_EQ(attacker.attacker->Strikes(), 0);
}

TEST_F(MeleeTest, EachWeaponHasItsReachDamageAndRhythm) {
  const struct {
    std::int32_t entry;  // -1: unarmed
    float gap;           // between the bodies' edges
    float damage;        // 0: a miss
    float windUp;
  } cases[] = {
      {kAxe, 1.5f, 22, 0.35f},  {kAxe, 1.7f, 0, 0.35f},  {kKatana, 1.6f, 18, 0.2f},
      {kSword, 1.3f, 15, 0.2f}, {kSword, 1.5f, 0, 0.2f}, {kGreatSword, 2.1f, 35, 0.55f},
      {-1, 0.9f, 5, 0.15f},     {-1, 1.1f, 0, 0.15f},
  };
  for (const auto& c : cases) {
    std::vector<std::int32_t> items;
    if (c.entry >= 0) items.push_back(c.entry);
    Fighter attacker = Make({.name = "attacker", .items = items});
    // The target's own radius of 0.45 is added to the gap: for the axe at 1.5 its centre stands at
    // z 1.95.
    Fighter target = Make({.name = "target", .side = CharacterSide::Warriors, .at = {0, 0, c.gap + 0.45f}});
    attacker.attacker->Attack();
    int frames = 0;
    // The loop ends with the first loss of health, so frames measures the time to the hit. A miss
    // runs the full 60 frames, longer than the slowest wind-up of 0.55 s.
    while (target.character->health == 100.0f && frames < 60) {
      Frames(1);
      ++frames;
    }
    const std::string what = "entry " + std::to_string(c.entry) + " at " + std::to_string(c.gap);
    EXPECT_FLOAT_EQ(100.0f - target.character->health, c.damage) << what;
    // A miss has no hit moment to measure. For a hit, the axe's 0.35 s should show as about 21
    // frames.
    if (c.damage > 0.0f) {
      // The hit comes in the first fixed step at or after the wind-up (steps of 0.02 s).
      EXPECT_NEAR(frames / 60.0, c.windUp, 0.04) << what;
    }
    // Every row uses the same spot, so both bodies must go before the next pair is made.
    engine.Destroy(*attacker.object);
    engine.Destroy(*target.object);
    Frames(1);
  }
}

TEST_F(MeleeTest, AShieldStopsPartOfEveryBlowFromTheFrontAndMoreWhileBlocking) {
  // Of the sword's 15, a shield lets 10.5 through, or 3 while blocking. A sword alone lets 11.25
  // through while blocking, and a turned back takes it all.
  const struct {
    float yaw;  // the defender's facing; the attacker stands on +z
    bool shield, blocking;
    float taken;
  } cases[] = {
      {0, true, false, 15 * 0.7f}, {180, true, false, 15},
      {0, true, true, 15 * 0.2f},  {0, false, true, 15 * 0.75f},  // the sword's own parry
      {0, false, false, 15},
  };
  for (const auto& c : cases) {
    std::vector<std::int32_t> items = {kSword};
    if (c.shield) items.push_back(kShield);
    Fighter defender =
        Make({.name = "defender", .side = CharacterSide::Warriors, .yaw = c.yaw, .items = items});
    Fighter attacker = Make({.name = "attacker", .at = {0, 0, 1.5f}, .yaw = 180, .items = {kSword}});
    // The guard is raised before the swing starts, so it is up when the blow arrives.
    defender.character->SetBlocking(c.blocking);
    attacker.attacker->Attack();
    // 0.4 s covers the sword's 0.2 s wind-up, and the single Attack() gives a single blow.
    Seconds(0.4);
    EXPECT_NEAR(100.0f - defender.character->health, c.taken, 1e-3f)
        << "facing " << c.yaw << (c.shield ? " with" : " without") << " shield"
        << (c.blocking ? ", blocking" : "");
    engine.Destroy(*attacker.object);
    engine.Destroy(*defender.object);
    Frames(1);
  }
}

TEST_F(MeleeTest, EquippingTakesTheItemsTimeInItsAreaAndAttacksWaitForIt) {
  Fighter f = Make({.name = "f"});
  ItemManager& items = *f.items;
  Fighter target = Make({.name = "target", .side = CharacterSide::Warriors, .at = {0, 0, 1.5f}});

  ASSERT_TRUE(items.AutoEquip(kAxe, 0));
  // The area names its new entry at once, while IsHeld stays false until the equip time has
  // passed. Code that needs the item in hand has to ask IsHeld.
  EXPECT_EQ(items.EntryIn(0), kAxe);
  EXPECT_FALSE(items.IsHeld(0));
  EXPECT_TRUE(items.IsEquipping());
  // This is the only Attack() in the test, so the strike counted further down is this request,
  // kept until the axe is in hand.
  f.attacker->Attack();  // asked during the equip
  Seconds(0.45);
  EXPECT_FALSE(items.IsHeld(0));
  EXPECT_EQ(f.attacker->Strikes(), 0) << "the swing waits for the equip";
  EXPECT_EQ(&f.attacker->Weapon(), &fist) << "still the fist until the axe is in hand";
  Seconds(0.1);
  EXPECT_TRUE(items.IsHeld(0));
  // The waits add up to 0.95 s. The axe is in hand between 0.45 and 0.55 s, and its wind-up then
  // ends by about 0.9 s.
  Seconds(0.4);  // the axe's 0.35 s wind-up
  EXPECT_EQ(f.attacker->Strikes(), 1);
  EXPECT_FLOAT_EQ(target.character->health, 100.0f - 22.0f) << "the axe's blow, not the fist's";

  ASSERT_TRUE(items.EquipEntry(kShield));  // its own area is 1
  EXPECT_EQ(items.EntryIn(1), kShield);
  // Shield() reports only a shield in hand, so it is null here although area 1 already names the
  // entry.
  EXPECT_EQ(items.Shield(), nullptr);
  Seconds(0.45);
  EXPECT_EQ(items.Shield(), &shield);
  EXPECT_EQ(items.EntryIn(0), kAxe) << "the other area keeps its item";

  ASSERT_TRUE(items.AutoEquip(kBow, 1));
  // The old item leaves the area as soon as the new equip starts, so for a while there is neither
  // shield nor bow.
  EXPECT_EQ(items.Shield(), nullptr) << "the bow takes the shield's place";
  Seconds(0.7);
  EXPECT_EQ(items.Bow(), &bow);
  items.Unequip(1);
  EXPECT_EQ(items.EntryIn(1), -1);
  EXPECT_EQ(items.Bow(), nullptr) << "unequipping needs no animation";

  // Valid entries run from 0 to 10, so 11 is the first one refused. A refused call leaves the area
  // as it was.
  EXPECT_FALSE(items.AutoEquip(11, 0)) << "the list has 11 entries";
  EXPECT_FALSE(items.AutoEquip(-1, 0));
  EXPECT_FALSE(items.AutoEquip(kAxe, 2));
  EXPECT_EQ(items.EntryIn(0), kAxe);
  items.SetHeld(0, kKatana);
  EXPECT_TRUE(items.IsHeld(0)) << "set directly, without animation";
  // Unlike AutoEquip, SetHeld with an entry outside the list empties the area.
  items.SetHeld(0, 42);
  EXPECT_EQ(items.EntryIn(0), -1);

  // Entry 99 is not in the list; it is passed over and does not disturb the two items before it.
  Fighter armed = Make({.name = "armed", .at = {5, 0, 0}, .items = {kSword, kShield, 99}});
  EXPECT_TRUE(armed.items->IsHeld(0));
  EXPECT_EQ(armed.items->Shield(), &shield) << "start items are held at once, each in its area";
}

}  // namespace
}  // namespace kit::testing
