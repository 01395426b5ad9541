// Frame cost of a fight.
//
// - one frame of a level with N characters fighting, for N = 10, 100 and 1,000: duels spread over
//   a wide ground (a swordsman with a shield against an axe fighter, every fourth duel an archer
//   against a swordsman), each far enough from the others that a character's work depends on what
//   is near it and not on how many there are. The cost per character at 1,000 against that at 10
//   shows whether any search is hiddenly quadratic (target: within 1.5x);
// - heap allocations in a steady frame of the fight at 1,000, counted by a replaced global
//   allocator (target: zero).
// The fighters cannot die (their health is huge), so the fight stays steady however long it runs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ground.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/AIController.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/ItemList.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/ShieldItem.h"
#include "kit/character/Shooter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kDuelSpacing = 14.0f;  // beyond every detection distance of the fighters

// The items of the fighters: entries 0 sword, 1 axe, 2 shield, 3 bow.
struct Armoury {
  Armoury() {
    sword.reach = 1.4f;
    sword.damage = 15.0f;
    axe.reach = 1.6f;
    axe.damage = 22.0f;
    axe.windUp = 0.35f;
    axe.recovery = 0.45f;
    shield.equipArea = 1;
    bow.equipArea = 1;
    list.items = {&sword, &axe, &shield, &bow};
  }
  kit::MeleeWeaponItem sword, axe, fist;
  kit::ShieldItem shield;
  kit::BowItem bow;
  kit::ItemList list;
};

void Fighter(engine::Engine& engine, const Armoury& armoury, kit::CharacterSide side, engine::Vector3 at,
             float yaw, std::vector<std::int32_t> items, kit::AIKind kind) {
  auto object = std::make_unique<engine::SceneObject>("fighter");
  object->transform.position = at;
  object->transform.SetEulerAngles(engine::Vector3{0.0f, yaw, 0.0f});
  auto& body = object->AddComponent<engine::Collider>();
  body.radius = 0.45f;
  body.center = engine::Vector3{0.0f, 0.9f, 0.0f};
  auto& character = object->AddComponent<kit::Character>();
  character.side = side;
  character.health = 1e12f;
  object->AddComponent<kit::CharacterMotor>();
  auto& manager = object->AddComponent<kit::ItemManager>();
  manager.itemList = &armoury.list;
  manager.unarmed = &armoury.fist;
  manager.startItems = std::move(items);
  object->AddComponent<kit::MeleeAttacker>();
  if (kind == kit::AIKind::Archer) object->AddComponent<kit::Shooter>();
  auto& ai = object->AddComponent<kit::AIController>();
  ai.kind = kind;
  ai.targetSide =
      side == kit::CharacterSide::Warriors ? kit::CharacterSide::Enemies : kit::CharacterSide::Warriors;
  ai.maxDetectDistance = 9.0f;
  ai.distanceToLostTarget = 12.0f;
  ai.preferredRange = 5.0f;
  engine.Instantiate(std::move(object));
}

// `count` fighters in duels on a square of ground, fought for ten seconds: every duel is under way
// and every buffer has grown to the size the fight needs.
void BuildFight(engine::Engine& engine, const Armoury& armoury, int count) {
  const int duels = count / 2;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(duels))));
  const float width = static_cast<float>(side) * kDuelSpacing + kDuelSpacing;
  engine::Ground& ground = engine.CreateObject("Ground").AddComponent<engine::Ground>();
  ground.width = width;
  ground.depth = width;
  for (int duel = 0; duel < duels; ++duel) {
    const float x = (static_cast<float>(duel % side) - side * 0.5f) * kDuelSpacing;
    const float z = (static_cast<float>(duel / side) - side * 0.5f) * kDuelSpacing;
    const bool archers = duel % 4 == 3;
    Fighter(engine, armoury, kit::CharacterSide::Enemies, {x, 0.0f, z + 1.5f}, 180.0f,
            archers ? std::vector<std::int32_t>{3} : std::vector<std::int32_t>{0, 2},
            archers ? kit::AIKind::Archer : kit::AIKind::Melee);
    Fighter(engine, armoury, kit::CharacterSide::Warriors, {x, 0.0f, z - 1.5f}, 0.0f,
            archers ? std::vector<std::int32_t>{0, 2} : std::vector<std::int32_t>{1}, kit::AIKind::Melee);
  }
  for (int i = 0; i < 600; ++i) engine.Step(kFrame);
}

engine::Engine::Options Seeded() {
  engine::Engine::Options options;
  options.seed = 42;
  return options;
}

void BM_FightFrame(benchmark::State& state) {
  const Armoury armoury;
  engine::Engine engine(Seeded());
  BuildFight(engine, armoury, static_cast<int>(state.range(0)));
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine.Shutdown();
}
BENCHMARK(BM_FightFrame)->Arg(10)->Arg(100)->Arg(1000);

void BM_FightFrameAllocations(benchmark::State& state) {
  const Armoury armoury;
  engine::Engine engine(Seeded());
  BuildFight(engine, armoury, static_cast<int>(state.range(0)));
  std::size_t total = 0;
  for (auto _ : state) {
    const std::size_t before = bench::allocations.load();
    engine.Step(kFrame);
    total += bench::allocations.load() - before;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(total) / static_cast<double>(state.iterations());
  engine.Shutdown();
}
BENCHMARK(BM_FightFrameAllocations)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    const double few = r.Time("BM_FightFrame/10");
    const double many = r.Time("BM_FightFrame/1000");
    if (few > 0.0 && many > 0.0) {
      std::printf("%-56s %8.2fx\n",
                  "cost per character, 1000 fighting against 10:", (many / 1000.0) / (few / 10.0));
    }
    const double perFrame = r.Counter("BM_FightFrameAllocations/1000", "allocations_per_frame");
    if (perFrame >= 0.0) std::printf("%-56s %8.2f\n", "heap allocations in a steady fight frame:", perFrame);
  });
}
