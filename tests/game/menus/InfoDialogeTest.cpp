/*
 * Checks which panels a confirmed message takes down with it. ShowInformation sets the text, shows
 * the dialog and may remember panels, either one alone or a list; HideDialoges hides the dialog
 * and the remembered panels, then forgets them. The tests vary what happens between those two
 * calls: further messages, destroyed panels, or a panel that opens the dialog again while it is
 * being hidden. The last test runs a start-up scene, where confirming also continues the loading.
 */
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/MenuWidgets.h"
#include "game/profile/Splash.h"

namespace game::testing {
namespace {

class InfoDialogeTest : public GameFixture {
 protected:
  void SetUp() override { dialog = &AddDialog(ActiveScene()); }
  engine::SceneObject* Panel(const std::string& name) { return &ActiveScene().CreateRoot(name); }
  bool Shown() const { return dialog->infoDialogeMenu->ActiveSelf(); }
  const std::string& Message() const { return dialog->infoText->text; }
  // The single panel and the list are stored apart, so both must be empty before the dialog counts
  // as having forgotten.
  bool Remembers() const { return dialog->extraDialogeToHide || !dialog->extraDialogesToHide.empty(); }

  InfoDialoge* dialog = nullptr;
};

TEST_F(InfoDialogeTest, ConfirmingAPlainMessageHidesOnlyTheDialog) {
  engine::SceneObject* offer = Panel("Offer");
  dialog->ShowInformation("You received 100 coins");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Message(), "You received 100 coins");
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(offer->ActiveSelf());
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u) << "no start-up component to continue";
}

TEST_F(InfoDialogeTest, ConfirmingHidesTheListedPanelsAndForgetsThem) {
  const std::vector<engine::SceneObject*> panels = {Panel("a"), Panel("b"), Panel("c")};
  dialog->ShowInformation("Level Completed !", panels);
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  for (engine::SceneObject* panel : panels) EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
  EXPECT_FALSE(Remembers());

  // The panels are shown again so that a second confirmation would visibly hide them if the dialog
  // still held them.
  for (engine::SceneObject* panel : panels) panel->SetActive(true);
  dialog->ShowInformation("Again");
  dialog->HideDialoges();
  for (engine::SceneObject* panel : panels) EXPECT_TRUE(panel->ActiveSelf()) << panel->Name();
}

TEST_F(InfoDialogeTest, PanelsOfEarlierCallsWaitForTheConfirmation) {
  engine::SceneObject* offer = Panel("Offer");
  dialog->ShowInformation("Watch a video?", offer);
  // A message without panels changes the text but leaves the remembered panel in place, so the
  // offer is still hidden on confirmation.
  dialog->ShowInformation("No video found");
  EXPECT_EQ(Message(), "No video found");
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(offer->ActiveSelf());
}

// The single panel and the list are replaced independently: call 3 displaces the panel of call 1,
// and call 4 the list of call 2. Only the last of each kind is hidden.
TEST_F(InfoDialogeTest, LaterCallsReplaceOnlyWhatTheyPass) {
  engine::SceneObject* firstSingle = Panel("firstSingle");
  engine::SceneObject* firstListed = Panel("firstListed");
  engine::SceneObject* single = Panel("single");
  engine::SceneObject* listed = Panel("listed");
  dialog->ShowInformation("1", firstSingle);
  dialog->ShowInformation("2", {firstListed});  // a braced list of one is a list
  dialog->ShowInformation("3", single);
  dialog->ShowInformation("4", std::vector<engine::SceneObject*>{listed});
  dialog->HideDialoges();
  EXPECT_TRUE(firstSingle->ActiveSelf());
  EXPECT_TRUE(firstListed->ActiveSelf());
  EXPECT_FALSE(single->ActiveSelf());
  EXPECT_FALSE(listed->ActiveSelf());
}

