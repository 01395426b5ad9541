#include "app/desktop/DesktopKeyboard.h"

#include <algorithm>
#include <limits>

#include "engine/device/Device.h"
#include "engine/device/InputAxes.h"
#include "kit/touch/TouchControls.h"

namespace app {

namespace {

enum Direction : std::size_t { kLeft, kRight, kDown, kUp };
constexpr std::uint8_t kLetterKey = 1;
constexpr std::uint8_t kArrowKey = 2;

struct Movement {
  SDL_Scancode scancode;
  Direction direction;
  std::uint8_t source;
};

constexpr Movement kMovementKeys[] = {
    {SDL_SCANCODE_A, kLeft, kLetterKey},   {SDL_SCANCODE_D, kRight, kLetterKey},
    {SDL_SCANCODE_S, kDown, kLetterKey},   {SDL_SCANCODE_W, kUp, kLetterKey},
    {SDL_SCANCODE_LEFT, kLeft, kArrowKey}, {SDL_SCANCODE_RIGHT, kRight, kArrowKey},
    {SDL_SCANCODE_DOWN, kDown, kArrowKey}, {SDL_SCANCODE_UP, kUp, kArrowKey},
};

struct ButtonKey {
  SDL_Scancode scancode;
  kit::TouchButton button;
};

// By where the keys sit, like the movement keys: under the right hand beside WASD.
constexpr ButtonKey kButtonKeys[] = {
    {SDL_SCANCODE_J, kit::TouchButton::Attack},   {SDL_SCANCODE_K, kit::TouchButton::Block},
    {SDL_SCANCODE_L, kit::TouchButton::Shoot},    {SDL_SCANCODE_E, kit::TouchButton::Action},
    {SDL_SCANCODE_F, kit::TouchButton::Mount},    {SDL_SCANCODE_G, kit::TouchButton::Dismount},
    {SDL_SCANCODE_SPACE, kit::TouchButton::Jump},
};

// Pixels of drag in one frame that make a full axis.
constexpr float kDragPixels = 20.0f;

struct NamedKey {
  SDL_Keycode sdl;
  engine::Key key;
};

// The keys outside the runs of letters, digits and function keys.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, engine::Key::Escape},
    {SDLK_AC_BACK, engine::Key::Back},
    {SDLK_SPACE, engine::Key::Space},
    {SDLK_RETURN, engine::Key::Return},
    {SDLK_KP_ENTER, engine::Key::Return},
    {SDLK_TAB, engine::Key::Tab},
    {SDLK_BACKSPACE, engine::Key::Backspace},
    {SDLK_UP, engine::Key::Up},
    {SDLK_DOWN, engine::Key::Down},
    {SDLK_LEFT, engine::Key::Left},
    {SDLK_RIGHT, engine::Key::Right},
    {SDLK_DELETE, engine::Key::Delete},
    {SDLK_INSERT, engine::Key::Insert},
    {SDLK_HOME, engine::Key::Home},
    {SDLK_END, engine::Key::End},
    {SDLK_PAGEUP, engine::Key::PageUp},
    {SDLK_PAGEDOWN, engine::Key::PageDown},
    {SDLK_LSHIFT, engine::Key::LeftShift},
    {SDLK_RSHIFT, engine::Key::RightShift},
    {SDLK_LCTRL, engine::Key::LeftControl},
    {SDLK_RCTRL, engine::Key::RightControl},
    {SDLK_LALT, engine::Key::LeftAlt},
    {SDLK_RALT, engine::Key::RightAlt},
    {SDLK_MENU, engine::Key::Menu},
    {SDLK_APPLICATION, engine::Key::Menu},
};

// Offsets into runs of keys that SDL and the engine both number contiguously.
engine::Key Offset(engine::Key first, SDL_Keycode code, SDL_Keycode firstCode) {
  return static_cast<engine::Key>(static_cast<int>(first) + (code - firstCode));
}

}  // namespace

std::optional<engine::Key> DesktopKeyboard::KeyFor(SDL_Keycode code) {
  using engine::Key;
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code, SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Num0, code, SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code, SDLK_F1);
  for (const auto& [sdl, key] : kNamedKeys) {
    if (sdl == code) return key;
  }
  return std::nullopt;
}

