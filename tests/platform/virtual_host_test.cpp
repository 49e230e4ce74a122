#include "platform/virtual/virtual_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/program_end.h"
#include "platform/sound.h"

namespace platform {
namespace {

TEST(VirtualHost, TimePassesByPollQuantumAndByDelays) {
  VirtualHost host;
  EXPECT_EQ(host.NowUs(), 0u);
  host.Poll();
  EXPECT_EQ(host.NowUs(), VirtualHost::kDefaultPollQuantumUs);
  host.Delay(7);
  EXPECT_EQ(host.NowUs(), VirtualHost::kDefaultPollQuantumUs + 7000);
  host.Delay(0);
  EXPECT_EQ(host.NowUs(), VirtualHost::kDefaultPollQuantumUs + 7000);
  host.SetPollQuantumUs(1000);
  host.Poll();
  EXPECT_EQ(host.NowUs(), VirtualHost::kDefaultPollQuantumUs + 8000);
}

TEST(VirtualHost, StartsAtTheGivenTimeOfDay) {
  EXPECT_EQ(VirtualHost().StartTimeOfDayMs(), 12u * 3600u * 1000u);
  EXPECT_EQ(VirtualHost(1234).StartTimeOfDayMs(), 1234u);
}

// An action due inside a delay sees the clock at its own time, not at the delay's end, and
// actions run in time order, those of the same time in the order they were given.
TEST(VirtualHost, ActionsRunAtTheirTimesInOrder) {
  VirtualHost host;
  std::vector<std::pair<int, std::uint64_t>> seen;
  auto record = [&](int id) { return [&, id] { seen.push_back({id, host.NowUs()}); }; };
  host.At(3000, record(3));
  host.At(1500, record(1));
  host.At(1500, record(2));
  host.At(9000, record(4));
  host.Delay(5);
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::uint64_t>>{{1, 1500}, {2, 1500}, {3, 3000}}));
  EXPECT_EQ(host.NowUs(), 5000u);
}

// The poll whose quantum reaches an action's time runs it before returning, so a program that
// polls in a loop sees input at the exact time it was given.
TEST(VirtualHost, PollingReachesAnActionAtItsExactTime) {
  VirtualHost host;
  std::uint64_t ranAt = 0;
  host.At(1000, [&] { ranAt = host.NowUs(); });
  int polls = 0;
  while (ranAt == 0) {
    host.Poll();
    ++polls;
  }
  EXPECT_EQ(ranAt, 1000u);
  EXPECT_EQ(host.NowUs(), 1000u);
  EXPECT_EQ(polls, 10);
}

TEST(VirtualHost, ActionsGivenLateRunOnTheNextPollBeforeTimePasses) {
  VirtualHost host;
  host.Delay(2);
  std::vector<std::uint64_t> seen;
  host.At(500, [&] {
    seen.push_back(host.NowUs());
    host.At(0, [&] { seen.push_back(host.NowUs()); });
  });
  host.Poll();
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{2000, 2000}));
  EXPECT_EQ(host.NowUs(), 2000u + VirtualHost::kDefaultPollQuantumUs);
}

