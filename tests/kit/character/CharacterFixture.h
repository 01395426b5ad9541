/*
 * Sets up a small world for character tests: an engine stepped at a fixed 60 frames a second, one
 * set of items, and builders for grounds, walls and fighters. A test derives from
 * CharacterFixture, describes a fighter in a FighterSpec, passes it to Make and gets back a
 * Fighter with pointers to the parts. Time moves only when Frames or Seconds steps the engine.
 */
#pragma once
// A running engine with the game's kind of item list and builders for fighters, grounds and walls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ground.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/AIController.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/ItemList.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/PlayerControl.h"
#include "kit/character/ShieldItem.h"
#include "kit/character/Shooter.h"

namespace kit::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// Entries of the fixture's item list, as the game numbers them.
enum Entry : std::int32_t { kAxe = 0, kKatana = 1, kSword = 3, kShield = 6, kGreatSword = 7, kBow = 10 };

/// The components of one fighter built by the fixture.
struct Fighter {
  // These pointers own nothing; the object belongs to the engine and the components to the object.
  // The last two stay null unless the spec asks for an AI or a player.
  engine::SceneObject* object = nullptr;
  Character* character = nullptr;
  CharacterMotor* motor = nullptr;
  ItemManager* items = nullptr;
  MeleeAttacker* attacker = nullptr;
  Shooter* shooter = nullptr;
  AIController* ai = nullptr;
  PlayerControl* control = nullptr;

  engine::Vector3 Position() const { return object->transform.position; }
};

/// What a fighter is made of; the defaults make a plain enemy without AI.
struct FighterSpec {
  std::string name = "fighter";
  CharacterSide side = CharacterSide::Enemies;
  engine::Vector3 at{};
  float yaw = 0.0f;  // 0 faces +z
  float health = 100.0f;
  // Positions in the fixture's item list, as named by Entry.
  std::vector<std::int32_t> items{};
  bool ai = false;
  AIKind kind = AIKind::Melee;
  bool player = false;  // tagged "Player" with a PlayerControl
  // Like the kind, this is read only when ai is set.
  std::string followTag{};
};

class CharacterFixture : public ::testing::Test {
 protected:
  explicit CharacterFixture(std::uint64_t seed = 1) : engine(Options(seed)) {
    const auto melee = [](MeleeWeaponItem& w, float reach, float damage, float windUp, float recovery) {
      w.reach = reach;
      w.damage = damage;
      w.windUp = windUp;
      w.recovery = recovery;
      w.equipSeconds = 0.5f;
    };
    melee(axe, 1.6f, 22.0f, 0.35f, 0.45f);
    melee(katana, 1.7f, 18.0f, 0.2f, 0.3f);
    melee(spear, 2.4f, 16.0f, 0.3f, 0.4f);
    melee(sword, 1.4f, 15.0f, 0.2f, 0.3f);
    melee(greatSword, 2.2f, 35.0f, 0.55f, 0.7f);
    melee(fist, 1.0f, 5.0f, 0.15f, 0.35f);
    // Area 1 keeps the shield and the bow apart from the melee weapons, which stay in their
    // default area.
    shield.equipArea = 1;
    shield.equipSeconds = 0.4f;
    bow.equipArea = 1;
    bow.damage = 20.0f;
    bow.drawSeconds = 0.5f;
    bow.recovery = 0.3f;
    bow.arrowSpeed = 30.0f;
    bow.range = 40.0f;
    // The order must agree with Entry, which counts from 0: the sword is at 3, the shield at 6,
    // the bow at 10. Some entries repeat an item, so 0 and 5 are the same axe and a change to it
    // shows in both.
    list.items = {&axe, &katana, &spear, &sword, &sword, &axe, &shield, &greatSword, &shield, &bow, &bow};
  }
  // Shuts down before the members are destroyed. The items are declared after the engine and so go
  // first, while fighters would still point to them.
  void TearDown() override { engine.Shutdown(); }

  // Static because it is called to construct the engine, before the fixture's other members exist.
  static engine::Engine::Options Options(std::uint64_t seed) {
    engine::Engine::Options options;
    options.seed = seed;
    return options;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Rounds to the nearest frame, so a product just below a whole number does not lose one: 0.5
  // seconds gives 30.5, cut to 30 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::SceneObject& Ground(float width, float depth, engine::Vector3 at = {}) {
    engine::SceneObject& object = engine.CreateObject("Ground");
    object.transform.position = at;
    engine::Ground& ground = object.AddComponent<engine::Ground>();
    ground.width = width;
    ground.depth = depth;
    return object;
  }

  engine::SceneObject& Wall(engine::Vector3 at, engine::Vector3 size) {
    engine::SceneObject& object = engine.CreateObject("Wall");
    object.transform.position = at;
    object.AddComponent<engine::Collider>().size = size;
    return object;
  }

  Fighter Make(const FighterSpec& spec) {
    // The object is put together outside the engine and handed over at the end, so its components
    // enter the scene with their fields already set.
    auto object = std::make_unique<engine::SceneObject>(spec.name);
    object->transform.position = spec.at;
    object->transform.SetEulerAngles(engine::Vector3{0.0f, spec.yaw, 0.0f});
    if (spec.player) object->SetTag("Player");
    auto& collider = object->AddComponent<engine::Collider>();
    collider.radius = 0.45f;
    collider.center = engine::Vector3{0.0f, 0.9f, 0.0f};
    Fighter f;
    f.character = &object->AddComponent<Character>();
    f.character->side = spec.side;
    f.character->health = spec.health;
    f.motor = &object->AddComponent<CharacterMotor>();
    f.items = &object->AddComponent<ItemManager>();
    // Fighters share the list and the fist, so a test that alters an item alters it for all of
    // them.
    f.items->itemList = &list;
    f.items->unarmed = &fist;
    f.items->startItems = spec.items;
    f.attacker = &object->AddComponent<MeleeAttacker>();
    f.shooter = &object->AddComponent<Shooter>();
    if (spec.ai) {
      f.ai = &object->AddComponent<AIController>();
      f.ai->kind = spec.kind;
      // An AI fights the opposite side unless the test changes this afterwards.
      f.ai->targetSide =
          spec.side == CharacterSide::Enemies ? CharacterSide::Warriors : CharacterSide::Enemies;
      f.ai->followTag = spec.followTag;
    }
    if (spec.player) f.control = &object->AddComponent<PlayerControl>();
    // Only ownership moves here; the object stays where it is, so the component pointers collected
    // above remain usable.
    f.object = &engine.Instantiate(std::move(object));
    return f;
  }

  engine::Engine engine;
  MeleeWeaponItem axe, katana, spear, sword, greatSword, fist;
  ShieldItem shield;
  BowItem bow;
  ItemList list;
};

}  // namespace kit::testing
