/*
 * Checks the two directions of the sensitivity setting. Showing the screen reads the stored value
 * and puts it on the slider rounded to a whole number, without storing it back or making a sound;
 * moving the slider stores the exact value and plays the tick if there is a source.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/GameFixture.h"
#include "game/menus/SenstivitySettings.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

class SenstivitySettingsTest : public GameFixture {
 protected:
  // A slider with fractional steps, its change bound to Test, as the settings screen has it.
  SenstivitySettings& Open(bool withSource = true) {
    engine::SceneObject& screen = ActiveScene().CreateRoot("Sensitivity");
    // Hidden until the slider, its limits and its binding are set, because showing the screen
    // reads them.
    screen.SetActive(false);
    sensitivity = &screen.AddComponent<SenstivitySettings>();
    slider = &screen.AddComponent<engine::Slider>();
    slider->minValue = 1.0f;
    slider->maxValue = 10.0f;
    // The operation is looked up by name and dereferenced at once, so the name must be one the
    // class registers.
    slider->onValueChanged.Bind(*sensitivity, *SenstivitySettings::StaticClass().FindOperation("Test"));
    sensitivity->slider = slider;
    if (withSource) {
      auto& source = screen.AddComponent<engine::AudioSource>();
      source.clip = "tick";
      sensitivity->source = &source;
    }
    screen.SetActive(true);
    return *sensitivity;
  }
  void Reopen() {
    // The stored value is read when the screen is shown, so a change in the profile appears only
    // after this.
    sensitivity->Object().SetActive(false);
    sensitivity->Object().SetActive(true);
  }

  SenstivitySettings* sensitivity = nullptr;
  engine::Slider* slider = nullptr;
};

TEST_F(SenstivitySettingsTest, ShowsTheStoredValueRoundedHalfToEven) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 6.51 is no tie and gives 7.
  // Rounding halves up would fail at 2.5 and 6.5.
  const struct {
    float stored;
    float shown;
  } cases[] = {{5.0f, 5.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {7.3f, 7.0f}, {6.5f, 6.0f}, {6.51f, 7.0f}};
  Open();
  for (const auto& c : cases) {
    PrefsManager::SetSensitivity(c.stored);
    Reopen();
    EXPECT_EQ(sensitivity->sen, c.shown) << c.stored;
    EXPECT_EQ(slider->Value(), c.shown) << c.stored;
    EXPECT_EQ(PrefsManager::GetSensitivity(), c.stored) << "showing stores nothing";
  }
  EXPECT_FALSE(engine.GetAudio().WasPlayed("tick")) << "nor plays the change sound";
}

TEST_F(SenstivitySettingsTest, MovingTheSliderStoresItsValueUnrounded) {
  PrefsManager::SetSensitivity(5.0f);
  Open();
  slider->SetValue(7.3f);
  EXPECT_EQ(PrefsManager::GetSensitivity(), 7.3f);
  EXPECT_EQ(engine.GetAudio().PlayCount("tick"), 1u);
  Reopen();
  EXPECT_EQ(slider->Value(), 7.0f);
  EXPECT_EQ(PrefsManager::GetSensitivity(), 7.3f);
}

TEST_F(SenstivitySettingsTest, StoresWithoutASource) {
  Open(/*withSource=*/false);
  slider->SetValue(2.25f);
  EXPECT_EQ(PrefsManager::GetSensitivity(), 2.25f);
}

}  // namespace
}  // namespace game::testing
