/*
 * Builds a hidden name-entry panel with its prompt, input field and button, wires it up, and only
 * then shows it, so that opening runs on a complete panel. The name tests let frames pass until
 * the field appears, call SetName, and look at the stored profile, the panel and the two top bars.
 * The last test uses none of this: it drives the panel switcher, the privacy text and the tip line
 * on objects of its own.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/GameFixture.h"
#include "game/menus/NameManager.h"
#include "game/menus/OnOffManager.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/TextTyper.h"
#include "game/menus/Tips.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

// The name-entry panel as the menu scene has it, with two top bars, one of them hidden.
class NameManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    // Stored before the panel opens, because opening copies the current name into the placeholder.
    PrefsManager::SetPlayerName("Assassin");
    engine::Scene& scene = ActiveScene();
    for (engine::SceneObject** bar : {&shownBar, &hiddenBar}) {
      *bar = &scene.CreateRoot("TopBar");
      (*bar)->AddComponent<TopBarScript>().nameText = &(*bar)->AddComponent<engine::Text>();
    }
    hiddenBar->SetActive(false);
    panel = &scene.CreateRoot("NamePanel");
    // Hidden while it is wired: the references below must be set before the panel is shown, as
    // opening already uses them.
    panel->SetActive(false);
    names = &panel->AddComponent<NameManager>();
    names->namePanel = panel;
    engine::SceneObject& prompt = panel->CreateChild("Prompt");
    prompt.SetActive(false);
    promptText = &prompt.AddComponent<engine::Text>();
    // With text already in place, an empty prompt after opening proves that it was cleared.
    promptText->text = "left over";
    names->nameText = &prompt.AddComponent<TextTyper>();
    names->nameText->textt = promptText;
    names->nameInput = &panel->CreateChild("Input");
    input = &names->nameInput->AddComponent<engine::TextInput>();
    names->okButton = &panel->CreateChild("OK");
    names->placeholderText = &names->nameInput->CreateChild("Placeholder");
    placeholder = &names->placeholderText->AddComponent<engine::Text>();
    names->required = &panel->CreateChild("Required");
    panel->SetActive(true);
  }
  std::string BarName(engine::SceneObject* bar) { return bar->GetComponent<engine::Text>()->text; }
  std::size_t Vibrations() const {
    std::size_t n = 0;
    // The comparison yields 0 or 1, so the sum is the number of recorded vibrate requests.
    for (const auto& r : device->Requests()) n += r.what == "vibrate";
    return n;
  }

  engine::SceneObject* shownBar = nullptr;
  engine::SceneObject* hiddenBar = nullptr;
  engine::SceneObject* panel = nullptr;
  NameManager* names = nullptr;
  engine::Text* promptText = nullptr;
  engine::TextInput* input = nullptr;
  engine::Text* placeholder = nullptr;
};

TEST_F(NameManagerTest, OpeningTypesThePromptAndShowsTheFieldAfterTwoSeconds) {
  // SetUp left the prompt object hidden, so opening must have shown it.
  EXPECT_TRUE(names->nameText->Object().ActiveSelf());
  EXPECT_EQ(promptText->text, "");
  EXPECT_EQ(placeholder->text, "Assassin");
  EXPECT_FALSE(names->nameInput->ActiveSelf());
  EXPECT_FALSE(names->okButton->ActiveSelf());
  EXPECT_FALSE(names->required->ActiveSelf());
  Frames(60);  // the prompt is asked for at 0.1 s and starts half a second later
  EXPECT_EQ(names->nameText->myText, "Enter your name......!");
  EXPECT_FALSE(promptText->text.empty());
  EXPECT_FALSE(names->okButton->ActiveSelf());
  // 60 + 65 frames at 60 a second are about 2.08 s, just past the two seconds, so the check does
  // not hang on one exact frame.
  Frames(65);
  EXPECT_TRUE(names->nameInput->ActiveSelf());
  EXPECT_TRUE(names->okButton->ActiveSelf());
}

TEST_F(NameManagerTest, AnEmptyNameVibratesShowsTheMarkerAndStoresNothing) {
  // About 2.17 s, enough for the field and the button to be out. Nothing is typed into the field
  // afterwards.
  Frames(130);
  names->SetName();
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_TRUE(names->required->ActiveSelf());
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetPlayerName(), "Assassin");
}

TEST_F(NameManagerTest, ANameIsStoredAsTypedAndShownOnEveryActiveTopBar) {
  Frames(130);
  // Three spaces are not an empty name: nothing is trimmed, so they pass the check and are stored
  // as they are.
  input->SetText("   ");
  names->SetName();
  EXPECT_EQ(PrefsManager::GetPlayerName(), "   ");
  // 3 marks the name as set; the first start-up writes 1 here.
  EXPECT_EQ(PrefsManager::GetIsPlayerNameSet(), 3);
  EXPECT_EQ(names->name, "   ");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(BarName(shownBar), "   ");
  EXPECT_EQ(BarName(hiddenBar), "") << "a hidden bar refreshes when it is shown";
  EXPECT_EQ(Vibrations(), 0u);
}

class SmallScreensTest : public GameFixture {};

TEST_F(SmallScreensTest, PanelsPrivacyTextAndTips) {
  engine::Scene& scene = ActiveScene();
  auto& manager = scene.CreateRoot("Panels").AddComponent<OnOffManager>();
  engine::SceneObject& a = scene.CreateRoot("A");
  manager.offer = &scene.CreateRoot("Offer");
  // No click source is wired in this test, so the panels must also switch without one.
  manager.SetFasle(&a);
  EXPECT_FALSE(a.ActiveSelf());
  manager.SetActive(&a);
  EXPECT_TRUE(a.ActiveSelf());
  manager.HideOffer();
  EXPECT_FALSE(manager.offer->ActiveSelf());

  engine::SceneObject& privacy = scene.CreateRoot("Privacy");
  // The text is copied when the object is shown, so it stays hidden until both fields are set.
  privacy.SetActive(false);
  auto& policy = privacy.AddComponent<PrivacyPolicy>();
  policy.m_Text_privacyPolicy = &privacy.AddComponent<engine::Text>();
  policy.AgrementText = "We keep your progress on this device.";
  privacy.SetActive(true);
  EXPECT_EQ(policy.m_Text_privacyPolicy->text, "We keep your progress on this device.");

  engine::SceneObject& tipLine = scene.CreateRoot("Tip");
  tipLine.SetActive(false);
  auto& tipText = tipLine.AddComponent<engine::Text>();
  tipText.text = "from the scene";
  auto& tips = tipLine.AddComponent<Tips>();
  tipLine.SetActive(true);
  // The test never assigns this field: the component finds the text on its own object.
  EXPECT_EQ(tips.text, &tipText);
  EXPECT_EQ(tipText.text, " ");
}

}  // namespace
}  // namespace game::testing