void DesktopKeyboard::Handle(const SDL_KeyboardEvent& event, bool typing) {
  const bool down = event.state == SDL_PRESSED;
  if (down && typing) return;
  // Movement goes by where the key sits (scan code), so WASD stays a cross on any layout.
  for (const Movement& movement : kMovementKeys) {
    if (movement.scancode == event.keysym.scancode) Hold(movement.direction, movement.source, down);
  }
  for (const ButtonKey& key : kButtonKeys) {
    if (touch_ == nullptr || key.scancode != event.keysym.scancode) continue;
    if (!down) {
      Touch(key.button, false);
    } else if (event.repeat == 0) {
      Touch(key.button, true);
    }
  }
  // A held key repeats; the game wants one press per stroke.
  if (!down || event.repeat != 0) return;
  const std::optional<engine::Key> key = KeyFor(event.keysym.sym);
  if (!key) return;
  device_.PressKey(*key);
  if (*key == engine::Key::Escape) device_.PressKey(engine::Key::Back);
}

void DesktopKeyboard::HandleMouseButton(const SDL_MouseButtonEvent& event, bool overWidgets) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) {
    dragging_ = down && !overWidgets;
  } else if (event.button == SDL_BUTTON_LEFT && touch_ != nullptr) {
    if (!down) {
      Touch(kit::TouchButton::Attack, false);
    } else if (!overWidgets) {
      Touch(kit::TouchButton::Attack, true);
    }
  }
}

void DesktopKeyboard::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (!dragging_) return;
  dragX_ += event.xrel;
  dragY_ += event.yrel;
}

void DesktopKeyboard::PublishDrag() {
  // The screen's y grows downwards; a drag upwards looks up.
  const float x = std::clamp(static_cast<float>(dragX_) / kDragPixels, -1.0f, 1.0f);
  const float y = std::clamp(static_cast<float>(-dragY_) / kDragPixels, -1.0f, 1.0f);
  dragX_ = 0;
  dragY_ = 0;
  if (x != mouseX_) axes_.Set("Mouse X", x);
  if (y != mouseY_) axes_.Set("Mouse Y", y);
  mouseX_ = x;
  mouseY_ = y;
}

void DesktopKeyboard::ReleaseAll() {
  held_ = {};
  Publish();
  dragging_ = false;
  dragX_ = 0;
  dragY_ = 0;
  PublishDrag();
  if (touch_ == nullptr) return;
  for (std::size_t i = 0; i < kit::kTouchButtonCount; ++i) {
    if (touchHeld_.test(i)) Touch(static_cast<kit::TouchButton>(i), false);
  }
  touch_->ReleaseAll();
}

void DesktopKeyboard::Touch(kit::TouchButton button, bool down) {
  const std::size_t index = static_cast<std::size_t>(button);
  if (!down) {
    touch_->Release(button);
    // A release of a button that was never held (a press refused, a click on the widgets) is no input.
    if (!touchHeld_.test(index)) return;
    touchHeld_.reset(index);
  } else {
    if (!touch_->Hold(button, std::numeric_limits<double>::infinity())) return;
    touchHeld_.set(index);
  }
  if (onTouch) onTouch(button, down);
}

void DesktopKeyboard::Hold(std::size_t direction, std::uint8_t source, bool down) {
  std::uint8_t& bits = held_[direction];
  bits = static_cast<std::uint8_t>(down ? bits | source : bits & ~source);
  Publish();
}

void DesktopKeyboard::Publish() {
  const auto axis = [this](std::size_t negative, std::size_t positive) {
    return (held_[positive] != 0 ? 1.0f : 0.0f) - (held_[negative] != 0 ? 1.0f : 0.0f);
  };
  const float horizontal = axis(kLeft, kRight);
  const float vertical = axis(kDown, kUp);
  // Only changes are written: the touch controls may be driving the same axes.
  if (horizontal != horizontal_) axes_.Set("Horizontal", horizontal);
  if (vertical != vertical_) axes_.Set("Vertical", vertical);
  horizontal_ = horizontal;
  vertical_ = vertical;
}

}  // namespace app
