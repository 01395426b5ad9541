/*
 * Checks that the level catalogue's content check reports a horse template whose root has no horse
 * controller, using two templates written to a temporary folder and loaded through the real
 * content library.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/reflect/ClassRegistry.h"
#include "game/GameClasses.h"
#include "game/level/GameData.h"

namespace game {
namespace {

// The horses of a horse level must be rideable: a template without a horse controller is a fault.
TEST(GameDataTest, EveryHorseTemplateCarriesAHorseController) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gamedata-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "templates");
  std::filesystem::create_directories(folder / "scenes");
  std::ofstream(folder / "build.json") << R"({ "scenes": ["Empty"] })";
  std::ofstream(folder / "scenes" / "Empty.json") << R"({ "objects": [] })";
  std::ofstream(folder / "templates" / "Pony.json") << R"({ "name": "Pony", "object": { "name": "Pony" } })";
  std::ofstream(folder / "templates" / "Horse.json")
      << R"({ "name": "Horse", "object": { "name": "Horse", "components": [ { "class": "CharacterMotor" },
            { "class": "HorseController" } ] } })";
  engine::ClassRegistry registry;
  engine::RegisterEngineClasses(registry);
  RegisterGameClasses(registry);
  std::vector<std::string> problems;
  {
    // The inner block ends the library's life before the folder is removed; problems is declared
    // outside so that it outlives the block.
    const engine::ContentLibrary library = engine::ContentLibrary::Load(folder, registry);
    GameData catalogue;
    catalogue.horseTemplates = {library.FindTemplate("Pony"), library.FindTemplate("Horse")};
    catalogue.CheckContent(problems);
  }
  std::filesystem::remove_all(folder);
  // The catalogue's other fields are left empty and may be reported too, so only the lines about
  // horseTemplates are kept.
  std::vector<std::string> horses;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(horses),
               [](const std::string& p) { return p.starts_with("/fields/horseTemplates"); });
  ASSERT_EQ(horses.size(), 1u);
  // The 0 is Pony's place in the list; Horse, at 1, carries the controller and adds no line.
  EXPECT_EQ(horses[0], "/fields/horseTemplates/0: template Pony has no HorseController on its root");
}

}  // namespace
}  // namespace game
