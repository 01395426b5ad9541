// The keyboard of the desktop window: keys pressed on the engine's device and the movement axes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/DesktopKeyboard.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/device/InputAxes.h"
#include "engine/Engine.h"
#include "kit/touch/TouchControls.h"

namespace app {
namespace {

// The key code says what the layout types and the scancode says where the key sits; they are
// passed separately so that a test can make them disagree. The event starts zeroed, so fields not
// set here, such as the modifiers, read as none.
SDL_KeyboardEvent KeyEvent(SDL_Keycode code, SDL_Scancode scancode, bool down, bool repeat = false) {
  SDL_KeyboardEvent event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat ? 1 : 0;
  event.keysym.sym = code;
  event.keysym.scancode = scancode;
  return event;
}

// Works on a bare device and axes, without an engine or touch controls, so each test sees just
// what the keyboard writes to those two. The device and axes are declared before the keyboard
// because it is constructed from them.
class DesktopKeyboardTest : public ::testing::Test {
 protected:
  void Down(SDL_Keycode code, SDL_Scancode scancode, bool typing = false) {
    keyboard.Handle(KeyEvent(code, scancode, true), typing);
  }
  void Up(SDL_Keycode code, SDL_Scancode scancode, bool typing = false) {
    keyboard.Handle(KeyEvent(code, scancode, false), typing);
  }
  // The keys down in the frame that the queued presses start.
  bool DownNextFrame(engine::Key key) {
    // Every call starts a new frame, so a press reported by one call has passed by the next. To
    // ask about two keys in the same frame, call BeginFrame once and then KeyDown twice.
    device.BeginFrame();
    return device.KeyDown(key);
  }

