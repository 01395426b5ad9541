/*
 * Tests of the control panel over the warrior: which control set is visible, which list entry sits
 * in which equip area, and when the weapon buttons are locked. The first two tests check plain
 * lookups; the others share a fixture that wires a warrior, an item list and a panel by hand, runs
 * one frame, then calls methods and steps frames so that timed work can happen. Later tests reach
 * the same panel from outside, through the shop's choice and the level hooks, or use the fixture's
 * scene for map markers and a stealth trigger.
 */
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/ui/Button.h"
#include "game/GameFixture.h"
#include "game/controls/LevelHooks.h"
#include "game/controls/MiniMapActivator.h"
#include "game/controls/PlayerUIManager.h"
#include "game/controls/SelectedWeapon.h"
#include "game/level/EnemyManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/vActiveEnemyFromStealth.h"
#include "game/profile/PrefsManager.h"
#include "kit/character/AIController.h"
#include "kit/character/BowItem.h"
#include "kit/character/ItemList.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/ShieldItem.h"
#include "kit/character/Shooter.h"
#include "kit/minimap/MiniMapItem.h"

namespace game::testing {
namespace {

TEST(WeaponEquipTest, EachWeaponHasItsEntryAreaAndShield) {
  // The entry is a position in the warrior's item list and the area an equip area, so both must
  // agree with the list the fixture builds: the bow is entry 10 in area 1. None gives entry -1,
  // which names no item, while its area is still 0.
  struct Case {
    CurrentlyEquipedWeapon weapon;
    std::int32_t entry;
    std::int32_t area;
    bool shield;
  };
  for (const Case& c : std::vector<Case>{{CurrentlyEquipedWeapon::Axe, 0, 0, true},
                                         {CurrentlyEquipedWeapon::ShortKatana, 1, 0, true},
                                         {CurrentlyEquipedWeapon::ShortSword, 3, 0, true},
                                         {CurrentlyEquipedWeapon::GreatSword, 7, 0, false},
                                         {CurrentlyEquipedWeapon::Bow, 10, 1, false},
                                         {CurrentlyEquipedWeapon::None, -1, 0, false}}) {
    const WeaponEquip equip = WeaponEquipOf(c.weapon);
    EXPECT_EQ(equip.entry, c.entry);
    EXPECT_EQ(equip.area, c.area);
    EXPECT_EQ(equip.withShield, c.shield);
  }
}

TEST(ShopWeaponTest, TheShopsIndexNamesTheWeapon) {
  // The shop counts its weapons without gaps, unlike the item list: index 3 is the great sword,
  // whose list entry is 7. An index one past the end or below zero gives None.
  const std::pair<std::int32_t, CurrentlyEquipedWeapon> cases[] = {
      {0, CurrentlyEquipedWeapon::Axe},        {1, CurrentlyEquipedWeapon::ShortKatana},
      {2, CurrentlyEquipedWeapon::ShortSword}, {3, CurrentlyEquipedWeapon::GreatSword},
      {4, CurrentlyEquipedWeapon::Bow},        {5, CurrentlyEquipedWeapon::None},
      {-1, CurrentlyEquipedWeapon::None}};
  for (const auto& [index, weapon] : cases) EXPECT_EQ(ShopWeapon(index), weapon) << index;
}

// The control panel over a warrior with an item list of eleven entries, as the level spawns it.
class PlayerUIManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    // Every slot first gets a melee item, then slots 6 and 10 are overwritten with the shield and
    // the bow. The list keeps pointers into this fixture, so the items must live as long as the
    // list is used.
    for (std::size_t i = 0; i < melee.size(); ++i) {
      melee[i].equipSeconds = 0.25f;
      list.items.push_back(&melee[i]);
    }
    // Shield and bow both go to area 1, so EntryIn(1) tells which one is held: 6 or 10.
    shield.equipArea = 1;
    shield.equipSeconds = 0.25f;
    bow.equipArea = 1;
    bow.equipSeconds = 0.25f;
    list.items[6] = &shield;
    list.items[10] = &bow;

