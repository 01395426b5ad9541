// Virtual buttons: taps, holds and releases frame by frame, and buttons the screen hides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "kit/touch/TouchControls.h"
#include "kit/touch/VirtualButton.h"

namespace kit {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using B = TouchButton;

class TouchControlsTest : public ::testing::Test {
 protected:
  // One letter per frame: D down (went down), H held, U up (came up), . nothing.
  std::string Frames(int n, B button) {
    std::string seen;
    for (int i = 0; i < n; ++i) {
      engine.Step(kFrame);
      seen += touch.Down(button) ? 'D' : touch.Up(button) ? 'U' : touch.Held(button) ? 'H' : '.';
    }
    return seen;
  }
  void TearDown() override { engine.Shutdown(); }

  engine::Engine engine;
  TouchControls& touch = TouchControls::Of(engine);
};

TEST_F(TouchControlsTest, PressesHoldsAndReleasesFrameByFrame) {
  EXPECT_EQ(Frames(2, B::Attack), "..");
  ASSERT_TRUE(touch.Press(B::Attack));
  EXPECT_EQ(Frames(3, B::Attack), "DU.") << "a tap is down for one frame";

  ASSERT_TRUE(touch.Hold(B::Block, 0.05));  // three frames of 1/60 s
  EXPECT_EQ(Frames(5, B::Block), "DHHU.");

  touch.Hold(B::Jump, 10.0);
  EXPECT_EQ(Frames(3, B::Jump), "DHH");
  touch.Release(B::Jump);
  EXPECT_EQ(Frames(2, B::Jump), "U.");

  touch.Hold(B::Mount, 10.0);
  touch.Release(B::Mount);  // let go before any frame saw it: still one frame down
  EXPECT_EQ(Frames(3, B::Mount), "DU.");

  touch.Hold(B::Shoot, 10.0);
  EXPECT_EQ(Frames(2, B::Shoot), "DH");
  touch.Press(B::Shoot);  // pressed again while down: held on, no second edge
  EXPECT_EQ(Frames(3, B::Shoot), "HU.");
  EXPECT_EQ(Frames(1, B::Attack), ".") << "buttons are independent";
}

TEST_F(TouchControlsTest, AButtonWhoseViewsAreAllHiddenCannotBePressed) {
  engine::SceneObject& panel = engine.CreateObject("Panel");
  engine::SceneObject& mount = panel.CreateChild("Mount");
  mount.AddComponent<VirtualButton>().button = "mount";
  engine::SceneObject& other = panel.CreateChild("Mount2");
  other.AddComponent<VirtualButton>().button = "mount";
  EXPECT_TRUE(touch.Reachable(B::Mount));
  mount.SetActive(false);
  EXPECT_TRUE(touch.Reachable(B::Mount)) << "one view is still shown";
  other.SetActive(false);
  EXPECT_FALSE(touch.Reachable(B::Mount));
  EXPECT_FALSE(touch.Press(B::Mount));
  EXPECT_FALSE(touch.Hold(B::Mount, 1.0));
  EXPECT_EQ(Frames(2, B::Mount), "..");
  EXPECT_TRUE(touch.Press(B::Dismount)) << "a button without views is always reachable";

  other.SetActive(true);
  other.GetComponent<VirtualButton>()->Press();  // a tap on the view itself
  EXPECT_EQ(Frames(2, B::Mount), "DU");
  other.GetComponent<VirtualButton>()->button = "jump";
  EXPECT_FALSE(touch.Reachable(B::Mount)) << "a shown view counts for the button it names now";
  EXPECT_TRUE(touch.Reachable(B::Jump));
  engine.Destroy(panel);
  Frames(1, B::Mount);
  EXPECT_TRUE(touch.Reachable(B::Mount)) << "destroyed views no longer count";
}

TEST_F(TouchControlsTest, AViewNamesAKnownButton) {
  VirtualButton view;
  std::vector<std::string> problems;
  view.button = "attack";
  view.CheckContent(problems);
  EXPECT_TRUE(problems.empty());
  view.button = "Attack";
  view.CheckContent(problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("/fields/button"), std::string::npos);
}

}  // namespace
}  // namespace kit
