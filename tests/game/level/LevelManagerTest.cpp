/*
 * Checks the content check of a level descriptor, which reports what a level's scene objects and
 * fields lack for its objective. Each case describes one level root by its differences from a
 * valid fight with one marked enemy. The fixture builds that root in the active scene, runs the
 * check on it and hands back the problem texts. The test then compares them in order with the
 * expected field pointer and a piece of the message.
 */
#include <gmock/gmock.h>

#include "engine/physics/TriggerVolume.h"
#include "game/GameFixture.h"
#include "game/controls/MiniMapActivator.h"
#include "game/level/CompanionIns.h"
#include "game/level/DoorOpen.h"
#include "game/level/LevelManager.h"
#include "kit/character/Character.h"

namespace game::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// One level root as a level file builds it, varied by what a case leaves out or adds.
struct LevelCase {
  // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
  // characters GoogleTest accepts there.
  const char* name;
  // The defaults describe a level without problems: an untimed fight with one marked enemy. A case
  // therefore sets only what it is about, and an extra problem points to that change.
  LevelGoal objective = LevelGoal::DefeatEnemies;
  bool useTime = false;
  float minutes = 0.0f;
  float seconds = 0.0f;
  int markedEnemies = 1;
  int unmarkedEnemies = 0;
  bool enemyMarkedAsCompanion = false;
  const char* doorAccepts = nullptr;  // a DoorOpen with a trigger volume noticing this tag
  bool strayCompanionSpawn = false;   // a CompanionIns the descriptor does not name
  // The problems, each as the start of its field pointer and a part of its text; empty: none.
  std::vector<std::pair<const char*, const char*>> problems;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class LevelManagerCheckTest : public GameFixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  // Builds the level root from the case, then lets CheckContent append its findings to an empty
  // list. The object names matter, because expected messages contain paths such as
  // Level07/Enemies/Unmarked0.
  std::vector<std::string> Check(const LevelCase& c) {
    engine::SceneObject& root = ActiveScene().CreateRoot("Level07");
    auto& level = root.AddComponent<LevelManager>();
    level.playerInsPosition = &root.CreateChild("PlayerSpawn");
    level.objective = c.objective;
    level.useTime = c.useTime;
    level.minutes = c.minutes;
    level.seconds = c.seconds;
    engine::SceneObject& enemies = root.CreateChild("Enemies");
    // Puts the marker on the same object as the character. With std::nullopt the enemy gets no
    // marker at all, which is a different case from a marker of the wrong type.
    const auto enemy = [&](const std::string& name, std::optional<NPCType> marker) {
      engine::SceneObject& object = enemies.CreateChild(name);
      object.AddComponent<kit::Character>().side = kit::CharacterSide::Enemies;
      if (marker) object.AddComponent<MiniMapActivator>().npcType = *marker;
    };
    for (int i = 0; i < c.markedEnemies; ++i) enemy("Marked" + std::to_string(i), NPCType::Enemy);
    for (int i = 0; i < c.unmarkedEnemies; ++i) enemy("Unmarked" + std::to_string(i), std::nullopt);
    if (c.enemyMarkedAsCompanion) enemy("Turncoat", NPCType::Companion);
    // A companion of the warrior's side needs no enemy marker.
    root.CreateChild("Friend").AddComponent<kit::Character>().side = kit::CharacterSide::Warriors;
    // The door carries its trigger volume on its own object. With the tag "Enemy" the door exists
    // but must still count as missing, since the warrior could not set it off.
    if (c.doorAccepts != nullptr) {
      engine::SceneObject& door = root.CreateChild("Gate");
      door.AddComponent<engine::TriggerVolume>().acceptTags = {c.doorAccepts};
      door.AddComponent<DoorOpen>();
    }
    // The level's companionInsPosition is never set here, so this spawn point is one the level
    // does not name.
    if (c.strayCompanionSpawn) root.CreateChild("CompanionSpawn").AddComponent<CompanionIns>();
    std::vector<std::string> problems;
    level.CheckContent(problems);
    return problems;
  }
};

// Initializers must follow the order in which the struct declares its fields. ANegativeTime has 1
// minute and -5 seconds: the sum of 55 seconds is positive, yet the negative field is reported by
// itself. ADoorLevelWithoutDoor keeps the default marked enemy, so enemies do not make up for the
// door. AnUnknownObjective casts 4 to the enum and expects that single problem, with no further
// complaint about enemies or doors.
const LevelCase kLevelCases[] = {
    {.name = "AFightWithMarkedEnemies", .problems = {}},
    {.name = "ATimedFight", .useTime = true, .minutes = 2.0f, .seconds = 0.0f, .problems = {}},
    {.name = "ATimeOfSecondsOnly", .useTime = true, .seconds = 45.0f, .problems = {}},
    {.name = "AnUntimedLevelNeedsNoTime", .useTime = false, .problems = {}},
    {.name = "ADoorLevel", .objective = LevelGoal::ReachDoor, .markedEnemies = 0, .doorAccepts = "Player", .problems = {}},
    {.name = "ADoorLevelWithGuards", .objective = LevelGoal::ReachDoor, .markedEnemies = 3, .doorAccepts = "Player", .problems = {}},
    {.name = "ATimedLevelWithoutATime",
     .useTime = true,
     .problems = {{"/fields/useTime", "needs a time"}}},
    {.name = "ANegativeTime",
     .useTime = true,
     .minutes = 1.0f,
     .seconds = -5.0f,
     .problems = {{"/fields/seconds", "cannot be negative"}}},
    {.name = "AnEnemyWithoutMarker",
     .unmarkedEnemies = 1,
     .problems = {{"/fields/objective", "Level07/Enemies/Unmarked0 carries no MiniMapActivator of type Enemy"}}},
    {.name = "AnEnemyMarkedAsCompanion",
     .enemyMarkedAsCompanion = true,
     .problems = {{"/fields/objective", "Level07/Enemies/Turncoat carries no MiniMapActivator of type Enemy"}}},
    {.name = "AFightWithoutEnemies", .markedEnemies = 0, .problems = {{"/fields/objective", "needs an enemy"}}},
    {.name = "ADoorLevelWithoutDoor",
     .objective = LevelGoal::ReachDoor,
     .problems = {{"/fields/objective", "a door level needs a DoorOpen"}}},
    {.name = "ADoorTheWarriorCannotEnter",
     .objective = LevelGoal::ReachDoor,
     .doorAccepts = "Enemy",
     .problems = {{"/fields/objective", "a door level needs a DoorOpen"}}},
    {.name = "ACompanionSpawnPointTheLevelDoesNotName",
     .strayCompanionSpawn = true,
     .problems = {{"/fields/companionInsPosition", "Level07/CompanionSpawn is not the level's"}}},
    {.name = "AnUnknownObjective",
     .objective = static_cast<LevelGoal>(4),
     .problems = {{"/fields/objective", "4 is no objective"}}},
};

TEST_P(LevelManagerCheckTest, ReportsWhatTheLevelLacks) {
  const LevelCase& c = GetParam();
  const std::vector<std::string> problems = Check(c);
  // The sizes must agree before the loop, which uses one index for both lists. Being fatal, this
  // also catches surplus problems, and an empty expected list means the check must stay silent.
  ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) {
    // The start of a problem names the field at fault and must match exactly there; the wording is
    // matched by a part, so the rest of the message may change.
    EXPECT_THAT(problems[i], AllOf(StartsWith(c.problems[i].first), HasSubstr(c.problems[i].second)));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelManagerCheckTest, ::testing::ValuesIn(kLevelCases),
                         [](const ::testing::TestParamInfo<LevelCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
