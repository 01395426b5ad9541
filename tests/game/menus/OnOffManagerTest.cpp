/*
 * Checks that showing or hiding a panel plays one click per call, even when no panel is given, and
 * that hiding the offer plays none. The audio engine's play count is the evidence; it keeps adding
 * up through the test, so each expected number builds on the one before.
 */
#include "engine/audio/AudioSource.h"
#include "game/GameFixture.h"
#include "game/menus/OnOffManager.h"

namespace game::testing {
namespace {

class OnOffManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::SceneObject& canvas = ActiveScene().CreateRoot("Canvas");
    manager = &canvas.AddComponent<OnOffManager>();
    auto& click = canvas.CreateChild("Click").AddComponent<engine::AudioSource>();
    // Clicks counts by this clip name, so the two strings must stay equal.
    click.clip = "click";
    manager->buttonAudioSource = &click;
    panel = &canvas.CreateChild("Panel");
    manager->offer = &canvas.CreateChild("Offer");
  }
  std::size_t Clicks() { return engine.GetAudio().PlayCount("click"); }

  OnOffManager* manager = nullptr;
  engine::SceneObject* panel = nullptr;
};

TEST_F(OnOffManagerTest, ShowingAndHidingClickFirstAndTheOfferGoesSilently) {
  manager->SetFasle(panel);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(Clicks(), 1u);
  manager->SetActive(panel);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(Clicks(), 2u);
  manager->SetActive(nullptr);  // a binding without its panel still clicks
  EXPECT_EQ(Clicks(), 3u);

  manager->HideOffer();
  EXPECT_FALSE(manager->offer->ActiveSelf());
  EXPECT_EQ(Clicks(), 3u);
}

}  // namespace
}  // namespace game::testing
