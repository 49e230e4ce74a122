#include "platform/sdl/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kRate = 48000;

std::vector<float> Render(SquareWave& wave, int count) {
  std::vector<float> samples(static_cast<std::size_t>(count));
  wave.Render(samples.data(), count);
  return samples;
}

int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++changes;
  }
  return changes;
}

float LargestStep(const std::vector<float>& samples) {
  float step = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
  }
  return step;
}

TEST(SquareWaveTest, SoundsTheProgrammedFrequency) {
  for (const int hz : {20, 440, 1000, 3000}) {
    SquareWave wave(kRate);
    wave.SetFrequency(hz);
    const std::vector<float> second = Render(wave, kRate);
    EXPECT_NEAR(SignChanges(second), 2 * hz, 2) << hz;
    const float peak = *std::max_element(second.begin(), second.end());
    EXPECT_NEAR(peak, SquareWave::kAmplitude, SquareWave::kAmplitude * 0.05) << hz;
  }
}

TEST(SquareWaveTest, SilentUntilSwitchedOnAndForInaudibleFrequencies) {
  SquareWave wave(kRate);
  const std::vector<float> before = Render(wave, 1000);
  EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float s) { return s == 0; }));
  wave.SetFrequency(kRate / 2);
  const std::vector<float> above = Render(wave, 1000);
  EXPECT_TRUE(std::all_of(above.begin(), above.end(), [](float s) { return s == 0; }));
}

// No clicks: switching on, changing the frequency mid-wave and switching off never jump
// further than the softened edge of the wave itself, and the tone dies away to silence
// within its fade.
TEST(SquareWaveTest, SwitchingOnChangingAndOffDoesNotClick) {
  SquareWave wave(kRate);
  wave.SetFrequency(1000);
  std::vector<float> steady = Render(wave, kRate / 10);
  const float edge = LargestStep(steady);

  SquareWave switched(kRate);
  std::vector<float> all;
  for (const int hz : {440, 1900, 0, 700, 20, 0}) {
    switched.SetFrequency(hz);
    const std::vector<float> part = Render(switched, 331);  // switches land mid-period
    all.insert(all.end(), part.begin(), part.end());
  }
  EXPECT_LE(LargestStep(all), edge * 1.01f);

  const int fade = static_cast<int>(SquareWave::kFadeSeconds * kRate);
  const std::vector<float> after = Render(switched, 2 * fade);
  EXPECT_LT(std::fabs(after.back()), 1e-4f);
  EXPECT_LE(LargestStep(after), edge * 0.5f);
}

// A new frequency takes over without restarting the period: the wave goes on from where it
// was, so the sample after the change is next to the one before.
TEST(SquareWaveTest, FrequencyChangeKeepsThePhase) {
  SquareWave wave(kRate);
  wave.SetFrequency(100);
  const std::vector<float> first = Render(wave, 300);  // in the low half of the first period
  ASSERT_LT(first.back(), 0);
  wave.SetFrequency(200);
  const std::vector<float> second = Render(wave, 1);
  EXPECT_NEAR(second[0], first.back(), SquareWave::kAmplitude * 0.05);
}

}  // namespace
}  // namespace platform::sdl
