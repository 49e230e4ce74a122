#include "platform/sdl/speaker_timeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/square_wave.h"

namespace platform::sdl {
namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;  // samples per callback, about 10.7 ms
constexpr std::uint64_t kDelayUs = 26000;

// Samples that carry sound: a tone is on at full level somewhere in them.
int SoundingSamples(const std::vector<float>& samples) {
  int sounding = 0;
  for (float s : samples) sounding += s > SquareWave::kAmplitude / 2 || s < -SquareWave::kAmplitude / 2;
  return sounding;
}

// Plays `changes` through callbacks that come every buffer, the first at `firstCallbackUs`.
std::vector<float> Play(const std::vector<std::pair<std::uint64_t, int>>& changes,
                        std::uint64_t firstCallbackUs, int callbacks) {
  SquareWave wave(kRate);
  SpeakerTimeline timeline(kRate, kDelayUs);
  std::vector<float> out;
  std::size_t next = 0;
  for (int i = 0; i < callbacks; ++i) {
    const std::uint64_t nowUs = firstCallbackUs + std::uint64_t(i) * kBuffer * 1000000 / kRate;
    while (next < changes.size() && changes[next].first <= nowUs) {
      timeline.Change(changes[next].first, changes[next].second);
      ++next;
    }
    std::vector<float> buffer(kBuffer);
    timeline.Render(wave, buffer.data(), kBuffer, nowUs);
    out.insert(out.end(), buffer.begin(), buffer.end());
  }
  return out;
}

// A 10 ms shot between two callbacks is heard for its 10 ms wherever the callbacks fall.
TEST(SpeakerTimelineTest, ABeepShorterThanABufferKeepsItsLength) {
  for (std::uint64_t phaseUs = 0; phaseUs < 11000; phaseUs += 500) {
    const std::uint64_t start = 100000 + phaseUs;
    const auto out = Play({{start, 1000}, {start + 10000, 0}}, 50000, 40);
    const int sounding = SoundingSamples(out);
    EXPECT_GE(sounding, 480 - 96) << phaseUs;  // less the 2 ms fade-in
    EXPECT_LE(sounding, 480 + 96) << phaseUs;
  }
}

// Beeps follow one another at their own spacing, a fixed delay after the game made them.
TEST(SpeakerTimelineTest, TonesPlayInOrderAtTheirOwnTimes) {
  const auto out = Play({{100000, 2000}, {110000, 0}, {130000, 500}, {160000, 0}}, 50000, 40);
  // The first callback's first sample is the sound of 50 ms less the delay.
  const auto sampleOf = [](std::uint64_t us) { return int((us - (50000 - kDelayUs)) * kRate / 1000000); };
  const auto level = [&out](int from, int to) {
    return SoundingSamples(std::vector<float>(out.begin() + from, out.begin() + to));
  };
  EXPECT_EQ(level(sampleOf(90000), sampleOf(100000)), 0);
  EXPECT_GT(level(sampleOf(103000), sampleOf(109000)), 250);
  EXPECT_EQ(level(sampleOf(113000), sampleOf(130000)), 0);
  EXPECT_GT(level(sampleOf(133000), sampleOf(159000)), 1200);
  EXPECT_EQ(level(sampleOf(163000), int(out.size())), 0);
}

// After a stall the audio does not fall behind the game for good: it starts over at the delay.
TEST(SpeakerTimelineTest, AStalledDeviceCatchesUp) {
  SquareWave wave(kRate);
  SpeakerTimeline timeline(kRate, kDelayUs);
  std::vector<float> buffer(kBuffer);
  timeline.Render(wave, buffer.data(), kBuffer, 100000);
  timeline.Change(1000000, 800);
  timeline.Render(wave, buffer.data(), kBuffer, 1000000 + kDelayUs);
  EXPECT_GT(SoundingSamples(buffer), kBuffer / 2);
}

}  // namespace
}  // namespace platform::sdl
