/*
 * Drives the speaker calls on the virtual host and compares the frequency they report with the
 * timed list of tone changes the host keeps; the fixture starts a fresh run for each test.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "service_run.h"

namespace platform {
namespace {

using SpeakerTest = ServiceRun;

// Only real changes reach the host; a frequency below 19 Hz changes nothing at all.
TEST_F(SpeakerTest, BelowNineteenHertzNothingChanges) {
  struct Step {
    int hz;  // 0: NoSound
    int sounding;
  };
  const std::vector<Step> steps = {{10, 0}, {0, 0},   {440, 440}, {440, 440}, {18, 440},
                                   {19, 19}, {-5, 19}, {0, 0},     {0, 0},     {1000, 1000}};
  std::vector<int> expectedTones;
  int previous = 0;
  for (const Step& step : steps) {
    if (step.hz == 0) {
      snd::NoSound();
    } else {
      snd::Sound(step.hz);
    }
    EXPECT_EQ(snd::SpeakerFrequency(), step.sounding) << "after " << step.hz;
    // A change is expected only where the sounding value differs from the step before, so the
    // table yields 440, 19, 0, 1000.
    if (step.sounding != previous) expectedTones.push_back(step.sounding);
    previous = step.sounding;
  }
  std::vector<int> tones;
  for (const auto& change : host.Tones()) tones.push_back(change.hz);
  EXPECT_EQ(tones, expectedTones);
}

TEST_F(SpeakerTest, DelayLetsTheTimePassAndTheToneGoOn) {
  snd::Sound(800);
  snd::Delay(250);
  snd::NoSound();
  // Fatal on a wrong count, because the next check indexes both entries.
  ASSERT_EQ(host.Tones().size(), 2u);
  EXPECT_EQ(host.Tones()[1].atUs - host.Tones()[0].atUs, 250'000u);
}

TEST_F(SpeakerTest, NewRunStartsSilent) {
  snd::Sound(500);
  // No NoSound() comes first: the tone is still on when the new run starts.
  Restart();
  EXPECT_EQ(snd::SpeakerFrequency(), 0);
}

}  // namespace
}  // namespace platform
