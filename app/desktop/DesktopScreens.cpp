/*
 * Sorts the live object trees into the list of screens to show. Collect goes through the roots of
 * both scenes, CollectRoot turns each root into screens, and the predicates decide by active state
 * and shown widgets what counts. Nothing is kept between calls, and the parts point straight at
 * scene objects, so a list is good only while those objects live.
 */
#include "app/desktop/DesktopScreens.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

void CollectRoot(engine::SceneObject& root, std::vector<DesktopScreens::Screen>& screens) {
  if (!root.ActiveInHierarchy()) return;
  if (!DesktopScreens::IsCanvas(root)) {
    if (DesktopScreens::HoldsWidgets(root)) screens.push_back({root.Name(), root.Path(), {{&root, false}}});
    return;
  }
  // The Canvas's loose widgets take the place of the first of them among the panels.
  std::size_t loose = screens.size();
  bool anyLoose = false;
  // Remembers an index and not a reference, because a later push_back may move the screens in
  // memory.
  const auto addLoose = [&](engine::SceneObject& object, bool alone) {
    if (!anyLoose) {
      loose = screens.size();
      screens.push_back({root.Name(), root.Path(), {}});
      anyLoose = true;
    }
    screens[loose].parts.push_back({&object, alone});
  };
  // The Canvas goes in alone, since its children are sorted one by one below and would otherwise
  // be drawn twice.
  if (DesktopScreens::CarriesWidgets(root)) addLoose(root, true);
  for (const auto& child : root.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    // Tested before HoldsWidgets, which is also true for such a child and would make it a panel.
    if (DesktopScreens::CarriesWidgets(*child)) {
      addLoose(*child, false);
    } else if (DesktopScreens::HoldsWidgets(*child)) {
      screens.push_back({child->Name(), child->Path(), {{child.get(), false}}});
    }
  }
}

}  // namespace

std::vector<DesktopScreens::Screen> DesktopScreens::Collect(const engine::SceneManager& scenes) {
  std::vector<Screen> screens;
  for (const engine::Scene* scene : {&scenes.Active(), &scenes.Persistent()}) {
    for (const auto& root : scene->Roots()) CollectRoot(*root, screens);
  }
  // Paths repeat when two roots share a name (a Canvas in each scene); windows must not merge.
  std::vector<std::string> paths;
  // Compared through a copy because the loop changes the ids. Three equal paths P become P, P#2
  // and P#3; compared by changed ids, the third would find only one match and become a second P#2.
  for (const Screen& screen : screens) paths.push_back(screen.id);
  for (std::size_t i = 1; i < screens.size(); ++i) {
    int copies = 1;
    for (std::size_t j = 0; j < i; ++j) {
      if (paths[j] == paths[i]) ++copies;
    }
    if (copies > 1) {
      screens[i].id += '#';
      screens[i].id += std::to_string(copies);
    }
  }
  return screens;
}

// An Image also has to be visible; the other kinds only need to be active and enabled.
bool DesktopScreens::IsShownWidget(const engine::Component& component) {
  if (!component.IsActiveAndEnabled()) return false;
  if (const auto* image = dynamic_cast<const engine::Image*>(&component)) return image->visible;
  return dynamic_cast<const engine::Text*>(&component) != nullptr ||
         dynamic_cast<const engine::Button*>(&component) != nullptr ||
         dynamic_cast<const engine::Toggle*>(&component) != nullptr ||
         dynamic_cast<const engine::Slider*>(&component) != nullptr ||
         dynamic_cast<const engine::TextInput*>(&component) != nullptr;
}

bool DesktopScreens::CarriesWidgets(const engine::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const auto& component : object.Components()) {
    if (IsShownWidget(*component)) return true;
  }
  return false;
}

bool DesktopScreens::HoldsWidgets(const engine::SceneObject& object) {
  // An inactive object's whole subtree is inactive: nothing below it can show.
  if (!object.ActiveInHierarchy()) return false;
  if (CarriesWidgets(object)) return true;
  for (const auto& child : object.Children()) {
    if (HoldsWidgets(*child)) return true;
  }
  return false;
}

bool DesktopScreens::IsCanvas(const engine::SceneObject& root) {
  return root.Parent() == nullptr && root.Name() == "Canvas";
}

// Searches depth first, so a text deep under the first child wins over one directly on the second.
// Inactive subtrees are skipped, and the result still belongs to its object.
const engine::Text* DesktopScreens::LabelOf(const engine::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  for (const auto& component : object.Components()) {
    const auto* text = dynamic_cast<const engine::Text*>(component.get());
    if (text != nullptr && IsShownWidget(*text)) return text;
  }
  for (const auto& child : object.Children()) {
    if (const engine::Text* text = LabelOf(*child)) return text;
  }
  return nullptr;
}

}  // namespace app
