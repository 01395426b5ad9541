// How the running scenes fall into the desktop window's screens, built in code on a live engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/DesktopScreens.h"
#include "engine/ui/Button.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

class DesktopScreensTest : public ::testing::Test {
 protected:
  // Shuts the engine down after each test, while the objects and components that the test built
  // still belong to it.
  void TearDown() override { engine.Shutdown(); }

  engine::SceneObject& Root(const char* name) { return engine.Scenes().Active().CreateRoot(name); }
  // Returns the component itself, so a test can disable it later or compare its address with what
  // LabelOf finds.
  static engine::Text& Label(engine::SceneObject& parent, const char* name, const char* words) {
    auto& text = parent.CreateChild(name).AddComponent<engine::Text>();
    text.text = words;
    return text;
  }
  // "title: part part | title: part" for the screens as collected now.
  std::string Layout() {
    std::string shown;
    for (const DesktopScreens::Screen& screen : DesktopScreens::Collect(engine.Scenes())) {
      shown += (shown.empty() ? "" : " | ") + screen.title + ":";
      // A part marked alone gets a "!", as in "Canvas: Canvas!".
      for (const DesktopScreens::Part& part : screen.parts)
        shown += " " + part.object->Name() + (part.alone ? "!" : "");
    }
    return shown;
  }

  engine::Engine engine;
};

// Background and Version carry widgets directly under the canvas, so they share the canvas's
// screen, which comes first. MainMenu and Shop have theirs further down and become screens of
// their own. Empty holds no widget at any depth and yields none.
TEST_F(DesktopScreensTest, CanvasPanelsAreScreensAndLooseWidgetsShareOne) {
  engine::SceneObject& canvas = Root("Canvas");
  canvas.CreateChild("Background").AddComponent<engine::Image>();
  engine::SceneObject& menu = canvas.CreateChild("MainMenu");
  Label(menu, "Title", "WARRIOR");
  Label(canvas, "Version", "0.1");
  engine::SceneObject& shop = canvas.CreateChild("Shop");
  Label(shop, "Title", "Shop");
  canvas.CreateChild("Empty").CreateChild("Nothing");
  EXPECT_EQ(Layout(), "Canvas: Background Version | MainMenu: MainMenu | Shop: Shop");

  shop.SetActive(false);
  EXPECT_EQ(Layout(), "Canvas: Background Version | MainMenu: MainMenu");
}

// Overlay is created first but listed last, because surviving loads moves it out of the active
// scene. Hud's widget lies two levels down, yet the screen takes the root's name. A widget on the
// canvas object itself makes a part that stands alone.
TEST_F(DesktopScreensTest, OtherRootsHoldingWidgetsAreScreensInTreeOrder) {
  engine::SceneObject& kept = Root("Overlay");  // the persistent scene comes after the active one
  Label(kept, "Ad", "Ad");
  kept.MarkToSurviveLoads();
  Root("Manager");  // no widgets: no screen
  engine::SceneObject& hud = Root("Hud");
  Label(hud.CreateChild("Corner"), "Coins", "12");
  engine::SceneObject& canvas = Root("Canvas");
  canvas.AddComponent<engine::Text>().text = "on the canvas itself";
  EXPECT_EQ(Layout(), "Hud: Hud | Canvas: Canvas! | Overlay: Overlay");
}

// One widget is disabled as a component and the other is merely not visible; either is enough to
// hide it. With both hidden the panel has no screen, and showing the image alone brings it back
// while the caption stays disabled.
TEST_F(DesktopScreensTest, HiddenAndDisabledWidgetsShowNothing) {
  engine::SceneObject& panel = Root("Canvas").CreateChild("Loading");
  auto& radial = panel.CreateChild("Radial").AddComponent<engine::Image>();
  auto& caption = Label(panel, "Caption", "Loading");
  caption.SetEnabled(false);
  radial.visible = false;
  EXPECT_EQ(Layout(), "");
  radial.visible = true;
  EXPECT_EQ(Layout(), "Loading: Loading");
}

TEST_F(DesktopScreensTest, ScreensSharingAPathKeepApartIds) {
  Label(Root("Popup"), "Text", "one");
  Label(Root("Popup"), "Text", "two");
  Label(Root("Popup"), "Text", "three");
  const std::vector<DesktopScreens::Screen> screens = DesktopScreens::Collect(engine.Scenes());
  // Stops the test here if the count is off, since the lines below index three elements.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_NE(screens[0].id, screens[1].id);
  EXPECT_NE(screens[1].id, screens[2].id);
  // The first and third are compared too: ids that merely alternate would pass the other two
  // checks.
  EXPECT_NE(screens[0].id, screens[2].id);
}

TEST_F(DesktopScreensTest, AControlIsLabelledByItsOwnTextElseTheFirstActiveOneBelow) {
  engine::SceneObject& button = Root("Canvas").CreateChild("Play");
  button.AddComponent<engine::Button>();
  EXPECT_EQ(DesktopScreens::LabelOf(button), nullptr);

  engine::SceneObject& icon = button.CreateChild("Icon");
  engine::Text& hidden = Label(icon, "Hint", "hidden");
  // With Icon inactive the search has to pass over its Hint and go on to Frame. Once active, Hint
  // wins because Icon was created before Frame.
  icon.SetActive(false);
  engine::Text& below = Label(button.CreateChild("Frame"), "Label", "Play");
  EXPECT_EQ(DesktopScreens::LabelOf(button), &below);
  icon.SetActive(true);
  EXPECT_EQ(DesktopScreens::LabelOf(button), &hidden);

  // The control's own text is added last and still comes before both texts below it.
  engine::Text& own = button.AddComponent<engine::Text>();
  own.text = "Start";
  EXPECT_EQ(DesktopScreens::LabelOf(button), &own);
}

}  // namespace
}  // namespace app