TEST_F(InfoDialogeTest, PanelsDestroyedBeforeTheConfirmationAreSkipped) {
  engine::SceneObject* single = Panel("single");
  engine::SceneObject* kept = Panel("kept");
  engine::SceneObject& parent = *Panel("parent");
  engine::SceneObject* child = &parent.CreateChild("child");
  dialog->ShowInformation("Reward doubled", single);
  // The list puts the doomed child before the kept panel, so hiding the kept one shows that the
  // walk goes on past a destroyed entry.
  dialog->ShowInformation("Reward doubled", {child, kept});
  engine.Destroy(*single);
  // The child goes with its parent, so a panel can vanish without being destroyed by name.
  engine.Destroy(parent);
  Frames(1);  // both are freed now
  dialog->HideDialoges();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(kept->ActiveSelf());
  EXPECT_FALSE(Remembers());
}

// Shows the dialog again, with a panel of its own, when its object is hidden.
class Reopener : public engine::Component {
  ENGINE_CLASS(Reopener)
  InfoDialoge* dialog = nullptr;
  engine::SceneObject* next = nullptr;

 protected:
  // Runs inside HideDialoges, at the moment the panel carrying this component is hidden, so the
  // dialog is entered again before that call has returned.
  void OnDisable() override { dialog->ShowInformation("Next offer", next); }
};

const engine::ClassInfo& Reopener::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Reopener, engine::Component>("Reopener");
  return info;
}

// The dialog has to be hidden, and its remembered panels taken out, before the panels are hidden.
// If it were hidden last, the reopened message would vanish; if it forgot last, the next panel
// would be lost. The second listed panel keeps the walk going after the reopening.
TEST_F(InfoDialogeTest, APanelThatReopensTheDialogKeepsItsPanelForTheNextConfirmation) {
  engine::SceneObject* offer = Panel("Offer");
  engine::SceneObject* next = Panel("Next");
  auto& reopener = offer->AddComponent<Reopener>();
  reopener.dialog = dialog;
  reopener.next = next;
  dialog->ShowInformation("Done", {offer, Panel("other")});
  dialog->HideDialoges();
  EXPECT_FALSE(offer->ActiveSelf());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Message(), "Next offer");
  EXPECT_TRUE(next->ActiveSelf());
  dialog->HideDialoges();
  EXPECT_FALSE(next->ActiveSelf());
}

using InfoDialogeStartUpTest = GameFixture;

TEST_F(InfoDialogeStartUpTest, ConfirmingDuringTheStartUpContinuesLoading) {
  engine.Scenes().Add("Start", engine::SceneFromBuilder([](engine::Scene& scene) {
                        engine::SceneObject& loading = scene.CreateRoot("Loading");
                        loading.SetActive(false);
                        scene.CreateRoot("Splash").AddComponent<Splash>().loadingScreen = &loading;
                        AddDialog(scene);
                      }));
  engine.Scenes().Add("Menus", engine::SceneFromBuilder([](engine::Scene& scene) { AddDialog(scene); }));
  ASSERT_TRUE(engine.Launch());
  Frames(1);
  ASSERT_EQ(engine.GetScheduler().RoutineCount(), 1u);
  auto* dialog = engine.FindLive<InfoDialoge>(/*includeInactive=*/true);
  // Turned off by hand, so that finding it active below can only come from the confirmation.
  ActiveScene().Find("Loading")->SetActive(false);
  dialog->ShowInformation("Checking for updates");
  dialog->HideDialoges();
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 2u) << "a second start routine";
  EXPECT_TRUE(ActiveScene().Find("Loading")->ActiveSelf());

  Frames(200);
  ASSERT_EQ(ActiveScene().Name(), "Menus");
  // The scene has changed, so the dialog is looked up afresh; the earlier pointer belonged to the
  // start scene.
  dialog = engine.FindLive<InfoDialoge>(/*includeInactive=*/true);
  dialog->ShowInformation("Welcome");
  dialog->HideDialoges();
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u) << "the menu scene has no start-up to continue";
}

}  // namespace
}  // namespace game::testing
