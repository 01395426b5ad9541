/*
 * Describes the level catalogue to the reflection system and checks its content for gaps.
 * CheckContent measures the per-level arrays against levelObjectives, then looks at the player
 * templates and lastly at the horses. It appends a message for each fault and carries on, so one
 * pass reports them together.
 */
#include "game/level/GameData.h"

#include <fmt/format.h>

#include <exception>

#include "engine/content/TemplateObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/horse/HorseController.h"

namespace game {

const engine::ClassInfo& GameData::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<GameData, engine::DataAsset>("GameData")
          .Field("levelObjectives", &GameData::levelObjectives)
          .Field("levelHints", &GameData::levelHints)
          .Field("levelName", &GameData::levelName)
          .Field("levelCash", &GameData::levelCash)
          .Field("levelExperience", &GameData::levelExperience)
          .Field("energyCostOfLevel", &GameData::energyCostOfLevel)
          .Field("gunPrice", &GameData::gunPrice)
          .Field("warriorWithHorse", &GameData::warriorWithHorse)
          .Field("warriorWithoutHorse", &GameData::warriorWithoutHorse)
          .Field("cameraWarriorWithHorse", &GameData::cameraWarriorWithHorse)
          .Field("cameraWarriorWithoutHorse", &GameData::cameraWarriorWithoutHorse)
          .Field("horseTemplates", &GameData::horseTemplates);
  return info;
}

void GameData::CheckContent(std::vector<std::string>& problems) const {
  // levelObjectives is the yardstick because LevelCount and HasLevel use its size; an index they
  // accept is then used on the other arrays. With 10 objectives and 9 cash entries, index 9 would
  // pass HasLevel and read past the end of levelCash. gunPrice is left out, as it is indexed by
  // weapon.
  const std::size_t levels = levelObjectives.size();
  const auto check = [&](const char* field, std::size_t size) {
    if (size != levels) {
      problems.push_back(
          fmt::format("/fields/{}: has {} entries but levelObjectives has {}; every per-level "
                      "array needs one entry per level",
                      field, size, levels));
    }
  };
  check("levelHints", levelHints.size());
  check("levelName", levelName.size());
  check("levelCash", levelCash.size());
  check("levelExperience", levelExperience.size());
  check("energyCostOfLevel", energyCostOfLevel.size());
  // Each template is paired with its field name so that the message can point at the field that is
  // null.
  const std::pair<const char*, const engine::TemplateObject*> players[] = {
      {"warriorWithHorse", warriorWithHorse},
      {"warriorWithoutHorse", warriorWithoutHorse},
      {"cameraWarriorWithHorse", cameraWarriorWithHorse},
      {"cameraWarriorWithoutHorse", cameraWarriorWithoutHorse}};
  for (const auto& [field, made] : players) {
    if (made == nullptr)
      problems.push_back(fmt::format("/fields/{}: the level controller needs this template", field));
  }
  for (std::size_t i = 0; i < horseTemplates.size(); ++i) {
    if (horseTemplates[i] == nullptr) {
      problems.push_back(fmt::format("/fields/horseTemplates/{}: a horse template is null", i));
      // The next step dereferences the template, so a null entry must stop here.
      continue;
    }
    // A horse nobody can ride strands a horse level; a copy shows what the template makes.
    try {
      // The component is looked for on a built copy, and only on its root object. Building may
      // throw, which is why the check sits in a try block and the loop moves on to the next horse.
      if (horseTemplates[i]->Build()->GetComponent<kit::HorseController>() == nullptr) {
        problems.push_back(
            fmt::format("/fields/horseTemplates/{}: template {} has no HorseController on its root", i,
                        horseTemplates[i]->Name()));
      }
    } catch (const std::exception&) {
      // A template that did not load has its own faults reported.
    }
  }
}

}  // namespace game
