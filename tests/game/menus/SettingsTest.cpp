/*
 * Builds a settings screen whose toggles call the operations of Settings through bindings, then
 * works it from both ends. Some tests prepare the profile and check what opening the screen shows;
 * others move a toggle and check the profile, the audio objects and the device's quality level.
 * SetIsOn runs the bound operation, while SetIsOnWithoutNotify only sets the picture, and the
 * tests rely on that difference. Tests that need other stored values must write them before Open,
 * which reads them as it shows the screen.
 */
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"
#include "game/GameFixture.h"
#include "game/menus/Settings.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

// The settings screen as the menu scene wires it: every toggle bound to its operation, the quality
// toggles with their levels as fixed arguments, the two sources on objects of their own.
class SettingsTest : public GameFixture {
 protected:
  void SetUp() override {
    // What the start-up writes into a fresh profile.
    PrefsManager::SetAmbientSound(PrefsManager::FlagYes);
    PrefsManager::SetAmbientMusic(PrefsManager::FlagYes);
    // These three writes are also the only entries in the store, which the fresh-profile test
    // counts.
    PrefsManager::SetQuality(0);
  }

  Settings& Open() {
    engine::SceneObject& screen = ActiveScene().CreateRoot("Settings");
    // Showing the screen applies the stored settings to the toggles and sources, so it stays
    // hidden until all of them are wired.
    screen.SetActive(false);
    // Must come before the Switch calls, which bind each toggle to this component.
    settings = &screen.AddComponent<Settings>();
    settings->AmbientSound = Switch(screen, "Sound", "Set_AmbientSound");
    settings->AmbientMusic = Switch(screen, "Music", "Set_AmbientMusic");
    settings->amplifyColor = Switch(screen, "Colour", "Set_AmplifyColor");
    // All three quality toggles share one operation and differ only in the level passed to it.
    settings->lowQualityToggle = Switch(screen, "Low", "SetQualityLevel", Settings::LowQuality);
    settings->midQualityToggle = Switch(screen, "Mid", "SetQualityLevel", Settings::MidQuality);
    settings->highQualityToggle = Switch(screen, "High", "SetQualityLevel", Settings::HighQuality);
    settings->loadingQuality = &screen.CreateChild("Wait");
    settings->loadingQuality->SetActive(false);
    engine::SceneObject& audio = ActiveScene().CreateRoot("Audio");
    click = &audio.CreateChild("Click").AddComponent<engine::AudioSource>();
    click->clip = "click";
    engine::SceneObject& musicObject = audio.CreateChild("Music");
    musicObject.SetActive(false);  // it waits for the music switch
    music = &musicObject.AddComponent<engine::AudioSource>();
    music->clip = "music";
    music->loop = true;
    // Showing the music object is what starts the music, so the switch controls it by showing and
    // hiding that object.
    music->playOnEnable = true;
    settings->buttonAudioSource = click;
    settings->bgMusicAudioSource = music;
    screen.SetActive(true);
    return *settings;
  }

  engine::Toggle* Switch(engine::SceneObject& screen, const char* name, const char* operation,
                         std::optional<std::int32_t> argument = std::nullopt) {
    auto& toggle = screen.CreateChild(name).AddComponent<engine::Toggle>();
    // With a fixed argument the operation receives that value instead of the toggle's new state. A
    // quality toggle therefore passes its level even when it is switched off.
    std::optional<engine::Value> fixed;
    if (argument) fixed = engine::Value(*argument);
    toggle.onValueChanged.Bind(*settings, *Settings::StaticClass().FindOperation(operation), fixed);
    return &toggle;
  }

  std::size_t Clicks() { return engine.GetAudio().PlayCount("click"); }
  bool WaitShown() const { return settings->loadingQuality->ActiveSelf(); }

  Settings* settings = nullptr;
  engine::AudioSource* click = nullptr;
  engine::AudioSource* music = nullptr;
};

