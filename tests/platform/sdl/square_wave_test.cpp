#include "platform/sdl/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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

// The magnitude of the `hz` component of `samples` (one second of them), by Goertzel.
double Magnitude(const std::vector<float>& samples, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  double s1 = 0, s2 = 0;
  for (const float x : samples) {
    const double s0 = x + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / samples.size() * 2;
}

// A steady tone sits at its amplitude between the edges (the band-limited edge overshoots a
// little, as any does), crosses zero twice a period and has no DC offset.
TEST(SquareWaveTest, SoundsTheProgrammedFrequencyWithoutOffset) {
  for (const int hz : {20, 440, 1000, 3000, 9000}) {
    SquareWave wave(kRate);
    wave.SetFrequency(hz);
    Render(wave, kRate / 10);  // past the fade-in
    const std::vector<float> second = Render(wave, kRate);
    EXPECT_NEAR(SignChanges(second), 2 * hz, 2) << hz;
    const float peak = *std::max_element(second.begin(), second.end());
    EXPECT_LE(peak, SquareWave::kAmplitude * 1.12f) << hz;
    double sum = 0;
    for (const float x : second) sum += x;
    EXPECT_LT(std::fabs(sum / kRate), SquareWave::kAmplitude * 1e-3) << hz;
    if (hz <= 1000) {
      std::vector<float> levels(second.size());
      std::transform(second.begin(), second.end(), levels.begin(),
                     [](float x) { return std::fabs(x); });
      std::nth_element(levels.begin(), levels.begin() + kRate / 2, levels.end());
      EXPECT_NEAR(levels[kRate / 2], SquareWave::kAmplitude, SquareWave::kAmplitude * 0.01) << hz;
    }
  }
}

// A high tone's upper harmonics lie beyond half the sample rate; a naive square wave folds them
// back as whistles at frequencies of their own (a 5 kHz tone at 48 kHz: its 9th harmonic as a
// 3 kHz tone at -19 dB). The band-limited wave keeps them far below hearing next to the tone.
TEST(SquareWaveTest, HighTonesDoNotFoldBackAsWhistles) {
  SquareWave wave(kRate);
  wave.SetFrequency(5000);
  Render(wave, kRate / 10);
  const std::vector<float> second = Render(wave, kRate);
  const double tone = Magnitude(second, 5000);
  EXPECT_GT(tone, SquareWave::kAmplitude * 0.5);
  for (const double folded : {3000.0, 7000.0, 13000.0, 17000.0}) {
    EXPECT_LT(20 * std::log10(Magnitude(second, folded) / tone), -60) << folded;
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
  // A tone whose edges fall at every position between two samples shows the steepest edge.
  SquareWave wave(kRate);
  wave.SetFrequency(441);
  std::vector<float> steady = Render(wave, kRate);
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
  Render(switched, kRate / 10);
  EXPECT_TRUE(switched.Silent());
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
