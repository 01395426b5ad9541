/*
 * Draws a top-down map of the active and the persistent scene on ImGui's background draw list.
 * Each Draw walks the object trees into a fresh list of dots, takes the centre of the map from
 * that list, then puts the grid and the dots on screen through one world-to-screen mapping. The
 * dots point straight at scene objects and last only for the call. Between frames just the zoom
 * factor is kept: Zoom changes it and the next Draw uses it.
 */
#include "app/desktop/DesktopWorldView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

constexpr float kGridUnits = 10.0f;
// Pixels per world unit: a grid cell of 10 units is 5 pixels wide at the smallest scale and 640 at
// the largest.
constexpr float kMinimumScale = 0.5f;
constexpr float kMaximumScale = 64.0f;
constexpr float kMaximumGridLines = 1000.0f;

struct Dot {
  float x;
  float z;
  const engine::SceneObject* object;
};

struct Look {
  ImU32 colour;
  float radius;
  bool moves;  // the dot shows which way it faces
};

Look LookOf(const engine::SceneObject& object) {
  const std::string_view tag = object.Tag();
  if (tag == "Player") return {IM_COL32(90, 220, 120, 255), 7.0f, true};
  if (tag == "Enemy") return {IM_COL32(235, 85, 70, 255), 5.0f, true};
  if (tag == "Companion") return {IM_COL32(90, 160, 245, 255), 5.0f, true};
  if (tag == "Horse") return {IM_COL32(215, 165, 90, 255), 5.0f, true};
  return {IM_COL32(130, 130, 145, 110), 3.0f, false};
}

// Interface objects are laid out on the screen, not placed in the world.
bool IsInterface(const engine::SceneObject& object) {
  // Only a root is recognised by this name; an object called Canvas further down needs a layout or
  // a widget to count.
  if (object.Parent() == nullptr && object.Name() == "Canvas") return true;
  if (object.GetComponent<engine::RectLayout>() != nullptr) return true;
  return std::any_of(object.Components().begin(), object.Components().end(),
                     [](const auto& component) { return engine::WidgetKind::Of(*component) != nullptr; });
}

void CollectDots(const engine::SceneObject& object, std::vector<Dot>& dots) {
  // Inactive means inactive below too.
  if (!object.ActiveInHierarchy() || IsInterface(object)) return;
  const engine::Vector3 position = object.transform.position;
  // A NaN or infinite coordinate would spread into the centre and from there into every dot and
  // grid line. Such an object gets no dot, but its children are still visited.
  if (std::isfinite(position.x) && std::isfinite(position.z))
    dots.push_back({position.x, position.z, &object});
  for (const auto& child : object.Children()) CollectDots(*child, dots);
}

}  // namespace

void DesktopWorldView::Zoom(float steps) {
  // Steps multiply rather than add, so zooming in and out by the same amount cancels: 8 becomes
  // 11.52 after two steps in and 8 again after two out, unless a limit was hit on the way.
  pixelsPerUnit_ = std::clamp(pixelsPerUnit_ * std::pow(1.2f, steps), kMinimumScale, kMaximumScale);
}

void DesktopWorldView::Draw(const engine::SceneManager& scenes) {
  std::vector<Dot> dots;
  for (const engine::Scene* scene : {&scenes.Active(), &scenes.Persistent()}) {
    for (const auto& root : scene->Roots()) CollectDots(*root, dots);
  }

  // The camera: the player, else the middle of what there is to see.
  float centreX = 0.0f;
  float centreZ = 0.0f;
  // The active scene was collected first, so its player wins over one in the persistent scene.
  const auto player =
      std::find_if(dots.begin(), dots.end(), [](const Dot& d) { return d.object->CompareTag("Player"); });
  if (player != dots.end()) {
    centreX = player->x;
    centreZ = player->z;
  } else if (!dots.empty()) {
    // Halfway between the extremes, not the average: dots at x 0, 1 and 10 give 5.
    const auto [minX, maxX] =
        std::minmax_element(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.x < b.x; });
    const auto [minZ, maxZ] =
        std::minmax_element(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.z < b.z; });
    centreX = (minX->x + maxX->x) * 0.5f;
    centreZ = (minZ->z + maxZ->z) * 0.5f;
  }

  const ImGuiViewport& view = *ImGui::GetMainViewport();
  const ImVec2 middle{view.Pos.x + view.Size.x * 0.5f, view.Pos.y + view.Size.y * 0.5f};
  const float scale = pixelsPerUnit_;
  // x to the right, z (forward) up the screen.
  const auto toScreen = [&](float x, float z) {
    // Screen y grows downwards, hence the minus: at scale 8, a point 10 units ahead of the centre
    // lands 80 pixels above the middle.
    return ImVec2{middle.x + (x - centreX) * scale, middle.y - (z - centreZ) * scale};
  };
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();

  const ImU32 gridColour = IM_COL32(255, 255, 255, 18);
  const float left = centreX - view.Size.x * 0.5f / scale;
  const float right = centreX + view.Size.x * 0.5f / scale;
  const float bottom = centreZ - view.Size.y * 0.5f / scale;
  const float top = centreZ + view.Size.y * 0.5f / scale;
  // Counted, not stepped: far from the origin a float plus one grid step can equal itself.
  const auto lines = [](float from, float to, auto&& drawLine) {
    // From -83 to 77 the first line is at -80 and the count is floor(15.7) + 1 = 16, ending at 70.
    // Where no grid multiple fits, as from 1 to 9, the count comes out as 0.
    const float first = std::ceil(from / kGridUnits) * kGridUnits;
    const float count = std::floor((to - first) / kGridUnits) + 1.0f;
    for (int i = 0; i < std::min(count, kMaximumGridLines); ++i)
      drawLine(first + static_cast<float>(i) * kGridUnits);
  };
  lines(left, right, [&](float x) { draw.AddLine(toScreen(x, top), toScreen(x, bottom), gridColour); });
  lines(bottom, top, [&](float z) { draw.AddLine(toScreen(left, z), toScreen(right, z), gridColour); });

  for (const Dot& dot : dots) {
    const ImVec2 at = toScreen(dot.x, dot.z);
    // The margin keeps a dot whose centre is just off screen while its circle or facing line still
    // reaches in; the player's line is the longest, at about 15 pixels.
    if (at.x < view.Pos.x - 50.0f || at.x > view.Pos.x + view.Size.x + 50.0f || at.y < view.Pos.y - 50.0f ||
        at.y > view.Pos.y + view.Size.y + 50.0f)
      continue;
    const Look look = LookOf(*dot.object);
    draw.AddCircleFilled(at, look.radius, look.colour);
    if (!look.moves) continue;
    const engine::Vector3 forward = dot.object->transform.Forward();
    draw.AddLine(at, {at.x + forward.x * look.radius * 2.2f, at.y - forward.z * look.radius * 2.2f},
                 look.colour, 2.0f);
  }
}

}  // namespace app