TEST_F(SettingsTest, FreshProfileShowsSoundAndMusicOnAndLowQuality) {
  Open();
  EXPECT_TRUE(settings->AmbientSound->IsOn());
  EXPECT_TRUE(settings->AmbientMusic->IsOn());
  EXPECT_FALSE(settings->amplifyColor->IsOn());
  EXPECT_TRUE(settings->lowQualityToggle->IsOn());
  EXPECT_FALSE(settings->midQualityToggle->IsOn());
  EXPECT_FALSE(settings->highQualityToggle->IsOn());
  EXPECT_EQ(device->QualityLevel(), 0);
  EXPECT_TRUE(click->Object().ActiveSelf());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Clicks(), 0u) << "showing the stored settings runs none of the switches' operations";
  EXPECT_EQ(Store().Entries().size(), 3u) << "and stores nothing";
}

TEST_F(SettingsTest, OnlyThreeReadsAsOn) {
  // 1 is not zero, yet it reads as off: the flags are compared with 3, not tested for being
  // non-zero.
  PrefsManager::SetAmbientSound(1);
  PrefsManager::SetAmbientMusic(0);
  PrefsManager::SetAmbientColor(PrefsManager::FlagYes);
  Open();
  EXPECT_FALSE(settings->AmbientSound->IsOn());
  EXPECT_FALSE(settings->AmbientMusic->IsOn());
  EXPECT_TRUE(settings->amplifyColor->IsOn());
  EXPECT_FALSE(click->Object().ActiveSelf());
  EXPECT_FALSE(music->Object().ActiveSelf());
  // The source plays when enabled, so its object has to stay hidden from the start; stopping it
  // afterwards would still count as a play.
  EXPECT_FALSE(engine.GetAudio().WasPlayed("music"));
}

TEST_F(SettingsTest, StoredQualityDrivesTheTogglesAndTheEngine) {
  const struct {
    std::int32_t stored;
    bool low, mid, high;
    int engineLevel;
  } cases[] = {
      {0, true, false, false, 0},
      {3, false, true, false, 3},
      {5, false, false, true, 5},
      {2, true, false, true, 2},  // not one of the three: the toggles keep what they showed
      {9, true, false, true, engine::Device::kDefaultQualityLevel},  // the engine has no level 9
  };
  Open();
  for (const auto& c : cases) {
    // Each case starts from the same state, so a level or toggle left by the case before cannot
    // pass for a result.
    device->SetQualityLevel(engine::Device::kDefaultQualityLevel);
    // On, off, on is a picture none of the three levels produces. Stored 2 and 9 must leave it
    // untouched, while 0, 3 and 5 must replace it.
    settings->lowQualityToggle->SetIsOnWithoutNotify(true);
    settings->midQualityToggle->SetIsOnWithoutNotify(false);
    settings->highQualityToggle->SetIsOnWithoutNotify(true);
    PrefsManager::SetQuality(c.stored);
    // Called directly, so the stored level is applied again without building another screen.
    settings->Initialization();
    EXPECT_EQ(settings->lowQualityToggle->IsOn(), c.low) << c.stored;
    EXPECT_EQ(settings->midQualityToggle->IsOn(), c.mid) << c.stored;
    EXPECT_EQ(settings->highQualityToggle->IsOn(), c.high) << c.stored;
    EXPECT_EQ(device->QualityLevel(), c.engineLevel) << c.stored;
  }
}

TEST_F(SettingsTest, EachSwitchStoresThreeForOnAndZeroForOff) {
  Open();
  // Filled after Open, because the toggle pointers are null until then.
  const struct {
    engine::Toggle* toggle;
    std::string_view key;
  } switches[] = {{settings->AmbientSound, PrefsManager::AmbientSoundPref},
                  {settings->AmbientMusic, PrefsManager::AmbientMusicPref},
                  {settings->amplifyColor, PrefsManager::AmbientColorPref}};
  for (const auto& s : switches) {
    // Makes the next line a real change whatever the toggle showed: the colour switch, for one,
    // starts off.
    s.toggle->SetIsOnWithoutNotify(true);
    s.toggle->SetIsOn(false);
    EXPECT_EQ(Store().GetInt(s.key), 0) << s.key;
    s.toggle->SetIsOn(true);
    EXPECT_EQ(Store().GetInt(s.key), 3) << s.key;
  }
}

