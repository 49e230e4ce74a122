#include "support/type_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "support_run.h"

namespace {

using TypeTextTest = SupportRun;

// Polls cost the virtual host a little time each; a typed character polls once.
constexpr std::uint64_t kPollSlackUs = 1000;

struct FixedCase {
  bool sound;
  std::uint16_t pause;
};

class TypeTextFixedPause : public SupportRun, public ::testing::WithParamInterface<FixedCase> {};

// Every character costs its 10 ms click (a 4000 Hz tone with sound on, silence with it off)
// plus the fixed pause.
TEST_P(TypeTextFixedPause, EachCharacterClicksThenPauses) {
  const FixedCase c = GetParam();
  soundOn = c.sound;
  con::GotoXY(5, 3);
  const std::uint64_t start = host.NowUs();
  TypeText("Kelvo", false, c.pause);
  const std::uint64_t spent = host.NowUs() - start;
  EXPECT_EQ(TextRow(3), "    Kelvo");
  const std::uint64_t expected = 5 * (10 + std::uint64_t{c.pause}) * 1000;
  EXPECT_GE(spent, expected);
  EXPECT_LT(spent, expected + kPollSlackUs);
  EXPECT_EQ(TonesOn(), c.sound ? std::vector<int>(5, 4000) : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(SoundAndPause, TypeTextFixedPause,
                         ::testing::Values(FixedCase{true, 20}, FixedCase{false, 20},
                                           FixedCase{true, 0}));

// Each click sounds for exactly 10 ms before the pause starts.
TEST_F(TypeTextTest, ClickIsTenMilliseconds) {
  TypeText("ab", false, 30);
  const auto& tones = host.Tones();
  ASSERT_EQ(tones.size(), 4u);
  EXPECT_EQ(tones[1].atUs - tones[0].atUs, 10'000u);
  EXPECT_EQ(tones[1].hz, 0);
  EXPECT_GE(tones[2].atUs - tones[1].atUs, 30'000u);
}

// A key already waiting: the whole text at once, no click, no pause, the key left waiting.
TEST_F(TypeTextTest, WaitingKeyWritesTheRestAtOnceAndStays) {
  ASSERT_TRUE(kbd::PushChar('x'));
  const std::uint64_t start = host.NowUs();
  TypeText("Dohrano = NIC", true, 100);
  EXPECT_LT(host.NowUs() - start, kPollSlackUs * 2);
  EXPECT_EQ(TextRow(1), "Dohrano = NIC");
  EXPECT_TRUE(host.Tones().empty());
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'x');
}

// A key pressed in the middle: the characters before it were paced, the rest come at once.
TEST_F(TypeTextTest, KeyPressedMidwayStopsThePacing) {
  host.At(65'000, [] { kbd::PushChar(' '); });
  TypeText("abcdefghij", false, 20);
  EXPECT_EQ(TextRow(1), "abcdefghij");
  EXPECT_EQ(TonesOn().size(), 3u);
  EXPECT_LT(host.NowUs(), 95'000u);
  EXPECT_TRUE(kbd::KeyPressed());
}

// The pause after each click is a random 0..pause-1 ms: the clicks start 10 to 109 ms apart,
// and not at a fixed distance.
TEST_F(TypeTextTest, RandomPausesStayBelowThePause) {
  TypeText("Ja vam dam podvadet, chatro mizerna!", true, 100);
  std::vector<std::uint64_t> starts;
  for (const auto& change : host.Tones()) {
    if (change.hz == 4000) starts.push_back(change.atUs);
  }
  ASSERT_EQ(starts.size(), 36u);
  std::vector<std::uint64_t> gaps;
  for (std::size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  for (std::uint64_t gap : gaps) {
    EXPECT_GE(gap, 10'000u);
    EXPECT_LT(gap, 110'000u + kPollSlackUs);
  }
  EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()),
            *std::max_element(gaps.begin(), gaps.end()));
}

TEST_F(TypeTextTest, RandomPausesOfZeroWaitOnlyTheClicks) {
  const std::uint64_t start = host.NowUs();
  TypeText("abcd", true, 0);
  EXPECT_GE(host.NowUs() - start, 40'000u);
  EXPECT_LT(host.NowUs() - start, 40'000u + kPollSlackUs);
}

// Random mode seeds the generator from the clock, even for an empty text, which costs no time.
TEST_F(TypeTextTest, EmptyTextWaitsNotButRandomModeStillSeeds) {
  rnd::SetSeed(1);
  const std::uint64_t start = host.NowUs();
  TypeText("", false, 100);
  EXPECT_EQ(rnd::Seed(), 1u);
  TypeText("", true, 100);
  EXPECT_NE(rnd::Seed(), 1u);
  rnd::Randomize();
  const std::uint32_t fromClock = rnd::Seed();
  rnd::SetSeed(1);
  TypeText("", true, 100);
  EXPECT_EQ(rnd::Seed(), fromClock);
  EXPECT_LT(host.NowUs() - start, kPollSlackUs);
  EXPECT_EQ(TextRow(1), "");
}

}  // namespace
