/*
 * Finds buttons by the operations their clicks are bound to, and taps them through their widget
 * kind. Each lookup calls Refresh first, which gathers the buttons again only when the active
 * scene's first root has changed. buttons_ and owners_ run in parallel: the raw pointer at an
 * index may be used only while the handle at that index still gives an object.
 */
#include "app/playtest/InterfaceButtons.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

bool IsClass(const engine::ClassInfo& cls, std::string_view name) {
  for (const engine::ClassInfo* c = &cls; c != nullptr; c = c->Base()) {
    if (c->Name() == name) return true;
  }
  return false;
}

}  // namespace

bool ButtonDoes(const engine::Button& button, const ButtonAction& action) {
  for (const engine::BoundEvent::Binding& binding : button.onClick.Bindings()) {
    // Must come before the target is used below, since a binding can outlive the component it
    // calls.
    if (binding.alive.expired() || binding.target == nullptr || binding.operation == nullptr) continue;
    if (binding.operation->name != action.operation || !IsClass(binding.target->GetClass(), action.className))
      continue;
    if (!action.argument || (binding.argument && *binding.argument == *action.argument)) return true;
  }
  return false;
}

void InterfaceButtons::Refresh() {
  engine::Scene& scene = engine_.Scenes().Active();
  engine::SceneObject* root = scene.Roots().empty() ? nullptr : scene.Roots().front().get();
  // A scene without roots never matches, so it is gathered again on each call.
  if (root != nullptr && sceneRoot_.Get() == root) return;
  sceneRoot_ = root;
  buttons_.clear();
  owners_.clear();
  engine_.ForEachObject([this](engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* button = dynamic_cast<engine::Button*>(component.get())) {
        buttons_.push_back(button);
        owners_.emplace_back(&object);
      }
    }
  });
}

std::vector<engine::Button*> InterfaceButtons::All(const ButtonAction& action) {
  Refresh();
  std::vector<engine::Button*> found;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // The owner is checked first because ButtonDoes reads through the raw pointer.
    if (owners_[i].Get() != nullptr && ButtonDoes(*buttons_[i], action)) found.push_back(buttons_[i]);
  }
  return found;
}

engine::Button* InterfaceButtons::Reachable(const ButtonAction& action) {
  for (engine::Button* button : All(action)) {
    const engine::WidgetKind* kind = engine::WidgetKind::Of(*button);
    if (kind != nullptr && kind->ReachOf(*button) == engine::Reach::Reachable) return button;
  }
  return nullptr;
}

bool InterfaceButtons::TapWhere(const std::function<bool(const engine::Button&)>& wanted) {
  Refresh();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    engine::Button* button = buttons_[i];
    // `wanted` is asked before reach is tested, so it also sees buttons the player cannot tap.
    if (owners_[i].Get() == nullptr || !wanted(*button)) continue;
    const engine::WidgetKind* kind = engine::WidgetKind::Of(*button);
    if (kind == nullptr || kind->ReachOf(*button) != engine::Reach::Reachable) continue;
    kind->tap(*button);
    // Stops at the first tap, so one call never taps two buttons.
    return true;
  }
  return false;
}

bool InterfaceButtons::Tap(const ButtonAction& action) {
  engine::Button* button = Reachable(action);
  if (button == nullptr) return false;
  // Needs no null check: Reachable returns only buttons that have a widget kind.
  engine::WidgetKind::Of(*button)->tap(*button);
  return true;
}

}  // namespace app
