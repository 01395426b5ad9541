/*
 * Checks which requests to play end up in the engine's record of plays, and how long a source
 * counts as playing. The fixture builds Menu/Sound with the AudioSource on the child, so a test
 * can silence it through the parent, its own object or the component. Play starts the source's own
 * clip and its playing state, while PlayOneShot adds a record and leaves that state alone.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

namespace engine::testing {
namespace {

using ::testing::IsEmpty;

class AudioTest : public EngineFixture {
 protected:
  SceneObject& menu = ActiveScene().CreateRoot("Menu");
  SceneObject& sound = menu.CreateChild("Sound");
  AudioSource& source = sound.AddComponent<AudioSource>();
  Audio& audio = engine.GetAudio();

  void SetUp() override { source.clip = "click"; }
};

TEST_F(AudioTest, AnInactiveOrDisabledSourcePlaysNothing) {
  menu.SetActive(false);  // the parent decides: the source's own object is still active itself
  source.Play();
  source.PlayOneShot("typing");
  EXPECT_FALSE(source.IsPlaying());

  menu.SetActive(true);
  // The parent is active again, so the component's own switch is all that silences it here.
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot("typing");
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(audio.Plays(), IsEmpty());

  source.SetEnabled(true);
  source.clip.clear();
  source.Play();
  EXPECT_THAT(audio.Plays(), IsEmpty()) << "no clip, no play";
}

TEST_F(AudioTest, PlaysAreRecordedWithClipSourcePathVolumeAndFrame) {
  // Three frames go by first, so that the recorded frame number differs from zero.
  Frames(3);
  source.SetVolume(0.5f);
  source.Play();
  // Mute does not suppress the play: it is still recorded, with volume 0 in place of the 0.5 set
  // above.
  source.mute = true;
  source.PlayOneShot("typing");
  audio.PlayAt("flicker", Vector3{1, 2, 3});

  ASSERT_EQ(audio.Plays().size(), 3u);
  const AudioPlay& own = audio.Plays()[0];
  EXPECT_EQ(own.clip, "click");
  EXPECT_EQ(own.source, "Menu/Sound");
  EXPECT_EQ(own.volume, 0.5f);
  EXPECT_FALSE(own.oneShot);
  EXPECT_EQ(own.frame, 3u);
  const AudioPlay& shot = audio.Plays()[1];
  EXPECT_EQ(shot.clip, "typing");
  EXPECT_TRUE(shot.oneShot);
  EXPECT_EQ(shot.volume, 0.0f) << "muted";
  EXPECT_EQ(audio.Plays()[2].source, "") << "a play at a point has no source";
  EXPECT_EQ(audio.Plays()[2].position, (Vector3{1, 2, 3}));

  EXPECT_TRUE(audio.WasPlayed("typing"));
  EXPECT_FALSE(audio.WasPlayed("alarm"));
}

TEST_F(AudioTest, ScenesBindOneShotsWithTheClipAsFixedArgument) {
  auto& button = menu.AddComponent<Button>();
  // The operation is looked up by name through the class description, and the bound "click" is
  // handed to it at each click of the button.
  button.onClick.Bind(source, *AudioSource::StaticClass().FindOperation("PlayOneShot"), Value("click"));
  button.Click();
  button.Click();
  EXPECT_EQ(audio.PlayCount("click"), 2u);
  EXPECT_FALSE(source.IsPlaying()) << "one-shots leave the source's own clip alone";
}

TEST_F(AudioTest, PlayingEndsAfterTheLengthInRealTimeOrWithDeactivation) {
  source.length = 1.0f;
  engine.GetTime().SetTimeScale(0.0f);  // a paused game does not hold its sounds
  source.Play();
  // 54 frames are 0.9 seconds and the next 12 make 1.1, on either side of the one-second length.
  Frames(54);
  EXPECT_TRUE(source.IsPlaying());
  Frames(12);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  // Ten seconds, ten times the length, so a source that ignored loop would have ended.
  Frames(600);
  EXPECT_TRUE(source.IsPlaying());
  sound.SetActive(false);
  sound.SetActive(true);
  EXPECT_FALSE(source.IsPlaying()) << "deactivation stops a loop";
}

TEST_F(AudioTest, PlayOnEnablePlaysEachTimeTheSourceComesBack) {
  source.playOnEnable = true;
  source.loop = true;
  // The source was added to an active object before playOnEnable was set, so the two returns below
  // account for both plays.
  sound.SetActive(false);
  sound.SetActive(true);
  sound.SetActive(false);
  sound.SetActive(true);
  EXPECT_EQ(audio.PlayCount("click"), 2u);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace engine::testing
