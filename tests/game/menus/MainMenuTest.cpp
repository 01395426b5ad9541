/*
 * Checks the main menu, its top bar and the rating screen against a headless device that records
 * requests instead of carrying them out. The fixture stores a profile and the web addresses, and
 * Open wires the screen while it is inactive and then activates it, at which point the menu
 * decides whether it or the level selection is shown. Tests that need another starting state set
 * it in PrefsManager before Open. Later effects are read from the stored cash, the dialog text,
 * the click count and the recorded requests.
 */
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/device/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/GameSettings.h"
#include "game/ads/AdsManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/RateUs.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

using Request = engine::HeadlessDevice::Request;

// The main screen as the menu scene has it: the menu on its own screen, beside the level
// selection, a top bar with its hidden energy widget under a button, the dialog and a click.
class MainMenuTest : public GameFixture {
 protected:
  void SetUp() override {
    PrefsManager::SetPlayerName("Assassin");
    PrefsManager::SetCash(100);
    addresses.storeDetailsAddress = "https://store.example/details";
    // This address already carries its query and is opened as it stands, while the store details
    // address gets an id appended.
    addresses.developerPageAddress = "https://store.example/developer?id=maker";
    addresses.socialPageAddress = "https://social.example/maker";
  }

  MainMenu& Open() {
    engine::Scene& scene = ActiveScene();
    dialog = &AddDialog(scene);
    engine::SceneObject& bar = scene.CreateRoot("TopBar");
    topBar = &bar.AddComponent<TopBarScript>();
    topBar->nameText = &bar.CreateChild("Name").AddComponent<engine::Text>();
    topBar->cashText = &bar.CreateChild("Cash").AddComponent<engine::Text>();
    engine::SceneObject& energyButton = bar.CreateChild("Energy");
    // The button sits on the parent of the fill image, and the launch test looks for it there
    // through energyBar.
    energyButton.AddComponent<engine::Button>();
    topBar->energyBar = &energyButton.CreateChild("Fill").AddComponent<engine::Image>();
    // Any value below full will do; it lets the launch test see that the bar was filled.
    topBar->energyBar->SetFillAmount(0.3f);

    levels = &scene.CreateRoot("LevelSelection");
    levels->SetActive(false);
    screen = &scene.CreateRoot("MainScreen");
    screen->SetActive(false);
    menu = &screen->AddComponent<MainMenu>();
    menu->mainMenuScreen = screen;
    menu->levelSelection = levels;
    menu->topBar = topBar;
    menu->infoDialoge = dialog;
    menu->addresses = &addresses;
    menu->exitButton = &screen->CreateChild("Quit");
    menu->exitButton->SetActive(false);
    // The click source has its own root, so it stays active when the menu hides its screen.
    menu->buttonAudioSource = &scene.CreateRoot("Click").AddComponent<engine::AudioSource>();
    menu->buttonAudioSource->clip = "click";
    // The screen may be inactive again when this returns, since the menu can switch to the level
    // selection during activation.
    screen->SetActive(true);
    return *menu;
  }
  std::size_t Clicks() { return engine.GetAudio().PlayCount("click"); }
  // Picks out the requests to open an address and keeps their order, so comparing the whole list
  // checks order and number too.
  std::vector<Request> Opened() const {
    std::vector<Request> opened;
    for (const Request& r : device->Requests()) {
      if (r.what == "open-url") opened.push_back(r);
    }
    return opened;
  }

  GameSettings addresses;
  InfoDialoge* dialog = nullptr;
  TopBarScript* topBar = nullptr;
  engine::SceneObject* levels = nullptr;
  engine::SceneObject* screen = nullptr;
  MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, ALaunchOpensOnTheMainScreenWithTheTopBarFilledIn) {
  PrefsManager::SetNext(0);
  Open();
  EXPECT_TRUE(screen->ActiveSelf());
  EXPECT_FALSE(levels->ActiveSelf());
  EXPECT_TRUE(menu->exitButton->ActiveSelf());
  EXPECT_EQ(topBar->nameText->text, "Assassin");
  EXPECT_EQ(topBar->cashText->text, "100");
  // No energy limit: energy stays full, its widget hidden and its button locked.
  EXPECT_EQ(PrefsManager::GetEnergy(), 10);
  EXPECT_FALSE(topBar->energyBar->Object().ActiveSelf());
  EXPECT_FALSE(topBar->energyBar->Object().Parent()->GetComponent<engine::Button>()->interactable);
  EXPECT_FLOAT_EQ(topBar->energyBar->FillAmount(), 1.0f);
}

TEST_F(MainMenuTest, LeavingALevelForTheMenusOpensOnTheLevelSelectionOnce) {
  // The stored 3 sends the menu to the level selection and is reset to 0 on the way, so the next
  // opening shows the main screen again.
  PrefsManager::SetNext(3);
  Open();
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_TRUE(levels->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetNext(), 0);
}