  engine::HeadlessDevice device;
  engine::InputAxes axes;
  DesktopKeyboard keyboard{device, axes};
};

TEST_F(DesktopKeyboardTest, EscapeIsAlsoTheBackKey) {
  Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  device.BeginFrame();
  EXPECT_TRUE(device.KeyDown(engine::Key::Escape));
  EXPECT_TRUE(device.KeyDown(engine::Key::Back));
}

// Checks both ends of each run, A to Z, 0 to 9 and F1 to F12, where a shifted offset would show.
// F13 lies just past the last run and has to give no key instead of spilling into a neighbour.
TEST_F(DesktopKeyboardTest, RunsOfKeysLandOnTheirOwnKeys) {
  const struct {
    SDL_Keycode code;
    engine::Key key;
  } cases[] = {{SDLK_a, engine::Key::A},
               {SDLK_z, engine::Key::Z},
               {SDLK_0, engine::Key::Num0},
               {SDLK_9, engine::Key::Num9},
               {SDLK_F1, engine::Key::F1},
               {SDLK_F12, engine::Key::F12},
               {SDLK_KP_ENTER, engine::Key::Return},
               {SDLK_RCTRL, engine::Key::RightControl}};
  for (const auto& c : cases) EXPECT_EQ(DesktopKeyboard::KeyFor(c.code), c.key) << "key code " << c.code;
  EXPECT_EQ(DesktopKeyboard::KeyFor(SDLK_F13), std::nullopt);
  EXPECT_EQ(DesktopKeyboard::KeyFor(SDLK_CAPSLOCK), std::nullopt);
}

TEST_F(DesktopKeyboardTest, AHeldKeyIsOnePress) {
  Down(SDLK_SPACE, SDL_SCANCODE_SPACE);
  EXPECT_TRUE(DownNextFrame(engine::Key::Space));
  // Same key with the repeat flag set: it must queue no further press, so the next frame sees
  // Space as not newly pressed.
  keyboard.Handle(KeyEvent(SDLK_SPACE, SDL_SCANCODE_SPACE, true, true), false);
  EXPECT_FALSE(DownNextFrame(engine::Key::Space));
}

// Opposite directions add up: D gives 1, A beside it gives 1 - 1 = 0, and letting go of D leaves
// A's -1. This needs each key remembered separately, since a single stored value could not return
// to -1.
TEST_F(DesktopKeyboardTest, MovementKeysHoldTheAxesUntilReleased) {
  Down(SDLK_w, SDL_SCANCODE_W);
  Down(SDLK_d, SDL_SCANCODE_D);
  EXPECT_EQ(axes.Get("Vertical"), 1.0f);
  EXPECT_EQ(axes.Get("Horizontal"), 1.0f);
  Down(SDLK_a, SDL_SCANCODE_A);  // both ways at once cancel out
  EXPECT_EQ(axes.Get("Horizontal"), 0.0f);
  Up(SDLK_d, SDL_SCANCODE_D);
  EXPECT_EQ(axes.Get("Horizontal"), -1.0f);
  Up(SDLK_w, SDL_SCANCODE_W);
  EXPECT_EQ(axes.Get("Vertical"), 0.0f);
  // No frame has begun so far, so W's press is still queued, and its release above did not
  // withdraw it.
  EXPECT_TRUE(DownNextFrame(engine::Key::W));  // still keys to the game as well
}

// Releasing S must leave Vertical at -1 because the arrow still holds it. A single flag for each
// direction, cleared by the first release, would give 0 here.
TEST_F(DesktopKeyboardTest, ALetterAndAnArrowHoldOneDirectionTogether) {
  Down(SDLK_s, SDL_SCANCODE_S);
  Down(SDLK_DOWN, SDL_SCANCODE_DOWN);
  Up(SDLK_s, SDL_SCANCODE_S);
  EXPECT_EQ(axes.Get("Vertical"), -1.0f);
  Up(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(axes.Get("Vertical"), 0.0f);
}

TEST_F(DesktopKeyboardTest, MovementGoesByKeyPositionNotLayout) {
  // On a French layout the key where W sits types Z.
  Down(SDLK_z, SDL_SCANCODE_W);
  // The axis follows the scancode W, while the device receives the key code Z, from one and the
  // same event.
  EXPECT_EQ(axes.Get("Vertical"), 1.0f);
  EXPECT_TRUE(DownNextFrame(engine::Key::Z));
}

// While typing, a release still has to get through, or the axis would stay at 1 after D came up.
// Presses are dropped for the axes and the device alike: A would otherwise pull Horizontal to -1.
TEST_F(DesktopKeyboardTest, TypingKeepsPressesButNotReleases) {
  Down(SDLK_d, SDL_SCANCODE_D);
  Up(SDLK_d, SDL_SCANCODE_D, true);  // a text field took the keyboard meanwhile
  EXPECT_EQ(axes.Get("Horizontal"), 0.0f);
  Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true);
  Down(SDLK_a, SDL_SCANCODE_A, true);
  EXPECT_EQ(axes.Get("Horizontal"), 0.0f);
  device.BeginFrame();
  EXPECT_FALSE(device.KeyDown(engine::Key::Back));
  EXPECT_FALSE(device.KeyDown(engine::Key::A));
}

TEST_F(DesktopKeyboardTest, ReleasingEverythingLetsGoOfTheAxesOnly) {
  Down(SDLK_LEFT, SDL_SCANCODE_LEFT);
  Down(SDLK_UP, SDL_SCANCODE_UP);
  // An axis the keyboard does not drive. It must keep its 1, which rules out ReleaseAll clearing
  // the whole set of axes.
  axes.Set("Fire", 1.0f);
  keyboard.ReleaseAll();
  EXPECT_EQ(axes.Get("Horizontal"), 0.0f);
  EXPECT_EQ(axes.Get("Vertical"), 0.0f);
  EXPECT_EQ(axes.Get("Fire"), 1.0f);
}

TEST_F(DesktopKeyboardTest, IdleKeysLeaveAxesThatOthersSet) {
  // The touch stick drives the same axes; the keyboard writes only when its own keys change.
  axes.Set("Horizontal", 0.5f);
  Down(SDLK_SPACE, SDL_SCANCODE_SPACE);
  // W changes Vertical alone. Rewriting both axes on any movement key would reset the stick's 0.5
  // to 0.
  Down(SDLK_w, SDL_SCANCODE_W);
  EXPECT_EQ(axes.Get("Horizontal"), 0.5f);
}

// Runs the keyboard against a whole engine, with touch controls attached. Button state is read
// after a step, and onTouch gathers the changes in order, to be compared as one list at the end.
TEST(DesktopTouchTest, KeysAndTheMouseHoldTheVirtualButtonsAndDragTheCamera) {
  engine::Engine engine;
  kit::TouchControls& touch = kit::TouchControls::Of(engine);
  DesktopKeyboard keyboard(engine.GetDevice(), engine.Axes(), &touch);
  const auto frame = [&] { engine.Step(1.0 / 60.0); };
  std::vector<std::string> told;  // what a recording hears
  keyboard.onTouch = [&told](kit::TouchButton button, bool down) {
    told.push_back(std::string(kit::TouchButtonName(button)) + (down ? " down" : " up"));
  };

  keyboard.Handle(KeyEvent(SDLK_j, SDL_SCANCODE_J, true), false);
  frame();
  EXPECT_TRUE(touch.Down(kit::TouchButton::Attack));
  // The repeat must neither restart the hold nor report another press: the list at the end has a
  // single "attack down" before the first "attack up".
  keyboard.Handle(KeyEvent(SDLK_j, SDL_SCANCODE_J, true, true), false);  // the key repeats
  frame();
  frame();
  EXPECT_TRUE(touch.Held(kit::TouchButton::Attack)) << "held as long as the key is down";
  keyboard.Handle(KeyEvent(SDLK_j, SDL_SCANCODE_J, false), false);
  frame();
  // Up is read in the frame right after the release.
  EXPECT_TRUE(touch.Up(kit::TouchButton::Attack));

  SDL_MouseButtonEvent click{};
  click.button = SDL_BUTTON_LEFT;
  click.state = SDL_PRESSED;
  // The second argument tells that the pointer is on a widget. The same click with false then
  // presses Attack.
  keyboard.HandleMouseButton(click, true);  // on a widget: the widget's
  frame();
  EXPECT_FALSE(touch.Held(kit::TouchButton::Attack));
  keyboard.HandleMouseButton(click, false);
  frame();
  EXPECT_TRUE(touch.Down(kit::TouchButton::Attack));

  SDL_MouseMotionEvent motion{};
  // SDL counts y downwards, so -30 is an upward move. The expected 0.5 for 10 units is 0.05 a
  // unit, which makes the upward 30 units 1.5, cut to 1.
  motion.xrel = 10;
  motion.yrel = -30;
  keyboard.HandleMouseMotion(motion);  // no drag without the right button
  keyboard.PublishDrag();
  EXPECT_EQ(engine.Axes().Get("Mouse X"), 0.0f);
  SDL_MouseButtonEvent right{};
  right.button = SDL_BUTTON_RIGHT;
  right.state = SDL_PRESSED;
  keyboard.HandleMouseButton(right, false);
  // The motion is handled a second time, now with the right button down. Had the first one been
  // kept, 20 units would publish 1.0 instead of the 0.5 expected below.
  keyboard.HandleMouseMotion(motion);
  keyboard.PublishDrag();
  EXPECT_EQ(engine.Axes().Get("Mouse X"), 0.5f);
  EXPECT_EQ(engine.Axes().Get("Mouse Y"), 1.0f) << "upwards, and clamped";
  // Publishing uses up the gathered motion, so a frame without new motion writes 0.
  keyboard.PublishDrag();
  EXPECT_EQ(engine.Axes().Get("Mouse X"), 0.0f) << "a drag that stops stops the camera";

  keyboard.Handle(KeyEvent(SDLK_k, SDL_SCANCODE_K, true), false);
  // Both K and the left mouse button are down at this point, so letting go of everything has to
  // end Block and Attack and report each of them.
  keyboard.ReleaseAll();
  frame();
  frame();
  EXPECT_FALSE(touch.Held(kit::TouchButton::Block));
  EXPECT_FALSE(touch.Held(kit::TouchButton::Attack));
  click.state = SDL_RELEASED;
  keyboard.HandleMouseButton(click, false);  // nothing was held any more
  // The last two entries come from ReleaseAll. The mouse release after it adds none, because the
  // button was already let go.
  EXPECT_EQ(told, (std::vector<std::string>{"attack down", "attack up", "attack down", "block down", "attack up",
                                            "block up"}));
  engine.Shutdown();
}

}  // namespace
}  // namespace app
