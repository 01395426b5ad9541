/*
 * Carries each frame between the engine and the window. PollEvents sends SDL events to the
 * keyboard and queues pointer events; Update empties that queue through the ads and then the
 * interface; Draw lays the interface, labels, level marks and ads over one another and renders the
 * world; Present shows the result. Click adds to the same queue, so scripted and real clicks take
 * one path.
 */
#include "app/desktop/DesktopSession.h"

#include <imgui.h>

#include <algorithm>

#include "app/desktop/DesktopPainter.h"
#include "app/desktop/DesktopPng.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectLayout.h"
#include "game/level/GameStateManager.h"
#include "kit/character/Character.h"
#include "kit/minimap/MiniMap.h"
#include "kit/touch/TouchControls.h"

namespace app {

DesktopSession::DesktopSession(engine::Engine& engine, DesktopWindow& window,
                               const engine::ContentLibrary& content)
    : engine_(engine),
      window_(window),
      keyboard_(engine.GetDevice(), engine.Axes(), &kit::TouchControls::Of(engine)),
      sprites_(content, engine.GetLog()),
      interface_(sprites_, fonts_),
      ads_(sprites_, fonts_) {
  fonts_.Load();
  // Missing sound is not fatal: it costs one log line and the session goes on.
  if (!audio_.Ready()) engine.GetLog().Write("Audio: no sound, " + audio_.Problem());
}

// Empties the whole SDL queue even after a request to close, so the keys and the drag are up to
// date when it returns false.
bool DesktopSession::PollEvents() {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    window_.Feed(event);
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // Key releases go to the window that has the keyboard; without one, held keys would stick.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard_.ReleaseAll();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // ImGui's WantTextInput is true while one of its text fields is being edited.
        keyboard_.Handle(event.key, ImGui::GetIO().WantTextInput);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Off the widgets, the left button attacks and the right one drags the camera.
        const bool overWidgets =
            interface_.Covers({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        keyboard_.HandleMouseButton(event.button, overWidgets);
        // Only the left button works the interface. Its events are queued even off the widgets,
        // after the keyboard has had its turn.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pointer_.push_back({event.type == SDL_MOUSEBUTTONDOWN ? DesktopInterface::Pointer::Kind::Down
                                                              : DesktopInterface::Pointer::Kind::Up,
                            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
        break;
      }
      case SDL_MOUSEMOTION:
        keyboard_.HandleMouseMotion(event.motion);
        pointer_.push_back({DesktopInterface::Pointer::Kind::Move,
                            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
        break;
      default:
        break;
    }
  }
  // Called once after the loop, so that all the motion of one poll counts as a single drag.
  keyboard_.PublishDrag();
  return open;
}

// SDL gives this size in the same window coordinates as its mouse events, so the two can be
// compared directly; on a high-density display the drawable may have more pixels.
ImVec2 DesktopSession::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.Sdl(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Worked out anew on each call, so a resized window takes effect at once.
engine::UiCanvas DesktopSession::Canvas() const {
  const ImVec2 size = WindowSize();
  return engine::UiCanvas::ForWindow(size.x, size.y);
}

void DesktopSession::Update() {
  audio_.Consume(engine_.GetAudio());
  std::vector<DesktopInterface::Pointer> pointer;
  // The swap leaves the queue empty, so each event is delivered once.
  pointer.swap(pointer_);
  // The ads see the pointer first, and the interface gets only the list they return.
  pointer = ads_.Update(engine_, Canvas(), pointer);
  interface_.Update(engine_.Scenes(), WindowSize(), pointer);
  const ImVec2 size = WindowSize();
  engine_.Context<engine::ImmediateGui>().SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void DesktopSession::Draw() {
  window_.BeginFrame();
  // Later calls on the background list cover earlier ones: interface, then labels, then level
  // marks. The ads use the foreground list, which ImGui draws above its windows.
  interface_.Draw(*ImGui::GetBackgroundDrawList());
  DrawImmediateLabels();
  DrawLevelMarks();
  ads_.Draw(engine_, interface_.Canvas(), *ImGui::GetForegroundDrawList());
  window_.Render([this](int width, int height) {
    world_.Draw(engine_, width, height);
    if (!captureWorld_) return;
    // Read inside the callback, straight after the world is drawn, and kept for WorldScreenshot.
    // Clearing the flag makes one request cost one read.
    worldPixels_ = window_.ReadBackBuffer(worldWidth_, worldHeight_);
    captureWorld_ = false;
  });
}

void DesktopSession::DrawImmediateLabels() {
  const auto* gui = engine_.FindContext<engine::ImmediateGui>();
  if (gui == nullptr) return;
  // The labels are placed in window pixels, not in the interface's reference units.
  const ImVec2 size = WindowSize();
  // A scale of 1 makes the painter's conversion leave the positions as they are.
  const engine::UiCanvas pixels{{0.0f, 0.0f, size.x, size.y}, 1.0f};
  DesktopPainter painter(*ImGui::GetBackgroundDrawList(), pixels, sprites_, fonts_);
  for (const engine::GuiLabel& label : gui->LabelsOf(engine_.GetTime().FrameCount())) {
    painter.Label(label.rect, label.text, label.style);
  }
}

void DesktopSession::DrawLevelMarks() {
  // Only while the level is being played: the pause and outcome screens lie over the world.
  if (!game::GameStateManager::isGameRunning) return;
  const engine::UiCanvas canvas = interface_.Canvas();
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();
  // An object with both components gets both marks; a disabled component gets none.
  engine_.ForEachObject([&](engine::SceneObject& object) {
    if (const auto* map = object.GetComponent<kit::MiniMap>(); map != nullptr && map->IsActiveAndEnabled()) {
      DrawMinimap(object, *map, canvas, draw);
    }
    if (const auto* character = object.GetComponent<kit::Character>();
        character != nullptr && character->IsActiveAndEnabled()) {
      DrawHealthBar(object, *character, canvas.scale, draw);
    }
  });
}

void DesktopSession::DrawMinimap(const engine::SceneObject& object, const kit::MiniMap& map,
                                 const engine::UiCanvas& canvas, ImDrawList& draw) {
  // The warrior stands at the centre (the map's own picture shows it), the others where they stand
  // from it.
  if (!(map.range > 0.0f)) return;
  const engine::UiRect rect = engine::RectLayout::RectOf(object, canvas.rect);
  const ImVec2 centre{(rect.x + rect.width * 0.5f) * canvas.scale, (rect.y + rect.height * 0.5f) * canvas.scale};
  // The 0.88 keeps dots at the limit inside the map: for a 200-point square at scale 1 the radius
  // is 88, and a dot there of radius about 7.7 ends near 95.7 of 100.
  const float radius = std::min(rect.width, rect.height) * 0.5f * canvas.scale * 0.88f;
  map.Collect(blips_);
  for (const kit::MiniMapBlip& blip : blips_) {
    // Blips out of range stay at the border. With range 20, one 10 to the right and 40 behind
    // gives x 0.5 and y -1, which lands below the centre because screen y grows downwards.
    const float x = std::clamp(blip.right / map.range, -1.0f, 1.0f);
    const float y = std::clamp(blip.ahead / map.range, -1.0f, 1.0f);
    const ImVec2 at{centre.x + x * radius, centre.y - y * radius};
    draw.AddCircleFilled(at, radius * 0.07f + 1.5f, BlipColour(blip.kind));
    draw.AddCircle(at, radius * 0.07f + 1.5f, IM_COL32(20, 20, 28, 220), 0, 1.5f);
  }
}

void DesktopSession::DrawHealthBar(const engine::SceneObject& object, const kit::Character& character, float scale,
                                   ImDrawList& draw) {
  // Over a wounded character still standing, small with distance as the world is.
  const float most = character.MaxHealth();
  // A maximum that is zero or NaN is refused here, before it is used as a divisor.
  if (!character.IsAlive() || !(most > 0.0f) || character.health >= most) return;
  const engine::Vector3 at = object.transform.position;
  float x = 0.0f;
  float y = 0.0f;
  float below = 0.0f;
  // Projects two heights half a unit apart; their distance on the screen tells how large the
  // character appears. If either point cannot be projected there is no bar.
  if (!world_.ToScreen(at.x, at.y + 2.3f, at.z, x, y) || !world_.ToScreen(at.x, at.y + 1.8f, at.z, x, below)) return;
  // At scale 1, points 40 apart give a bar 10 high and 80 wide; 4 apart would give 1 and is raised
  // to 3, and 100 apart would give 25 and is cut to 12.
  const float height = std::clamp((below - y) * 0.25f, 3.0f * scale, 12.0f * scale);
  const float width = height * 8.0f;
  const float left = x - width * 0.5f;
  const float filled = width * std::clamp(character.health / most, 0.0f, 1.0f);
  const bool friendly = character.side != kit::CharacterSide::Enemies;
  // The dark backing goes first and is one point larger on each side, so it frames the bar and
  // shows through where health is lost.
  draw.AddRectFilled({left - 1.0f, y - 1.0f}, {left + width + 1.0f, y + height + 1.0f}, IM_COL32(15, 15, 20, 200));
  draw.AddRectFilled({left, y}, {left + filled, y + height},
                     friendly ? IM_COL32(86, 190, 92, 255) : IM_COL32(214, 58, 46, 255));
}

// Objective leaves the switch to share the last return, which also covers a value outside the
// enum.
ImU32 DesktopSession::BlipColour(kit::MiniMapKind kind) {
  switch (kind) {
    case kit::MiniMapKind::Enemy:
      return IM_COL32(214, 58, 46, 255);
    case kit::MiniMapKind::Companion:
      return IM_COL32(86, 190, 92, 255);
    case kit::MiniMapKind::Horse:
      return IM_COL32(196, 150, 96, 255);
    case kit::MiniMapKind::Objective:
      break;
  }
  return IM_COL32(246, 194, 78, 255);
}

void DesktopSession::Present() { window_.Present(); }

namespace {

std::string WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb) {
  // Caught here so that an empty window gets a message of its own and not the one about mismatched
  // pixels.
  if (width <= 0 || height <= 0) return "the window has no pixels to show (minimised?)";
  return DesktopPng::Write(file, width, height, rgb);
}

}  // namespace

// Reads the back buffer as it is now, so it belongs after Draw and before Present, since a swap
// may leave that buffer undefined.
std::string DesktopSession::Screenshot(const std::filesystem::path& file) const {
  int width = 0;
  int height = 0;
  const std::vector<std::uint8_t> pixels = window_.ReadBackBuffer(width, height);
  return WritePng(file, width, height, pixels);
}

// Writes the pixels Draw last captured, so a capture has to be requested and a frame drawn first;
// interface and labels drawn later are not read again here.
std::string DesktopSession::WorldScreenshot(const std::filesystem::path& file) const {
  return WritePng(file, worldWidth_, worldHeight_, worldPixels_);
}

// Takes reference units and queues window points: at scale 1.5, (100, 40) becomes (150, 60).
// Nothing happens until the next Update, which gets press and release together. The keyboard is
// not told, so such a click does not hold attack.
void DesktopSession::Click(engine::UiPoint at) {
  const engine::UiCanvas canvas = Canvas();
  const ImVec2 point{at.x * canvas.scale, at.y * canvas.scale};
  pointer_.push_back({DesktopInterface::Pointer::Kind::Down, point});
  pointer_.push_back({DesktopInterface::Pointer::Kind::Up, point});
}

}  // namespace app