// A program that polls with nothing new spends only a row of polls before time jumps to the
// clock's next step; input (not a look) cuts the jump short at its own time; and after each
// jump a new row starts, so a loop that reads the clock in one of its several polls sees every
// step of it.
TEST(VirtualHost, IdlePollsJumpToTheNextClockStepOrInput) {
  VirtualHost host;
  MachineConfig config;
  config.host = &host;
  StartRun(config);
  const std::uint64_t firstStep = dos::NextClockStepUs(VirtualHost::kNoon, 0);
  ASSERT_GT(firstStep, 0u);
  ASSERT_LE(firstStep, 55'000u);
  int polls = 0;
  while (host.NowUs() < firstStep) {
    host.Poll();
    ++polls;
  }
  EXPECT_EQ(host.NowUs(), firstStep);
  EXPECT_EQ(polls, kIdlePollsBeforeJump + 2);

  bool looked = false, typed = false;
  const std::uint64_t lookAt = host.NowUs() + 5000, keyAt = host.NowUs() + 20'000;
  host.At(lookAt, [&] { looked = true; }, VirtualHost::ActionKind::kLook);
  host.At(keyAt, [&] { typed = true; });
  while (!typed) host.Poll();
  EXPECT_TRUE(looked);
  EXPECT_EQ(host.NowUs(), keyAt);

  // Four polls a round, the clock read in the last: each step shows.
  std::vector<std::uint64_t> seen;
  std::uint16_t h, m, s, hundredths, last = 100;
  while (seen.size() < 20) {
    for (int i = 0; i < 3; ++i) host.Poll();
    dos::GetTime(h, m, s, hundredths);
    if (hundredths != last) seen.push_back(host.NowUs());
    last = hundredths;
  }
  // (The first reading is the key's time, between steps.)
  for (std::size_t i = 2; i < seen.size(); ++i) {
    EXPECT_LT(seen[i] - seen[i - 1], 56'000u) << i;
    EXPECT_GT(seen[i] - seen[i - 1], 53'000u) << i;
  }
}

// The limit itself is still reached (and its actions run); passing it stops the run there.
TEST(VirtualHost, TimeLimitStopsTheRunAtTheLimit) {
  VirtualHost host;
  host.SetTimeLimitUs(1000);
  bool atLimit = false, pastLimit = false;
  host.At(1000, [&] { atLimit = true; });
  host.At(1001, [&] { pastLimit = true; });
  for (int i = 0; i < 10; ++i) host.Poll();
  EXPECT_EQ(host.NowUs(), 1000u);
  EXPECT_TRUE(atLimit);
  try {
    host.Poll();
    FAIL() << "the poll past the limit returned";
  } catch (const RunStopped& stop) {
    EXPECT_EQ(stop.atUs, 1000u);
  }
  EXPECT_FALSE(pastLimit);
  EXPECT_EQ(host.NowUs(), 1000u);
}

TEST(VirtualHost, DelayAcrossTheLimitStopsAtTheLimit) {
  VirtualHost host;
  host.SetTimeLimitUs(2500);
  host.Delay(1);
  EXPECT_THROW(host.Delay(2), RunStopped);
  EXPECT_EQ(host.NowUs(), 2500u);
}

// The speaker and the program end reach the host through the platform: tones are logged at
// the virtual time of each change, and the end with its code and time.
TEST(VirtualHost, LogsToneChangesAndTheProgramEnd) {
  VirtualHost host;
  MachineConfig config;
  config.host = &host;
  StartRun(config);
  const int code = RunProgram([] {
    snd::Sound(440);
    snd::Delay(100);
    snd::Sound(880);
    snd::Delay(50);
    snd::NoSound();
    snd::Delay(10);
    Halt(4);
  });
  EXPECT_EQ(code, 4);
  ASSERT_EQ(host.Tones().size(), 3u);
  EXPECT_EQ(host.Tones()[0].atUs, 0u);
  EXPECT_EQ(host.Tones()[0].hz, 440);
  EXPECT_EQ(host.Tones()[1].atUs, 100000u);
  EXPECT_EQ(host.Tones()[1].hz, 880);
  EXPECT_EQ(host.Tones()[2].atUs, 150000u);
  EXPECT_EQ(host.Tones()[2].hz, 0);
  EXPECT_TRUE(host.Ended());
  EXPECT_EQ(host.ExitCode(), 4);
  EXPECT_EQ(host.EndedAtUs(), 160000u);
}

TEST(VirtualHost, ABodyThatReturnsEndsWithCodeZero) {
  VirtualHost host;
  MachineConfig config;
  config.host = &host;
  StartRun(config);
  EXPECT_FALSE(host.Ended());
  EXPECT_EQ(RunProgram([] { snd::Delay(30); }), 0);
  EXPECT_TRUE(host.Ended());
  EXPECT_EQ(host.ExitCode(), 0);
  EXPECT_EQ(host.EndedAtUs(), 30000u);
}

}  // namespace
}  // namespace platform
