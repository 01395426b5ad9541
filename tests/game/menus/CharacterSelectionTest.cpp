/*
 * Exercises the weapon shop, its viewer camera and the tools that put skins on weapon models. For
 * the shop, the fixture writes a small content folder with a camera template, assembles the screen
 * while it is inactive and then activates it. Tests drive it through the calls its buttons would
 * make and read the result from object visibility, label texts and stored preferences. The ratings
 * table and the angle clamp are tested directly, and the camera and skin tools on bare scene
 * objects.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplateObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/GameFixture.h"
#include "game/level/GameData.h"
#include "game/menus/ApplyGunTexture.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/DragMouseOrbit.h"
#include "game/menus/GunSkin.h"
#include "game/menus/GunSkins.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/SniperTexture.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

TEST(WeaponRatingsTest, FiveWeaponsHaveRatingsAndNoOtherIndex) {
  // Fatal because the next lines dereference the result: WeaponRatings gives a pointer to a row of
  // texts, and null for an index without a weapon.
  ASSERT_NE(WeaponRatings(0), nullptr);
  EXPECT_STREQ((*WeaponRatings(0))[0], "50 %");
  EXPECT_STREQ((*WeaponRatings(4))[3], "67 %");
  EXPECT_STREQ((*WeaponRatings(3))[1], "75 %");
  for (std::int32_t outside : {-1, 5, 7}) EXPECT_EQ(WeaponRatings(outside), nullptr) << outside;
}

TEST(ClampAngleTest, OneTurnBackThenTheLimits) {
  struct Case {
    float angle;
    float clamped;
  };
  // An angle beyond a full turn is brought back by 360 before the limits apply: -370 becomes -10
  // and 370 becomes 10, both within range. 350 is less than a full turn, so it is not read as -10
  // but cut to 80.
  for (const Case& c : std::vector<Case>{{0, 0}, {-30, -20}, {100, 80}, {-370, -10}, {370, 10}, {350, 80}}) {
    EXPECT_FLOAT_EQ(DragMouseOrbit::ClampAngle(c.angle, -20, 80), c.clamped) << c.angle;
  }
}

// The weapon screen as the menu scene has it, with three weapons of two skins each and the viewer
// camera from a template.
class CharacterSelectionTest : public GameFixture {
 protected:
  // Runs once, before the first fixture object exists. That order is needed because the library
  // member loads this folder with this registry while the fixture is being constructed. The
  // process id in the folder name keeps test processes running at the same time apart.
  static void SetUpTestSuite() {
    folder = std::filesystem::temp_directory_path() / ("weapons-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "build.json") << R"({ "scenes": ["Empty"] })";
    std::ofstream(folder / "scenes" / "Empty.json") << R"({ "objects": [] })";
    std::ofstream(folder / "templates" / "GunCamera.json")
        << R"({ "name": "GunCamera", "object": { "name": "GunCamera", "components": [ { "class": "DragMouseOrbit" } ] } })";
    engine::RegisterEngineClasses(registry);
    RegisterGameClasses(registry);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  void SetUp() override {
    // Prices go by weapon index. Weapon 0 is free, unlocked and selected, so the shop opens on a
    // weapon that is owned, while 1 and 2 cost 500 and 900.
    catalogue.gunPrice = {0, 500, 900};
    PrefsManager::SetUnlockPlayer(0, PrefsManager::FlagYes);
    PrefsManager::SetCurrentlySelectedPlayer(0);
  }

  // Assembles the screen and opens it. Tests that set preferences the opening should see, such as
  // the stored weapon, must do so before this call.
  CharacterSelection& Open() {
    engine::Scene& scene = ActiveScene();
    dialog = &AddDialog(scene);
    screen = &scene.CreateRoot("Weapons");
    // The screen stays inactive until all references are filled in, so the shop first becomes
    // active with its models, labels and buttons in place.
    screen->SetActive(false);
    shop = &screen->AddComponent<CharacterSelection>();
    shop->gameData = &catalogue;
    shop->gunCamera = library.FindTemplate("GunCamera");
    shop->gunCameraIns = &scene.CreateRoot("CameraPlace");
    shop->gunCameraIns->transform.position = {0, 1, -5};
    shop->infoDialoge = dialog;
    shop->lockImageOfChar = &screen->CreateChild("Lock");
    shop->selectCharacterButton = &screen->CreateChild("Select");
    shop->purchaseCharacterButton = &screen->CreateChild("Buy");
    // The price has a panel of its own as parent, since it is the panel that is shown or hidden;
    // LockedLook looks at the parent for that reason.
    shop->gunPriceText = &screen->CreateChild("PricePanel").CreateChild("Price").AddComponent<engine::Text>();
    shop->damageImg = &screen->CreateChild("Damage").AddComponent<engine::Text>();
    shop->accuracyImg = &screen->CreateChild("Accuracy").AddComponent<engine::Text>();
    shop->rangeImg = &screen->CreateChild("Range").AddComponent<engine::Text>();
    shop->ammoImg = &screen->CreateChild("Ammo").AddComponent<engine::Text>();
    shop->needCashDialoge = &screen->CreateChild("NeedCash");
    shop->gesture = &screen->CreateChild("Gesture");
    engine::SceneObject& models = scene.CreateRoot("Guns");
    // Models and skin buttons are pushed in the same pass, so one weapon index addresses both
    // lists; ShownModel depends on that.
    for (int w = 0; w < 3; ++w) {
      engine::SceneObject& model = models.CreateChild("Gun" + std::to_string(w));
      auto& skins = model.AddComponent<GunSkins>();
      for (int s = 0; s < 2; ++s) skins.guns.push_back(&model.CreateChild("Skin" + std::to_string(s)));
      shop->guns.push_back(&skins);
      shop->gunSkinsButtons.push_back(&screen->CreateChild("SkinButtons" + std::to_string(w)));
    }
    screen->SetActive(true);
    return *shop;
  }
  // Returns the index of the one visible model, -1 for none and -2 for several. On the way it
  // checks that each weapon's skin buttons are visible exactly when its model is.
  int ShownModel() const {
    int shown = -1;
    for (std::size_t i = 0; i < shop->guns.size(); ++i) {
      const bool model = shop->guns[i]->Object().ActiveSelf();
      EXPECT_EQ(model, shop->gunSkinsButtons[i]->ActiveSelf()) << i;
      if (model) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
  // Takes the lock image as the reference and checks the rest against it: the buy button and price
  // panel go with the lock, the select button is its opposite. A half-updated screen fails here
  // whichever value the caller expects.
  bool LockedLook() const {
    const bool locked = shop->lockImageOfChar->ActiveSelf();
    EXPECT_EQ(shop->purchaseCharacterButton->ActiveSelf(), locked);
    EXPECT_EQ(shop->gunPriceText->Object().Parent()->ActiveSelf(), locked);
    EXPECT_NE(shop->selectCharacterButton->ActiveSelf(), locked);
    return locked;
  }
  std::size_t Vibrations() const {
    std::size_t n = 0;
    for (const auto& r : device->Requests()) n += r.what == "vibrate";
    return n;
  }

  static inline std::filesystem::path folder;
  static inline engine::ClassRegistry registry;
  // Loaded anew for each test. The static folder and registry it uses are already filled by
  // SetUpTestSuite.
  const engine::ContentLibrary library = engine::ContentLibrary::Load(folder, registry);
  GameData catalogue;
  // These pointers are null until Open fills them, so the helpers that read the shop may be called
  // only afterwards.
  InfoDialoge* dialog = nullptr;
  engine::SceneObject* screen = nullptr;
  CharacterSelection* shop = nullptr;
};

TEST_F(CharacterSelectionTest, OpensOnTheStoredWeaponUnlockedWithItsCameraAndHint) {
  Open();
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_FALSE(LockedLook());
  EXPECT_EQ(shop->damageImg->text, "50 %");
  ASSERT_NE(shop->cam, nullptr);
  EXPECT_EQ(shop->cam->GetComponent<DragMouseOrbit>()->targetToLook, &shop->guns[0]->Object());
  EXPECT_TRUE(shop->gesture->ActiveSelf());
  // The gesture hint is visible right after opening and has to be gone by the time these 185
  // frames have run.
  Frames(185);
  EXPECT_FALSE(shop->gesture->ActiveSelf());

  shop->NextCharacter();
  EXPECT_EQ(ShownModel(), 1);
  EXPECT_TRUE(LockedLook());
  EXPECT_EQ(shop->gunPriceText->text, "500");
  EXPECT_EQ(shop->accuracyImg->text, "60 %");
}

TEST_F(CharacterSelectionTest, BrowsingStopsAtBothEndsButStillRebuildsTheCamera) {
  Open();
  // Kept only to compare addresses: even a step that cannot move past the first weapon must
  // replace the camera object.
  engine::SceneObject* first = shop->cam;
  shop->PreviousCharacter();
  EXPECT_EQ(shop->currentCharacterIndex, 0);
  EXPECT_NE(shop->cam, first);
  shop->SelectCharacterByIndex(2);
  shop->NextCharacter();
  EXPECT_EQ(shop->currentCharacterIndex, 2);
  EXPECT_EQ(ShownModel(), 2);
  // No weapon has index 9, so the request is ignored and weapon 2 stays current.
  shop->SelectCharacterByIndex(9);
  EXPECT_EQ(shop->currentCharacterIndex, 2);
  // The camera has been rebuilt several times by now; a frame passes before counting, and just one
  // viewer may remain in the whole engine.
  Frames(1);
  std::size_t cameras = 0;
  engine.ForEachObject([&](engine::SceneObject& o) { cameras += o.GetComponent<DragMouseOrbit>() != nullptr; });
  EXPECT_EQ(cameras, 1u);
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedPlayer(), 0) << "browsing selects nothing";

  // Closing the armoury takes its viewer away, so the menus' backdrop camera draws again.
  screen->SetActive(false);
  Frames(1);
  cameras = 0;
  engine.ForEachObject([&](engine::SceneObject& o) { cameras += o.GetComponent<DragMouseOrbit>() != nullptr; });
  EXPECT_EQ(cameras, 0u);
  // The shop must also drop its own pointer, or it would go on referring to a camera that is no
  // longer there.
  EXPECT_EQ(shop->cam, nullptr);
}

TEST_F(CharacterSelectionTest, BuyingTakesTheExactPriceAndAShortfallOpensTheDialog) {
  // Exactly the price of weapon 1, which tests the boundary: 500 less 500 leaves 0 and the
  // purchase still succeeds.
  PrefsManager::SetCash(500);
  Open();
  shop->NextCharacter();
  shop->BuyCharacter();
  EXPECT_EQ(PrefsManager::GetCash(), 0);
  EXPECT_EQ(PrefsManager::GetUnlockPlayer(1), 3);
  EXPECT_FALSE(LockedLook());
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedPlayer(), 0) << "buying does not select";

  shop->NextCharacter();
  // Weapon 2 costs 900 and the cash is 0. The refusal must open the dialog, vibrate once and leave
  // both cash and unlock state as they were.
  shop->BuyCharacter();
  EXPECT_TRUE(shop->needCashDialoge->ActiveSelf());
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_NE(PrefsManager::GetUnlockPlayer(2), 3);
  EXPECT_EQ(PrefsManager::GetCash(), 0);

  shop->YesCharacterSelectionReward();
  EXPECT_EQ(PrefsManager::GetCash(), 100);
  EXPECT_FALSE(shop->needCashDialoge->ActiveSelf());
  EXPECT_EQ(dialog->infoText->text, "You received 100 coins");

  // Goes back from weapon 2, still locked, to weapon 1, bought above; only now does the stored
  // selection move from 0 to 1.
  shop->PreviousCharacter();
  shop->SelectCharacter();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedPlayer(), 1);
}

TEST_F(CharacterSelectionTest, ASkinChosenResetsWhenAnotherWeaponIsShown) {
  Open();
  shop->SelectSkin(1);
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedSkinPref(), 1);
  EXPECT_TRUE(shop->guns[0]->guns[1]->ActiveSelf());
  EXPECT_FALSE(shop->guns[0]->guns[0]->ActiveSelf());
  // Leaving weapon 0 and returning is enough to lose the skin: the stored choice falls from 1 back
  // to 0.
  shop->NextCharacter();
  shop->PreviousCharacter();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedSkinPref(), 0);
  // There are no ratings for index 7, so the labels must keep weapon 0's values.
  shop->SetCharacterStats(7);
  EXPECT_EQ(shop->damageImg->text, "50 %");
}

TEST_F(CharacterSelectionTest, BackReturnsToTheScreenThatOpenedIt) {
  Open();
  engine::SceneObject& levels = ActiveScene().CreateRoot("Levels");
  levels.SetActive(false);
  // The opener has to be handed over before going back, as this is the object GoToPreviousScreen
  // shows again when it hides the shop.
  shop->TakeMyReference(&levels);
  Frames(1);
  shop->GoToPreviousScreen();
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_TRUE(levels.ActiveSelf());
}

// A separate fixture, because these tests need neither the content folder nor the assembled shop.
class ViewerCameraTest : public GameFixture {};

TEST_F(ViewerCameraTest, DragTurnsTheCameraWithinItsPitchAndDistance) {
  engine::SceneObject& target = ActiveScene().CreateRoot("Gun");
  target.transform.position = {0, 1, 0};
  engine::SceneObject& camera = ActiveScene().CreateRoot("Camera");
  auto& orbit = camera.AddComponent<DragMouseOrbit>();
  orbit.SetTarget(&target);
  engine.Axes().Set("Mouse Y", -1.0f);
  engine.Axes().Set("Mouse X", 0.5f);
  engine.Axes().Set("Mouse ScrollWheel", -1.0f);
  // The limits are checked in every frame, not just at the end, so a brief overshoot fails too.
  // Input is held long enough for pitch and distance to settle on their upper limits, 80 and 15.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    EXPECT_GE(orbit.rotationXAxis, -20.0f);
    EXPECT_LE(orbit.rotationXAxis, 80.0f);
    EXPECT_LE(orbit.distance, 15.0f);
  }
  EXPECT_FLOAT_EQ(orbit.rotationXAxis, 80.0f);
  EXPECT_FLOAT_EQ(orbit.distance, 15.0f);
  // Measures the camera's real position, which shows that the distance field is applied to the
  // transform. The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(engine::Vector3::Distance(camera.transform.position, target.transform.position), 15.0f, 1e-3f);

  // Let go: the momentum dies down by a thirtieth a frame.
  const float dragged = orbit.velocityX;
  engine.Axes().Set("Mouse X", 0.0f);
  engine.Axes().Set("Mouse Y", 0.0f);
  engine.Axes().Set("Mouse ScrollWheel", 0.0f);
  // Keeping 29/30 of the speed per frame leaves about 0.00004 of it after 300 frames, below the
  // 0.0001 allowed further down.
  Frames(300);
  // Makes sure there was real momentum to lose; without it the next check would say little about
  // the damping.
  EXPECT_GT(dragged, 100.0f);
  EXPECT_LT(orbit.velocityX, dragged * 1e-4f);
}

TEST_F(ViewerCameraTest, SkinMaterialAndTextureTool) {
  PrefsManager::SetCurrentlySelectedSkinPref(1);
  engine::SceneObject& model = ActiveScene().CreateRoot("Gun");
  // Inactive while the materials are assigned, so that ApplyGunTexture finds its list and the
  // renderer ready on activation. Stored skin 1 then picks the second entry, "gold".
  model.SetActive(false);
  auto& renderer = model.AddComponent<engine::Renderer>();
  renderer.materials = {"steel", "grip"};
  model.AddComponent<ApplyGunTexture>().mats = {"plain", "gold"};
  model.SetActive(true);
  EXPECT_EQ(renderer.Material(), "gold");

  engine::SceneObject& tool = ActiveScene().CreateRoot("Tool");
  auto& record = tool.AddComponent<GunSkin>();
  record.mesh = {&renderer};
  record.mat = {"camo"};
  tool.AddComponent<SniperTexture>().attributes = {&record};
  // The key press is the tool's trigger and is handled in the next frame. The single texture of
  // the record must reach both material slots of the renderer.
  device->PressKey(engine::Key::Space);
  Frames(1);
  EXPECT_EQ(renderer.MainTexture(0), "camo");
  EXPECT_EQ(renderer.MainTexture(1), "camo");
}

}  // namespace
}  // namespace game::testing