    engine::Scene& scene = ActiveScene();
    engine::SceneObject& controller = scene.CreateRoot("Controller");
    level = &controller.AddComponent<GameStateManager>();
    engine::SceneObject& warrior = scene.CreateRoot("Warrior");
    items = &warrior.AddComponent<kit::ItemManager>();
    items->itemList = &list;
    shooter = &warrior.AddComponent<kit::Shooter>();
    level->player = &warrior;

    engine::SceneObject& canvas = scene.CreateRoot("Panel");
    panel = &canvas.AddComponent<PlayerUIManager>();
    // The order is fixed by the indices below, and ShownSet relies on the first four being the
    // control sets.
    for (const char* name : {"Horse", "OnFoot", "Swim", "Climb", "Mount", "Dismount", "Action", "Zoom"}) {
      sets.push_back(&canvas.CreateChild(name));
    }
    panel->horseControl = sets[0];
    panel->thirdPersonControl = sets[1];
    panel->swimControl = sets[2];
    panel->climbControl = sets[3];
    panel->mountButton = sets[4];
    panel->disMountButton = sets[5];
    panel->actionButton = sets[6];
    panel->bowZoomButton = sets[7];
    for (int i = 0; i < 6; ++i) {
      panel->weaponButtons.push_back(&canvas.CreateChild("Weapon" + std::to_string(i)).AddComponent<engine::Button>());
    }
    Frames(1);
  }
  // The one control set shown: 0 horse, 1 on foot, 2 swim, 3 climb; -1 none, -2 several.
  int ShownSet() const {
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
      // A second active set turns the result into -2 and it stays there: with sets 0 and 2 shown,
      // the value goes -1, 0, -2.
      if (sets[static_cast<std::size_t>(i)]->ActiveSelf()) shown = shown == -1 ? i : -2;
    }
    return shown;
  }
  bool Locked() const {
    // One pressable button is enough for false, so a lock that misses a single button is noticed.
    for (const engine::Button* b : panel->weaponButtons) {
      if (b->interactable) return false;
    }
    return true;
  }
  // Frames are sixtieths of a second. Adding 0.5 rounds to the nearest frame, because a product
  // that falls just under a whole number, say 32.999, would otherwise be cut to 32.
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  std::array<kit::MeleeWeaponItem, 11> melee{};
  kit::ShieldItem shield;
  kit::BowItem bow;
  kit::ItemList list;
  GameStateManager* level = nullptr;
  kit::ItemManager* items = nullptr;
  kit::Shooter* shooter = nullptr;
  PlayerUIManager* panel = nullptr;
  std::vector<engine::SceneObject*> sets;
};

TEST_F(PlayerUIManagerTest, StartsOnFootAndShowsExactlyOneControlSet) {
  EXPECT_EQ(PlayerUIManager::instance, panel);
  EXPECT_EQ(ShownSet(), 1);
  panel->ShowHorseControls();
  EXPECT_EQ(ShownSet(), 0);
  panel->ShowSwimControls();
  EXPECT_EQ(ShownSet(), 2);
  panel->ShowClimbControls();
  EXPECT_EQ(ShownSet(), 3);
  panel->ShowTPSControls();
  EXPECT_EQ(ShownSet(), 1);
  panel->HideMoutButton();
  EXPECT_FALSE(panel->mountButton->ActiveSelf());
  EXPECT_FALSE(panel->disMountButton->ActiveSelf());
  panel->HideAllWeaponsButtons();
  for (const engine::Button* b : panel->weaponButtons) EXPECT_FALSE(b->Object().ActiveSelf());
}

