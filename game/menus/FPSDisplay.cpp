/*
 * Keeps a running average of the unscaled frame time in one float and draws it as text over the
 * top of the screen. The update callback moves the average and the draw callback just reads it, so
 * several draw passes in one frame leave the figure unchanged. The two free functions hold the
 * arithmetic and the formatting and touch no component state.
 */
#include "game/menus/FPSDisplay.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/ImmediateGui.h"

namespace game {

const engine::ClassInfo& FPSDisplay::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<FPSDisplay, engine::Component>("FPSDisplay")
          .Field("deltaTime", &FPSDisplay::deltaTime);
  return info;
}

float SmoothFrameTime(float smoothed, float frameSeconds) {
  // Starting from 0, steady 20 ms frames give 2 ms, then 3.8 ms, so the reading takes some dozens
  // of frames to settle.
  return smoothed + (frameSeconds - smoothed) * 0.1f;
}

void WriteFrameTimeText(float smoothedSeconds, std::string& out) {
  const float fps = smoothedSeconds > 0.0f ? 1.0f / smoothedSeconds : 0.0f;
  out.clear();
  fmt::format_to(std::back_inserter(out), "{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, fps);
}

void FPSDisplay::OnUpdate() { deltaTime = SmoothFrameTime(deltaTime, GetEngine().GetTime().UnscaledDeltaTime()); }

void FPSDisplay::OnDraw() {
  engine::Engine& engine = GetEngine();
  auto& gui = engine.Context<engine::ImmediateGui>();
  const int width = gui.ScreenWidth();
  const int height = gui.ScreenHeight();
  engine::GuiLabel& label = gui.Label(engine.GetTime().FrameCount());
  // The integer product comes before the division, since 2 / 100 alone would be 0: a height of
  // 1080 gives 21 here and a text size of 43 below.
  label.rect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height * 2 / 100)};
  label.style.size = static_cast<float>(height * 4 / 100);
  label.style.colour = {0, 0, 128, 255};
  label.style.align = engine::TextStyle::Align::Centre;
  label.style.verticalAlign = engine::TextStyle::VerticalAlign::Top;
  WriteFrameTimeText(deltaTime, label.text);
}

}  // namespace game
