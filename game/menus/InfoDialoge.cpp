/*
 * Shows a message panel and, on confirmation, hides it together with panels remembered from
 * earlier calls. The overloads that take panels go through the plain one to show the text, then
 * store what they were given. Confirming empties that store, hides the panels and finally lets a
 * live start-up component go on loading.
 */
#include "game/menus/InfoDialoge.h"

#include <utility>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/profile/Splash.h"

namespace game {

namespace {

void Hide(const engine::ObjectHandle& panel) {
  if (engine::SceneObject* object = panel.Get()) object->SetActive(false);
}

}  // namespace

const engine::ClassInfo& InfoDialoge::StaticClass() {
  // ShowInformation is overloaded, so the cast picks the form with just a message; without it the
  // builder could not deduce which function is meant.
  static const engine::ClassInfo info =
      engine::ClassBuilder<InfoDialoge, engine::Component>("InfoDialoge")
          .Field("infoText", &InfoDialoge::infoText)
          .Field("infoDialogeMenu", &InfoDialoge::infoDialogeMenu)
          .Operation("ShowInformation",
                     static_cast<void (InfoDialoge::*)(std::string)>(&InfoDialoge::ShowInformation))
          .Operation("HideDialoges", &InfoDialoge::HideDialoges);
  return info;
}

void InfoDialoge::ShowInformation(std::string msg) {
  if (infoText != nullptr) infoText->text = std::move(msg);
  if (infoDialogeMenu != nullptr) infoDialogeMenu->SetActive(true);
}

void InfoDialoge::ShowInformation(std::string msg, engine::SceneObject* extraObj) {
  ShowInformation(std::move(msg));
  // The list of further panels is not touched here, so a call of each form before the confirmation
  // leaves both sets to be hidden.
  extraDialogeToHide = extraObj;
}

void InfoDialoge::ShowInformation(std::string msg, const std::vector<engine::SceneObject*>& extraObjs) {
  ShowInformation(std::move(msg));
  extraDialogesToHide.assign(extraObjs.begin(), extraObjs.end());
}

void InfoDialoge::HideDialoges() {
  if (infoDialogeMenu != nullptr) infoDialogeMenu->SetActive(false);
  // Hiding a panel runs its components' callbacks, which may show the dialog again with new panels:
  // take the remembered ones first, so those calls are kept for the next confirmation.
  const engine::ObjectHandle single = std::exchange(extraDialogeToHide, {});
  const std::vector<engine::ObjectHandle> list = std::exchange(extraDialogesToHide, {});
  Hide(single);
  for (const engine::ObjectHandle& panel : list) Hide(panel);
  // Comes last, so the dialog and its panels are already hidden when loading goes on; in a scene
  // without a live Splash the confirmation ends here.
  if (Splash* splash = GetEngine().FindLive<Splash>()) splash->ContinueLoading();
}

}  // namespace game
