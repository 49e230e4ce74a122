// Game time by the rule of host.h, the same in the window's pacing and in the headless host
// that replays the window's recordings: one table of polls, delays, drawing and keys, played
// on both, with the game time after every step and where each key is given written down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/game_pacer.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace platform {
namespace {

// At noon the PC timer's clock steps at these microseconds of the run; started at 58.112 s
// after midnight, its first step falls on a whole millisecond.
constexpr std::uint64_t kFirstStepUs = 36'367, kSecondStepUs = 91'293;
constexpr std::uint32_t kStepOnAMillisecondDayMs = 58'112;
constexpr std::uint64_t kWholeMsStepUs = 54'000;

enum class Do { kPoll, kDrawAndPoll, kDelay };

// `times` steps alike, and the game time after the last of them.
struct Steps {
  Do what;
  int times;
  std::uint32_t delayMs;
  std::uint64_t endUs;
};

Steps Polls(int times, std::uint64_t endUs) { return {Do::kPoll, times, 0, endUs}; }
Steps DrawAndPolls(int times, std::uint64_t endUs) { return {Do::kDrawAndPoll, times, 0, endUs}; }
Steps Delay(std::uint32_t ms, std::uint64_t endUs) { return {Do::kDelay, 1, ms, endUs}; }

// A key arrives at `arrivesUs` of the window's clock; the window gives it at `givenMs`, and so
// its recording has it there; the game has it after the step that ends at `seenUs`.
struct Key {
  std::uint64_t arrivesUs;
  std::uint64_t givenMs;
  std::uint64_t seenUs;
};

struct Case {
  const char* name;
  std::vector<Steps> steps;
  std::vector<Key> keys;
  std::uint32_t startOfDayMs = VirtualHost::kNoon;
};

// What a host made of a case.
struct Played {
  std::vector<std::uint64_t> afterStepUs;  // game time after every single poll or delay
  std::vector<std::uint64_t> givenUs;      // game time at which each key was given
  std::vector<std::uint64_t> seenUs;       // game time after the step that gave each key
};

// The window's pacing over a clock that keeps up with game time, so that pacing against the
// wall never shows and only the rule does; the case's keys arrive on that clock.
class PacedGame final : public Host, private PacedHost {
 public:
  PacedGame(const Case& c, Played& played)
      : keys_(c.keys), startOfDayMs_(c.startOfDayMs), played_(played) {}

  std::uint64_t NowUs() override { return pacer_.NowUs(); }
  std::uint32_t StartTimeOfDayMs() override { return startOfDayMs_; }
  void Poll() override {
    pacer_.Poll(startOfDayMs_);
    pacer_.Settle();
  }
  void Delay(std::uint32_t ms) override {
    pacer_.Delay(ms);
    pacer_.Settle();
  }
  void SpeakerChanged(int) override {}

 private:
  std::uint64_t ClockUs() override {
    clockUs_ = std::max(clockUs_, pacer_.NowUs());
    return clockUs_;
  }
  void PumpEvents() override {
    for (; next_ < keys_.size() && keys_[next_].arrivesUs <= ClockUs(); ++next_)
      pacer_.QueueKey(kbd::CharKey(static_cast<std::uint8_t>('a' + next_)));
  }
  void PresentChanged() override {}
  void WaitUntil(std::uint64_t untilUs, bool forInput) override {
    while (const auto wake = pacer_.WakeUs(ClockUs(), untilUs, forInput)) {
      const bool keyFirst = next_ < keys_.size() && keys_[next_].arrivesUs < *wake;
      clockUs_ = keyFirst ? std::max(clockUs_, keys_[next_].arrivesUs) : *wake;
      PumpEvents();
    }
  }
  void Giving(const QueuedInput&, std::uint64_t atMs) override {
    played_.givenUs.push_back(atMs * 1000);
  }

