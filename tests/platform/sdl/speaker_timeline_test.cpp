#include "platform/sdl/speaker_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/square_wave.h"

namespace platform::sdl {
namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;  // samples per callback, about 10.7 ms
constexpr std::uint64_t kStartUs = 50000;

using Changes = std::vector<std::pair<std::uint64_t, int>>;

// The wall time the device's pace asks for the stream's sample `sample`: the callback that
// writes a buffer comes one buffer before it plays. Rounded up: a callback is never early.
std::uint64_t PaceUs(std::uint64_t sample) {
  return kStartUs + (sample * 1000000 + kRate - 1) / kRate;
}

// Plays `changes` through callbacks of kBuffer samples, the callback for the stream's sample n
// coming at `callbackUs(n)`; each change reaches the timeline before the first callback after
// it.
template <typename CallbackUs>
std::vector<float> Play(const Changes& changes, int callbacks, CallbackUs callbackUs) {
  SquareWave wave(kRate);
  SpeakerTimeline timeline(kRate);
  std::vector<float> out;
  std::size_t next = 0;
  for (int i = 0; i < callbacks; ++i) {
    const std::uint64_t nowUs = callbackUs(static_cast<std::uint64_t>(i) * kBuffer);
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

// The same wave with each change at its own sample of the stream.
std::vector<float> Expected(const std::vector<std::pair<int, int>>& atSamples, int samples) {
  SquareWave wave(kRate);
  std::vector<float> out(static_cast<std::size_t>(samples));
  int done = 0;
  for (const auto& [at, hz] : atSamples) {
    wave.Render(out.data() + done, at - done);
    done = at;
    wave.SetFrequency(hz);
  }
  wave.Render(out.data() + done, samples - done);
  return out;
}

// The first sample where two plays differ; -1 when they are the same.
int FirstDifference(const std::vector<float>& played, const std::vector<float>& expected) {
  if (played.size() != expected.size()) return 0;
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (played[i] != expected[i]) return static_cast<int>(i);
  }
  return -1;
}

// The stream's sample where a change at `us` belongs: its time on the device's pace, one
// buffer on (once the stream's first buffer, which counts as two, is out of the window).
int SampleOf(std::uint64_t us) {
  const double sinceStart = static_cast<double>(us) - static_cast<double>(kStartUs);
  return static_cast<int>(std::ceil(sinceStart * kRate / 1e6)) + kBuffer;
}

// Well after the device opened.
constexpr std::uint64_t kSettledUs = kStartUs + 1000000;

// A shot shorter than a buffer, a tone and a click, each at its own sample one buffer after
// its time on the device's pace, wherever they fall between two callbacks.
TEST(SpeakerTimelineTest, EachChangePlaysOneBufferAfterItsTimeOnTheDevicesPace) {
  for (std::uint64_t phaseUs = 0; phaseUs < 11000; phaseUs += 700) {
    const std::uint64_t shot = kSettledUs + phaseUs;
    const Changes changes = {{shot, 60},           {shot + 10000, 0},  {shot + 30000, 800},
                             {shot + 130000, 440}, {shot + 230000, 0}, {shot + 231000, 2000},
                             {shot + 232000, 0}};
    std::vector<std::pair<int, int>> at;
    for (const auto& [us, hz] : changes) at.emplace_back(SampleOf(us), hz);
    const auto played = Play(changes, 130, PaceUs);
    EXPECT_EQ(FirstDifference(played, Expected(at, 130 * kBuffer)), -1) << phaseUs;
  }
}

// On a busy machine the callbacks come late, some by more than a buffer, and then in a burst
// to catch up; the device's pace is the earliest of them, and every change keeps its sample.
TEST(SpeakerTimelineTest, LateAndBurstingCallbacksKeepEveryChangesSample) {
  const Changes changes = {{kSettledUs, 60},           {kSettledUs + 10000, 0},
                           {kSettledUs + 80000, 1000}, {kSettledUs + 85000, 0},
                           {kSettledUs + 300000, 30},  {kSettledUs + 370000, 20},
                           {kSettledUs + 440000, 0}};
  const auto onPace = Play(changes, 150, PaceUs);
  // Late by 0 to 17 ms, never so late that the device would have run dry.
  const auto busy = Play(changes, 150, [](std::uint64_t sample) {
    const std::uint64_t callback = sample / kBuffer;
    return PaceUs(sample) + (callback % 7 == 3 ? 17000 : callback % 3 * 4000);
  });
  EXPECT_EQ(FirstDifference(busy, onPace), -1);
}

// A device just opened takes one buffer, or two at once. Either way the tones made just
// before and just after play at their own samples, counting the first buffer as two.
TEST(SpeakerTimelineTest, TheFirstTonesKeepTheirPlacesWhateverTheDeviceTakesAtFirst) {
  const Changes changes = {
      {kStartUs - 100, 60}, {kStartUs + 9900, 0}, {kStartUs + 40000, 500}, {kStartUs + 50000, 0}};
  std::vector<std::pair<int, int>> at;
  for (const auto& [us, hz] : changes) at.emplace_back(SampleOf(us) + kBuffer, hz);
  const auto expected = Expected(at, 20 * kBuffer);
  EXPECT_EQ(FirstDifference(Play(changes, 20, PaceUs), expected), -1) << "one buffer";
  const auto twoAtOnce = [](std::uint64_t sample) {
    return sample == 0 ? PaceUs(0) : PaceUs(sample - kBuffer);
  };
  EXPECT_EQ(FirstDifference(Play(changes, 20, twoAtOnce), expected), -1) << "two at once";
}

// A sound server asks for its whole queue at the start, then for what has played, in pieces of
// any size, each when the queue has that much room; its first request counts as one buffer.
// The tones made just after the start and later play at their samples, one queue after their
// times.
TEST(SpeakerTimelineTest, OnAServersRequestsEachToneIsOneQueueAfterItsTime) {
  constexpr int kQueue = 3 * kBuffer;
  const Changes changes = {{kStartUs + 2000, 60}, {kStartUs + 12000, 0}, {kStartUs + 40000, 500},
                           {kStartUs + 50000, 0}, {kSettledUs, 700},     {kSettledUs + 30000, 0}};
  std::vector<std::pair<int, int>> at;
  for (const auto& [us, hz] : changes) at.emplace_back(SampleOf(us) - kBuffer + kQueue, hz);
  SquareWave wave(kRate);
  SpeakerTimeline timeline(kRate, 1);
  constexpr int kSamples = 60000;
  std::vector<float> out(kSamples);
  const int pieces[] = {160, 480, 512, 300, 97};
  std::size_t next = 0;
  for (int written = 0, i = 0; written < kSamples; ++i) {
    const int count = std::min(written == 0 ? kQueue : pieces[i % 5], kSamples - written);
    // Asked for once the queue's end, after this piece, is one queue ahead of the playing.
    const std::uint64_t nowUs = PaceUs(static_cast<std::uint64_t>(written + count - kQueue));
    while (next < changes.size() && changes[next].first <= nowUs) {
      timeline.Change(changes[next].first, changes[next].second);
      ++next;
    }
    timeline.Render(wave, out.data() + written, count, nowUs);
    written += count;
  }
  EXPECT_EQ(FirstDifference(out, Expected(at, kSamples)), -1);
}

// The start-up buffer leaves the pace while a long tone sounds: the tone keeps its length, and
// only the next one moves to the new pace.
TEST(SpeakerTimelineTest, AToneSoundingWhenThePaceMovesKeepsItsLength) {
  const Changes changes = {{kStartUs + 200000, 440},
                           {kStartUs + 1200000, 0},
                           {kStartUs + 1500000, 880},
                           {kStartUs + 1510000, 0}};
  const auto expected = Expected({{SampleOf(kStartUs + 200000) + kBuffer, 440},
                                  {SampleOf(kStartUs + 1200000) + kBuffer, 0},
                                  {SampleOf(kStartUs + 1500000), 880},
                                  {SampleOf(kStartUs + 1510000), 0}},
                                 160 * kBuffer);
  EXPECT_EQ(FirstDifference(Play(changes, 160, PaceUs), expected), -1);
}

// A device that stalls for a fifth of a second runs behind its old pace for good. The tones
// made during the stall keep the old pace and so their lengths; once the window has passed, a
// change plays one buffer after its time again, on the new pace.
TEST(SpeakerTimelineTest, AfterAStallTonesKeepTheirLengthsAndTheDelayComesBack) {
  constexpr std::uint64_t kStallUs = 200000;
  constexpr std::uint64_t kStallAtSample = 120 * kBuffer;
  const auto callbackUs = [](std::uint64_t sample) {
    return sample < kStallAtSample ? PaceUs(sample) : PaceUs(sample) + kStallUs;
  };
  // During the stall: a 10 ms shot, then a tone 40 ms later; two seconds on, one more tone.
  const std::uint64_t shot = PaceUs(kStallAtSample) + 50000;
  const std::uint64_t later = shot + 2000000;
  const Changes changes = {{shot, 60},        {shot + 10000, 0}, {shot + 50000, 500},
                           {shot + 60000, 0}, {later, 700},      {later + 20000, 0}};
  const auto newPace = [](std::uint64_t us) { return SampleOf(us - kStallUs); };
  const auto played = Play(changes, 360, callbackUs);
  EXPECT_EQ(FirstDifference(played, Expected({{SampleOf(shot), 60},
                                              {SampleOf(shot + 10000), 0},
                                              {SampleOf(shot + 50000), 500},
                                              {SampleOf(shot + 60000), 0},
                                              {newPace(later), 700},
                                              {newPace(later + 20000), 0}},
                                             360 * kBuffer)),
            -1);
}

// A change stamped just before a callback that took the device's lock first reaches the
// timeline after it, when the stream has passed its place: it plays at once, and the one after
// it keeps its distance.
TEST(SpeakerTimelineTest, AChangeTooLateForItsPlacePlaysAtOnceAndTheNextKeepsItsDistance) {
  constexpr int kBefore = 100;  // callbacks on pace first
  SquareWave wave(kRate);
  SpeakerTimeline timeline(kRate);
  std::vector<float> out((kBefore + 3) * kBuffer);
  for (int i = 0; i <= kBefore; ++i) {
    timeline.Render(wave, out.data() + i * kBuffer, kBuffer, PaceUs(i * kBuffer));
  }
  timeline.Change(PaceUs(kBefore * kBuffer) - 2000, 1000);
  timeline.Change(PaceUs(kBefore * kBuffer) + 8000, 0);
  for (int i = kBefore + 1; i < kBefore + 3; ++i) {
    timeline.Render(wave, out.data() + i * kBuffer, kBuffer, PaceUs(i * kBuffer));
  }
  constexpr int kAt = (kBefore + 1) * kBuffer;
  EXPECT_EQ(FirstDifference(out, Expected({{kAt, 1000}, {kAt + 480, 0}}, (kBefore + 3) * kBuffer)),
            -1);
}

}  // namespace
}  // namespace platform::sdl
