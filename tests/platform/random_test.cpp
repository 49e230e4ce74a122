/*
 * Checks the random generator: repeatable sequences, range and spread, and where Randomize takes
 * its seed from. The generator's state is shared by all callers, so each test sets the seed or
 * restarts the run before drawing.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "service_run.h"

namespace platform {
namespace {

using RandomTest = ServiceRun;

std::vector<std::uint32_t> Draw(int count, std::uint32_t n) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(rnd::Random(n));
  return values;
}

TEST_F(RandomTest, SameSeedSameSequence) {
  rnd::SetSeed(12345);
  const auto first = Draw(50, 1000);
  rnd::SetSeed(12345);
  EXPECT_EQ(Draw(50, 1000), first);
  rnd::SetSeed(12346);
  EXPECT_NE(Draw(50, 1000), first);
  Restart();
  const auto fromPowerOn = Draw(50, 1000);
  Restart();
  EXPECT_EQ(Draw(50, 1000), fromPowerOn);
}

TEST_F(RandomTest, StaysInRangeAndCoversItEvenly) {
  rnd::SetSeed(7);
  // Both 0 and 1 leave 0 as the only answer, so a range of 0 must not divide by zero.
  for (std::uint32_t n : {0u, 1u}) {
    for (std::uint32_t v : Draw(100, n)) EXPECT_EQ(v, 0u);
  }
  for (std::uint32_t v : Draw(1000, 0xFFFFFFFFu)) EXPECT_LT(v, 0xFFFFFFFFu);
  std::array<int, 6> counts{};
  for (std::uint32_t v : Draw(60000, 6)) {
    ASSERT_LT(v, 6u);
    ++counts[v];
  }
  // Chance alone spreads each count by about 91 around 10000, so 300 is a little over three
  // deviations; the fixed seed makes the outcome repeatable.
  for (int count : counts) EXPECT_NEAR(count, 10000, 300);
}

class RandomizeTest : public ServiceRun {
 protected:
  // The host gets its new clock before the run restarts, and Randomize comes last, since it reads
  // the time of day.
  std::uint32_t SeedAt(std::uint32_t timeOfDayMs) {
    host = VirtualHost(timeOfDayMs);
    Restart();
    rnd::Randomize();
    return rnd::Seed();
  }
};

TEST_F(RandomizeTest, SeedsFromTheTimeOfDayOrTheRunsFixedSeed) {
  const std::uint32_t noon = SeedAt(VirtualHost::kNoon);
  EXPECT_EQ(SeedAt(VirtualHost::kNoon), noon);
  EXPECT_NE(SeedAt(VirtualHost::kNoon + 60), noon);
  EXPECT_NE(SeedAt(VirtualHost::kNoon + 3600 * 1000), noon);

  config.seedFixed = true;
  config.randomSeed = 0xC0FFEE;
  EXPECT_EQ(SeedAt(VirtualHost::kNoon), 0xC0FFEEu);
  EXPECT_EQ(SeedAt(VirtualHost::kNoon + 60), 0xC0FFEEu);
}

}  // namespace
}  // namespace platform
