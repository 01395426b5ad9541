#pragma once
// Pieces of the menu screens that several tests build the way the scenes have them.

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/menus/InfoDialoge.h"

namespace game::testing {

/// The information dialog: the component on its own hidden panel, with the message below it.
inline InfoDialoge& AddDialog(engine::Scene& scene) {
  engine::SceneObject& panel = scene.CreateRoot("Dialog");
  panel.SetActive(false);
  auto& dialog = panel.AddComponent<InfoDialoge>();
  dialog.infoText = &panel.CreateChild("Message").AddComponent<engine::Text>();
  dialog.infoDialogeMenu = &panel;
  return dialog;
}

}  // namespace game::testing
