#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "service_run.h"

namespace platform {
namespace {

constexpr std::uint32_t kSecondMs = 1000, kMinuteMs = 60 * kSecondMs,
                        kHourMs = 60 * kMinuteMs;

TEST(ClockTicks, TimeOfDayOfATickIsTheStartOfThatTick) {
  struct Case {
    std::uint32_t ticks, ms;
  };
  // 65536 / 1193182 s per tick, about 54.9 ms; the BIOS day ends after 0x1800B0 ticks.
  const Case cases[] = {{0, 0},           {1, 54},          {18, 988},       {19, 1043},
                        {1092, 59978},    {1093, 60033},    {1573039, 86399798},
                        {0x1800B0, 0},    {0x1800B0 + 19, 1043}};
  for (const Case& c : cases) EXPECT_EQ(dos::TicksToTimeOfDayMs(c.ticks), c.ms) << c.ticks;
}

struct Reading {
  std::uint16_t hour, minute, second, hundredths;
  std::uint32_t DayHundredths() const {
    return ((hour * 60u + minute) * 60u + second) * 100u + hundredths;
  }
};

Reading ReadClock() {
  Reading r{};
  dos::GetTime(r.hour, r.minute, r.second, r.hundredths);
  return r;
}

class ClockTest : public ServiceRun {
 protected:
  void StartAt(std::uint32_t timeOfDayMs) {
    host = VirtualHost(timeOfDayMs);
    Restart();
  }

  // The distinct readings while the virtual time runs on in `spanMs` delays of 1 ms (each
  // reading's poll adds 0.1 ms).
  std::vector<Reading> Watch(std::uint32_t spanMs) {
    std::vector<Reading> seen{ReadClock()};
    for (std::uint32_t i = 0; i < spanMs; ++i) {
      host.Delay(1);
      const Reading r = ReadClock();
      if (r.DayHundredths() != seen.back().DayHundredths()) seen.push_back(r);
    }
    return seen;
  }
};

// The clock steps once per tick by 5 or 6 hundredths, across the minute and across midnight,
// where the BIOS day ends a little early (after 23:59:59.79).
TEST_F(ClockTest, StepsByTicksAcrossAMinuteAndMidnight) {
  struct Case {
    std::uint32_t startMs;
    Reading first, last;
  };
  const Case cases[] = {
      {12 * kHourMs + 59 * kSecondMs + 900, {12, 0, 59, 85}, {12, 1, 0, 39}},
      {23 * kHourMs + 59 * kMinuteMs + 59 * kSecondMs + 500, {23, 59, 59, 46}, {0, 0, 0, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startMs);
    StartAt(c.startMs);
    const std::vector<Reading> seen = Watch(500);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().DayHundredths(), c.first.DayHundredths());
    EXPECT_EQ(seen.back().DayHundredths(), c.last.DayHundredths());
    constexpr std::uint32_t kDayHundredths = 8'640'000;
    for (std::size_t i = 1; i < seen.size(); ++i) {
      std::uint32_t step = seen[i].DayHundredths() - seen[i - 1].DayHundredths();
      if (seen[i].DayHundredths() == 0) {
        EXPECT_EQ(seen[i - 1].DayHundredths(), 23 * 360000u + 59 * 6000u + 59 * 100u + 79);
        continue;
      }
      step %= kDayHundredths;
      EXPECT_TRUE(step == 5 || step == 6) << "step " << step << " at " << i;
    }
  }
}

// A host may sleep until NextClockStepUs: the reading stays the same up to the microsecond
// before it and changes at it, one tick (about 54.9 ms) after the last, also across midnight.
// A delay of nothing before each reading keeps its poll from being idle, so that each passes
// exactly the quantum set.
TEST_F(ClockTest, NextTickIsWhereTheReadingChanges) {
  for (const std::uint32_t startMs : {12 * kHourMs + 7, 23 * kHourMs + 59 * kMinuteMs +
                                                            59 * kSecondMs + 700}) {
    SCOPED_TRACE(startMs);
    StartAt(startMs);
    host.SetPollQuantumUs(0);
    Reading before = ReadClock();
    std::uint64_t tick = dos::NextClockStepUs(startMs, host.NowUs());
    for (int step = 0; step < 30; ++step) {
      host.SetPollQuantumUs(static_cast<std::uint32_t>(tick - 1 - host.NowUs()));
      host.Delay(0);
      EXPECT_EQ(ReadClock().DayHundredths(), before.DayHundredths()) << step;
      host.SetPollQuantumUs(1);
      host.Delay(0);
      const Reading after = ReadClock();
      EXPECT_NE(after.DayHundredths(), before.DayHundredths()) << step;
      const std::uint64_t next = dos::NextClockStepUs(startMs, host.NowUs());
      EXPECT_TRUE(next - tick == 54925 || next - tick == 54926) << next - tick;
      before = after;
      tick = next;
    }
  }
}

TEST_F(ClockTest, ReadingTheClockLetsTheHostRun) {
  const std::uint64_t before = host.NowUs();
  ReadClock();
  EXPECT_GT(host.NowUs(), before);
}

}  // namespace
}  // namespace platform