TEST_F(SettingsTest, SwitchingSoundOffIsSilentAndOnClicks) {
  Open();
  // The source is hidden before the click would play, so the order inside the operation decides
  // that this is silent.
  settings->AmbientSound->SetIsOn(false);
  EXPECT_FALSE(click->Object().ActiveSelf());
  EXPECT_EQ(Clicks(), 0u) << "the click source was just switched off";
  // Here the source is shown before the click, so the click is heard.
  settings->AmbientSound->SetIsOn(true);
  EXPECT_TRUE(click->Object().ActiveSelf());
  EXPECT_EQ(Clicks(), 1u);

  settings->amplifyColor->SetIsOn(true);
  // Switching off clicks too: one click from the sound switch, one from colour and one from music
  // make three.
  settings->AmbientMusic->SetIsOn(false);
  EXPECT_EQ(Clicks(), 3u) << "the other switches click while sound is on";
}

TEST_F(SettingsTest, SwitchingMusicOffStopsItAtOnce) {
  Open();
  // Without this, the silence checked below could just mean that the music never started.
  ASSERT_TRUE(music->IsPlaying());
  settings->AmbientMusic->SetIsOn(false);
  EXPECT_EQ(PrefsManager::GetAmbientMusic(), 0);
  EXPECT_FALSE(music->Object().ActiveSelf());
  EXPECT_FALSE(music->IsPlaying());
  settings->AmbientMusic->SetIsOn(true);
  EXPECT_TRUE(music->IsPlaying());
  // One play from opening the screen and one from switching the music on again, as a hidden source
  // starts afresh.
  EXPECT_EQ(engine.GetAudio().PlayCount("music"), 2u);
}

TEST_F(SettingsTest, QualityTogglesActLikeOneChoice) {
  Open();
  settings->midQualityToggle->SetIsOn(true);
  EXPECT_EQ(PrefsManager::GetQuality(), 3);
  EXPECT_EQ(device->QualityLevel(), 3);
  EXPECT_FALSE(settings->lowQualityToggle->IsOn());
  EXPECT_TRUE(settings->midQualityToggle->IsOn());
  // One click for the whole change: the low toggle goes off without running its own operation.
  EXPECT_EQ(Clicks(), 1u);

  // The binding passes level 3 again, and applying that level puts the toggle back on.
  settings->midQualityToggle->SetIsOn(false);  // tapping the chosen level again keeps it
  EXPECT_TRUE(settings->midQualityToggle->IsOn());
  EXPECT_EQ(device->QualityLevel(), 3);
}

TEST_F(SettingsTest, EachQualityChangeHidesTheWaitTwoSecondsLater) {
  Open();
  // Called directly, with no toggle involved; the hide is due 120 frames later, so 110 frames
  // still show the wait and 120 do not.
  settings->SetQualityLevel(5);
  EXPECT_TRUE(WaitShown());
  Frames(110);
  EXPECT_TRUE(WaitShown());
  Frames(10);
  EXPECT_FALSE(WaitShown());

  // Each change schedules its own hide and leaves the earlier one in place. The first is due at
  // frame 120 and the second, made at frame 60, at frame 180.
  settings->SetQualityLevel(3);
  Frames(60);
  settings->SetQualityLevel(0);
  Frames(50);
  // 110 frames after the first change and 50 after the second.
  EXPECT_TRUE(WaitShown());
  Frames(10);
  EXPECT_FALSE(WaitShown()) << "the first change's hide takes it down a second after the second change";
  EXPECT_TRUE(settings->IsCallScheduled(Settings::Calls::HideQuality))
      << "the second change's hide is still to come";
  // Frame 180: the second hide runs on a panel that is already hidden and changes nothing visible.
  Frames(60);
  EXPECT_FALSE(WaitShown());
  EXPECT_FALSE(settings->IsCallScheduled(Settings::Calls::HideQuality));
}

}  // namespace
}  // namespace game::testing