TEST_F(PlayerUIManagerTest, AOneHandedWeaponComesAtOnceItsShieldHalfASecondLaterAndTheButtonsLock) {
  panel->EquipWeapon_ShortKatana();
  EXPECT_EQ(items->EntryIn(0), 1);
  EXPECT_EQ(items->EntryIn(1), -1);
  EXPECT_TRUE(Locked());
  Seconds(0.55);
  EXPECT_EQ(items->EntryIn(1), 6);
  // This brings the total to 1.2 s, just short of the unlock; the next step takes it to 1.35 s,
  // just past it.
  Seconds(0.65);
  EXPECT_TRUE(Locked());
  Seconds(0.15);
  EXPECT_FALSE(Locked()) << "unlocked 1.3 s after the press";

  // An earlier lock routine unlocks at its own time, whatever a later press locked.
  panel->EquipWeapon_GreatSword();
  Seconds(1.0);
  panel->EquipWeapon_Axe();
  // The great sword's routine ends 1.3 s after its press. The axe was pressed at 1.0 s and would
  // hold the buttons until 2.3 s, yet at 1.4 s they are already open.
  Seconds(0.4);
  EXPECT_FALSE(Locked());
  EXPECT_EQ(items->EntryIn(0), 0);
}

TEST_F(PlayerUIManagerTest, SwimmingDisarmsAndGivesTheBowBackAndAWarriorWhoNeverArmedStaysUnarmed) {
  panel->WeaponBeforeAction();
  panel->WeaponAfterAction();
  EXPECT_EQ(items->EntryIn(0), -1);
  EXPECT_EQ(items->EntryIn(1), -1);

  panel->EquipWeapon_Bow();
  Seconds(1.5);
  EXPECT_EQ(items->EntryIn(1), 10);
  panel->WeaponBeforeAction();
  panel->ShowSwimControls();
  // The area is emptied but the panel still remembers the bow, so the later WeaponAfterAction has
  // something to give back.
  EXPECT_EQ(items->EntryIn(1), -1);
  EXPECT_EQ(panel->currentlyEquipedWeapon, CurrentlyEquipedWeapon::Bow);
  Seconds(1.5);
  panel->WeaponAfterAction();
  panel->ShowTPSControls();
  EXPECT_EQ(items->EntryIn(1), 10);
}

TEST_F(PlayerUIManagerTest, TheWarriorComesWithTheShopsWeaponThroughThePanel) {
  PrefsManager::SetCurrentlySelectedPlayer(3);
  level->player->AddComponent<SelectedWeapon>();
  Frames(1);
  EXPECT_EQ(panel->currentlyEquipedWeapon, CurrentlyEquipedWeapon::GreatSword);
  EXPECT_EQ(items->EntryIn(0), 7);
  EXPECT_TRUE(Locked()) << "as a press of its button";

  // A stored index that names no weapon leaves the warrior as it is.
  PrefsManager::SetCurrentlySelectedPlayer(9);
  engine::SceneObject& other = ActiveScene().CreateRoot("Other");
  other.AddComponent<SelectedWeapon>();
  Frames(1);
  EXPECT_EQ(panel->currentlyEquipedWeapon, CurrentlyEquipedWeapon::GreatSword);
}

TEST_F(PlayerUIManagerTest, TheZoomToggleSetsAlwaysAimAndPuttingTheBowAwayLetsGoOfIt) {
  panel->OnClick_BowZoom();
  EXPECT_TRUE(shooter->alwaysAim);
  // Hiding clears alwaysAim but leaves the toggle itself on. The next press therefore turns the
  // toggle off and alwaysAim stays false; the one after turns it on again.
  panel->HideBowZoomButton();
  EXPECT_FALSE(shooter->alwaysAim);
  EXPECT_FALSE(panel->bowZoomButton->ActiveSelf());
  panel->ShowBowZoomButton();
  panel->OnClick_BowZoom();
  EXPECT_FALSE(shooter->alwaysAim) << "the first press after hiding turns the toggle off";
  panel->OnClick_BowZoom();
  EXPECT_TRUE(shooter->alwaysAim);
}