TEST_F(MainMenuTest, AVideoPaidOutIsPaidOnceOnTheNextFrame) {
  Open();
  Frames(1);
  auto& ads = ActiveScene().CreateRoot("Ads").AddComponent<AdsManager>();
  // The flag stands for a video already watched. The menu pays 100 on the next frame, from 100 to
  // 200, and clears the flag.
  ads.mainMenu = true;
  Frames(1);
  EXPECT_EQ(PrefsManager::GetCash(), 200);
  EXPECT_EQ(dialog->infoText->text, "You received 100 coins");
  EXPECT_TRUE(dialog->infoDialogeMenu->ActiveSelf());
  EXPECT_EQ(topBar->cashText->text, "200");
  EXPECT_FALSE(ads.mainMenu);
  // More frames would raise the cash again if the flag had survived the first payment.
  Frames(3);
  EXPECT_EQ(PrefsManager::GetCash(), 200);
}

TEST_F(MainMenuTest, FreeCoinsWithoutAnyVideoSaySoAndPayNothing) {
  Open();
  menu->GetFreeCoins();
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_EQ(dialog->infoText->text, "No video found! Try again later.");
  // Frames are run before the cash is read, so a payment made late would also be noticed.
  Frames(5);
  EXPECT_EQ(PrefsManager::GetCash(), 100);
}

TEST_F(MainMenuTest, TheBackKeyClicksAndQuits) {
  Open();
  // The menu gets one frame of its own before the key is pressed; the press is then handled in the
  // frame that follows it.
  Frames(1);
  device->PressKey(engine::Key::Back);
  Frames(1);
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_TRUE(device->QuitRequested());
}

TEST_F(MainMenuTest, EachWebButtonClicksAndOpensItsAddress) {
  Open();
  menu->RateUs();
  menu->Promotion("com.maker.other game");
  menu->MoreGames();
  menu->FaceBook();
  menu->OpenURL("https://maker.example/privacy");
  // The click sounds even though no request follows, which is why six clicks stand against five
  // opened addresses.
  menu->OpenURL("file:///etc/passwd");  // refused by the device
  EXPECT_EQ(Clicks(), 6u);
  // The identifier is escaped before it is appended: the space in the second one becomes %20.
  EXPECT_EQ(Opened(), (std::vector<Request>{
                          {"open-url", "https://store.example/details?id=com.warrior.game"},
                          {"open-url", "https://store.example/details?id=com.maker.other%20game"},
                          {"open-url", "https://store.example/developer?id=maker"},
                          {"open-url", "https://social.example/maker"},
                          {"open-url", "https://maker.example/privacy"},
                      }));
}

TEST_F(MainMenuTest, ToggleAndCharacterSelectionShowAndHideScreens) {
  Open();
  engine::SceneObject& panel = ActiveScene().CreateRoot("Panel");
  // Each call reverses the current state, so two calls bring the panel back.
  menu->ToggleObject(&panel);
  EXPECT_FALSE(panel.ActiveSelf());
  menu->ToggleObject(&panel);
  EXPECT_TRUE(panel.ActiveSelf());
  Frames(1);  // from the first frame on, the main screen is the menu's own object
  menu->CharacterSelection();
  EXPECT_FALSE(screen->ActiveSelf());
}

TEST_F(MainMenuTest, RatingStoresTheAnswerOpensTheStoreAndClosesTheScreen) {
  engine::SceneObject& rate = ActiveScene().CreateRoot("Rate");
  rate.SetActive(false);
  auto& rateUs = rate.AddComponent<RateUs>();
  rateUs.likeScreen = &rate.CreateChild("Like");
  rateUs.rateScreen = &rate.CreateChild("Rate");
  // Starts with the like screen hidden and the rate screen shown, the reverse of what activation
  // must produce, so both have to be switched.
  rateUs.likeScreen->SetActive(false);
  rateUs.addresses = &addresses;
  rate.SetActive(true);
  EXPECT_TRUE(rateUs.likeScreen->ActiveSelf());
  EXPECT_FALSE(rateUs.rateScreen->ActiveSelf());
  // One press does three things: it stores the answer 3, opens the same store address as the main
  // menu's rating button, and hides the whole rating object rather than only its inner screens.
  rateUs.RateUsButton();
  EXPECT_EQ(PrefsManager::GetRateGame(), 3);
  EXPECT_FALSE(rate.ActiveSelf());
  EXPECT_EQ(Opened(), (std::vector<Request>{{"open-url", "https://store.example/details?id=com.warrior.game"}}));
}

}  // namespace
}  // namespace game::testing