  const std::vector<Key>& keys_;
  const std::uint32_t startOfDayMs_;
  Played& played_;
  GamePacer pacer_{*this};
  std::uint64_t clockUs_ = 0;
  std::size_t next_ = 0;
};

// The case's steps on the machine's current host, as a game loop makes them.
void PlaySteps(const Case& c, Played& played) {
  Host& host = CurrentHost();
  for (const Steps& steps : c.steps) {
    for (int i = 0; i < steps.times; ++i) {
      if (steps.what == Do::kDrawAndPoll) Touch();
      if (steps.what == Do::kDelay) {
        host.Delay(steps.delayMs);
      } else {
        host.Poll();
      }
      played.afterStepUs.push_back(host.NowUs());
      while (played.seenUs.size() < played.givenUs.size()) played.seenUs.push_back(host.NowUs());
    }
  }
}

void StartRunOn(Host& host) {
  MachineConfig config;
  config.host = &host;
  config.heapBytes = 4096;
  StartRun(config);
}

Played PlayInTheWindow(const Case& c) {
  Played played;
  PacedGame host(c, played);
  StartRunOn(host);
  PlaySteps(c, played);
  return played;
}

// The keys at the window's milliseconds, as a replay of its recording gives them.
Played PlayHeadless(const Case& c) {
  Played played;
  VirtualHost host(c.startOfDayMs);
  StartRunOn(host);
  for (std::size_t k = 0; k < c.keys.size(); ++k) {
    host.At(c.keys[k].givenMs * 1000, [&host, &played, k] {
      played.givenUs.push_back(host.NowUs());
      kbd::PushKey(kbd::CharKey(static_cast<std::uint8_t>('a' + k)));
    });
  }
  PlaySteps(c, played);
  return played;
}

// The run's first poll finds news (nothing has ended before it), so the first row of
// kIdlePollsBeforeJump idle polls ends with the 17th poll and the 18th jumps.
const Case kCases[] = {
    {"a delay passes its milliseconds and gives what came during it at its end",
     {Polls(1, 100), Delay(7, 7'100), Delay(0, 7'100), Delay(3, 10'100)},
     {{4'000, 7, 7'100}, {8'000, 10, 10'100}}},
    {"busy polls pass a quantum each and give input at the millisecond they reach",
     {DrawAndPolls(25, 2'500)},
     {{1'250, 2, 2'000}}},
    {"a row of idle polls ends in the jump to the clock's next step, and a new row follows",
     {Polls(17, 1'700), Polls(1, kFirstStepUs), Polls(16, kFirstStepUs + 1'600),
      Polls(1, kSecondStepUs)},
     {}},
    {"input due before the step cuts the jump short, and the row starts again after it",
     {Polls(17, 1'700), Polls(1, 20'000), Polls(17, 21'700), Polls(1, kFirstStepUs)},
     {{20'000, 20, 20'000}}},
    {"input that came in a poll without a whole millisecond ends the jump at the next one",
     {Polls(17, 1'700), Polls(1, 2'000), Polls(3, 2'300)},
     {{1'550, 2, 2'000}}},
    {"input is given at whole milliseconds, also while game time is between them",
     {Polls(17, 1'700), Polls(1, 6'000), Polls(17, 7'700), Polls(1, kFirstStepUs),
      DrawAndPolls(7, kFirstStepUs + 700)},
     {{5'500, 6, 6'000}, {36'500, 37, 37'067}}},
    {"input too late for a whole millisecond before the step is given after the jump",
     {Polls(17, 1'700), Polls(1, kFirstStepUs), Polls(7, kFirstStepUs + 700)},
     {{36'200, 37, 37'067}}},
    {"input due at the step's own millisecond comes with the jump to it",
     {Polls(17, 1'700), Polls(1, kWholeMsStepUs), Polls(1, kWholeMsStepUs + 100)},
     {{53'500, 54, kWholeMsStepUs}},
     kStepOnAMillisecondDayMs},
    {"a delay breaks the row of idle polls",
     {Polls(10, 1'000), Delay(1, 2'000), Polls(16, 3'600), Polls(1, kFirstStepUs)},
     {}},
    {"a changed screen breaks the row of idle polls",
     {Polls(10, 1'000), DrawAndPolls(1, 1'100), Polls(16, 2'700), Polls(1, kFirstStepUs)},
     {}},
};

TEST(GameTimeRule, TheWindowAndTheHeadlessHostKeepTheSameTime) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Played window = PlayInTheWindow(c);
    const Played headless = PlayHeadless(c);
    EXPECT_EQ(window.afterStepUs, headless.afterStepUs);
    std::vector<std::uint64_t> endUs;
    std::size_t step = 0;
    for (const Steps& steps : c.steps) {
      step += steps.times;
      ASSERT_LE(step, window.afterStepUs.size());
      endUs.push_back(window.afterStepUs[step - 1]);
    }
    std::vector<std::uint64_t> expectedEndUs, expectedGivenUs, expectedSeenUs;
    for (const Steps& steps : c.steps) expectedEndUs.push_back(steps.endUs);
    for (const Key& key : c.keys) {
      expectedGivenUs.push_back(key.givenMs * 1000);
      expectedSeenUs.push_back(key.seenUs);
    }
    EXPECT_EQ(endUs, expectedEndUs);
    EXPECT_EQ(window.givenUs, expectedGivenUs);
    EXPECT_EQ(headless.givenUs, expectedGivenUs);
    EXPECT_EQ(window.seenUs, expectedSeenUs);
    EXPECT_EQ(headless.seenUs, expectedSeenUs);
  }
}

}  // namespace
}  // namespace platform
