/*
 * Spawns a random companion from a list and then retires the spawn point. CheckContent reports
 * lists that cannot spawn properly, while InstantiateCompanion still copes with them at run time.
 */
#include "game/level/CompanionIns.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/content/TemplateObject.h"

namespace game {

const engine::ClassInfo& CompanionIns::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<CompanionIns, engine::Component>("CompanionIns")
          .Field("companions", &CompanionIns::companions)
          .Operation("InstantiateCompanion", &CompanionIns::InstantiateCompanion);
  return info;
}

void CompanionIns::InstantiateCompanion() {
  engine::Engine& engine = GetEngine();
  // Content validation refuses an empty list; a spawn point built in code may still have one.
  if (!companions.empty()) {
    // The lookup relies on Range leaving out its upper bound: for three companions, Range(0, 3)
    // has to give 0, 1 or 2.
    const auto index =
        static_cast<std::size_t>(engine.GetRandom().Range(0, static_cast<std::int32_t>(companions.size())));
    if (const engine::TemplateObject* chosen = companions[index]) {
      chosen->Instantiate(engine, Object().transform.position, Object().transform.rotation);
    }
  }
  // Runs even when the list was empty or the chosen entry null.
  Object().SetActive(false);
}

void CompanionIns::CheckContent(std::vector<std::string>& problems) const {
  if (companions.empty())
    problems.push_back("/fields/companions: a companion spawn point needs at least one companion");
  // Reports each null entry by its index instead of stopping at the first.
  for (std::size_t i = 0; i < companions.size(); ++i) {
    if (companions[i] == nullptr) problems.push_back("/fields/companions/" + std::to_string(i) + ": is null");
  }
}

}  // namespace game