TEST_F(PlayerUIManagerTest, TheLevelsHooksReachThePanelAndTheRegistry) {
  engine::SceneObject& zone = ActiveScene().CreateRoot("Zone");
  // The test hands the hooks no reference to the panel, the level or the registry, so they have to
  // find each one themselves.
  auto& hooks = zone.AddComponent<LevelHooks>();
  hooks.ShowSwimControls();
  EXPECT_EQ(ShownSet(), 2);
  hooks.ShowActionButton();
  EXPECT_TRUE(panel->actionButton->ActiveSelf());

  auto& registry = ActiveScene().CreateRoot("Registry").AddComponent<EnemyManager>();
  engine::SceneObject& enemy = ActiveScene().CreateRoot("Enemy");
  registry.AddEnemy(&enemy);
  // A second entry keeps the registry from running empty, and shows that only the killed one is
  // removed.
  registry.AddEnemy(&zone);
  hooks.EnemyKilled(&enemy);
  EXPECT_EQ(registry.currentEnemies, std::vector<engine::SceneObject*>{&zone});

  engine::SceneObject& skip = ActiveScene().CreateRoot("Skip");
  skip.SetActive(false);
  level->skipButton = &skip;
  hooks.CutSceneCompleted();
  EXPECT_TRUE(skip.ActiveSelf()) << "the cut scene's end offers the skip";
  hooks.CalculateCashForLevel(100);
  hooks.CalculateCashForLevel(50);
  EXPECT_EQ(level->cashForCurrentLevel, 150);
}

TEST_F(PlayerUIManagerTest, MarkersRegisterByKindAndShowOnTheMapWhenPlayBegins) {
  auto& registry = ActiveScene().CreateRoot("Registry").AddComponent<EnemyManager>();
  auto mark = [&](const char* name, NPCType type, bool active) {
    engine::SceneObject& object = ActiveScene().CreateRoot(name);
    auto& item = object.AddComponent<kit::MiniMapItem>();
    object.AddComponent<MiniMapActivator>().npcType = type;
    // The frame runs while the object is still active, so the marker registers before it may be
    // switched off. That is why Asleep is the one enemy counted below; the horse adds to neither
    // list.
    Frames(1);
    object.SetActive(active);
    return &item;
  };
  kit::MiniMapItem* horse = mark("Horse", NPCType::Horse, true);
  kit::MiniMapItem* asleep = mark("Asleep", NPCType::Enemy, false);
  kit::MiniMapItem* friendly = mark("Friend", NPCType::Companion, true);
  EXPECT_EQ(registry.currentEnemies.size(), 1u);
  EXPECT_EQ(registry.currentCompanion.size(), 1u);
  GameStateManager::onGameStart.Raise();
  EXPECT_TRUE(horse->shown);
  EXPECT_TRUE(friendly->shown);
  EXPECT_FALSE(asleep->shown) << "a disabled marker does not hear the start";
}

TEST_F(PlayerUIManagerTest, TheStealthTriggerWakesItsEnemyOnce) {
  engine::SceneObject& enemy = ActiveScene().CreateRoot("Enemy");
  auto& ai = enemy.AddComponent<kit::AIController>();
  engine::SceneObject& stealth = ActiveScene().CreateRoot("Stealth");
  engine::SceneObject& trigger = ActiveScene().CreateRoot("Trigger");
  trigger.AddComponent<engine::TriggerVolume>().size = {4, 4, 4};
  auto& wake = trigger.AddComponent<vActiveEnemyFromStealth>();
  wake.characterAI = &ai;
  wake.stealthTrigger = &stealth;
  engine::SceneObject& warrior = *level->player;
  warrior.SetTag("Player");
  warrior.transform.position = {20, 0, 0};
  warrior.AddComponent<engine::Collider>();
  // Two frames with the warrior outside the 4-unit box come first, so that the move to the origin
  // is an entry into it.
  Frames(2);
  warrior.transform.position = {0, 0, 0};
  Frames(2);
  EXPECT_FLOAT_EQ(ai.fieldOfView, 95.0f);
  EXPECT_FLOAT_EQ(ai.maxDetectDistance, 5.0f);
  EXPECT_FLOAT_EQ(ai.minDetectDistance, 3.5f);
  EXPECT_FLOAT_EQ(ai.distanceToLostTarget, 5.0f);
  // Both objects end up inactive, so the trigger is spent after one entry.
  EXPECT_FALSE(stealth.ActiveSelf());
  EXPECT_FALSE(trigger.ActiveSelf());
}

}  // namespace
}  // namespace game::testing
