#pragma once
// The information dialog: one message with an OK button that can take other panels down with it.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// Shows a message on `infoDialogeMenu`; its OK button (bound to HideDialoges) hides the panel and
/// the extra panels handed to the latest calls. Extra panels are held by handle: one destroyed
/// before the confirmation is skipped.
class InfoDialoge : public engine::Component {
  ENGINE_CLASS(InfoDialoge)

  engine::Text* infoText = nullptr;                       // the message
  engine::SceneObject* infoDialogeMenu = nullptr;         // the dialog panel
  engine::ObjectHandle extraDialogeToHide;                // one extra panel to hide on confirmation
  std::vector<engine::ObjectHandle> extraDialogesToHide;  // further panels, hidden in list order

  /// Shows `msg` on the dialog; extra panels remembered from earlier calls stay remembered.
  void ShowInformation(std::string msg);
  /// Shows `msg` and remembers `extraObj` as the one extra panel, replacing the earlier one.
  void ShowInformation(std::string msg, engine::SceneObject* extraObj);
  /// Shows `msg` and remembers `extraObjs` as the list of further panels, replacing the earlier
  /// list. The dialog keeps its own list: the caller's is neither held nor emptied.
  void ShowInformation(std::string msg, const std::vector<engine::SceneObject*>& extraObjs);
  /// The list form for a braced list, so that `{panel}` is a list of one, not the one-panel form.
  void ShowInformation(std::string msg, std::initializer_list<engine::SceneObject*> extraObjs) {
    ShowInformation(std::move(msg), std::vector<engine::SceneObject*>(extraObjs));
  }
  /// The OK button: hides the dialog and every remembered panel, forgets them, and lets a start-up
  /// component of the running scene continue loading.
  void HideDialoges();
};

}  // namespace game
