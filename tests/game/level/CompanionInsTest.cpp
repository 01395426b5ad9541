/*
 * Tests a spawn point that creates one companion, picked from its list of templates, at its own
 * position and then hides itself. The suite writes a small content folder once, each test loads a
 * library from it, and the templates found there feed the spawn point.
 */
#include <fstream>
#include <set>

#include "engine/reflect/ClassRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplateObject.h"
#include "game/GameClasses.h"
#include "game/GameFixture.h"
#include "game/level/CompanionIns.h"

namespace game::testing {
namespace {

// A content folder with one companion template, written for the test and removed after it.
class CompanionInsTest : public GameFixture {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time from sharing a folder.
    folder = std::filesystem::temp_directory_path() / ("companion-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "templates");
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "build.json") << R"({ "scenes": ["Empty"] })";
    std::ofstream(folder / "scenes" / "Empty.json") << R"({ "objects": [] })";
    std::ofstream(folder / "templates" / "Spearman.json")
        << R"({ "name": "Spearman", "object": { "name": "Spearman", "tag": "Companion" } })";
    // The root object is named Companion, not Archer like the template, so the tests look it up by
    // that name.
    std::ofstream(folder / "templates" / "Archer.json")
        << R"({ "name": "Archer", "object": { "name": "Companion", "tag": "Companion", "children": [ { "name": "Bow" } ] } })";
    // The registry must be filled before the first fixture is built, because the fixture's library
    // member loads the folder with it.
    engine::RegisterEngineClasses(registry);
    RegisterGameClasses(registry);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  static inline std::filesystem::path folder;
  static inline engine::ClassRegistry registry;
  const engine::ContentLibrary library = engine::ContentLibrary::Load(folder, registry);
};

TEST_F(CompanionInsTest, ASingleTemplateAlwaysGivesThatCompanionAndTheSpawnPointHides) {
  engine::SceneObject& spawn = ActiveScene().CreateRoot("CompanionSpawn");
  spawn.transform.position = {12.0f, 0.0f, -3.0f};
  auto& companionIns = spawn.AddComponent<CompanionIns>();
  companionIns.companions = {library.FindTemplate("Archer")};

  companionIns.InstantiateCompanion();
  engine::SceneObject* companion = ActiveScene().Find("Companion");
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->transform.position, spawn.transform.position);
  EXPECT_NE(companion->FindChild("Bow"), nullptr);
  EXPECT_FALSE(spawn.ActiveSelf());
}

TEST_F(CompanionInsTest, EachCompanionOfTheListAppearsAndNothingElse) {
  std::set<std::string> seen;
  // With an even pick between two templates, the chance that 40 spawns miss one of them is 2 /
  // 2^40, so a failure here is not bad luck.
  for (int spawn = 0; spawn < 40; ++spawn) {
    engine::SceneObject& point = ActiveScene().CreateRoot("CompanionSpawn");
    auto& companionIns = point.AddComponent<CompanionIns>();
    companionIns.companions = {library.FindTemplate("Archer"), library.FindTemplate("Spearman")};
    companionIns.InstantiateCompanion();
    // The companion is created after its spawn point, so it is the last root.
    seen.insert(ActiveScene().Roots().back()->Name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Companion", "Spearman"}));
}

TEST_F(CompanionInsTest, AnEmptyListCreatesNothingButStillHides) {
  engine::SceneObject& spawn = ActiveScene().CreateRoot("CompanionSpawn");
  spawn.AddComponent<CompanionIns>().InstantiateCompanion();
  // The one root is the spawn point itself.
  EXPECT_EQ(ActiveScene().Roots().size(), 1u);
  EXPECT_FALSE(spawn.ActiveSelf());

  std::vector<std::string> problems;
  spawn.GetComponent<CompanionIns>()->CheckContent(problems);
  EXPECT_EQ(problems.size(), 1u) << "content validation refuses the empty list";
}

}  // namespace
}  // namespace game::testing
