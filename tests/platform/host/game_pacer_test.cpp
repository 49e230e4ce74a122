// Game time and input as the window and the page pace them, on a host clock the test moves: input
// given at whole milliseconds, a short click held down long enough to be seen, and the idle
// poll's jump to the clock's next step or to input due before it, and the most busy polls run
// ahead of the clock.
#include "platform/host/game_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/host/host.h"
#include "platform/host/screen.h"
#include "platform/keystroke.h"
#include "tests/platform/service_run.h"

namespace platform {
namespace {

// A host whose clock moves only when the pacer waits, and whose one key arrives at a set time.
class FakeHost final : public PacedHost {
 public:
  struct Given {
    QueuedInput::Kind kind;
    std::uint64_t atMs;
  };

  std::uint64_t ClockUs() override { return clockUs; }
  void PumpEvents() override {
    if (keyArrivesUs && clockUs >= *keyArrivesUs) {
      keyArrivesUs.reset();
      pacer.QueueKey(kbd::CharKey('x'));
    }
  }
  void PresentChanged() override {}
  void WaitUntil(std::uint64_t untilUs, bool forInput) override {
    waits.push_back(untilUs);
    while (const auto wake = pacer.WakeUs(clockUs, untilUs, forInput)) {
      clockUs = keyArrivesUs ? std::min(*wake, std::max(clockUs, *keyArrivesUs)) : *wake;
      PumpEvents();
    }
  }
  void Giving(const QueuedInput& input, std::uint64_t atMs) override {
    given.push_back({input.kind, atMs});
  }

  // Polls as a game loop does, each ended as the hosts end it.
  void Poll() {
    pacer.Poll(kStartOfDayMs);
    pacer.Settle();
  }
  // Polls until one lets time jump; the game time it jumped from, or none if no poll of a
  // hundred did.
  std::optional<std::uint64_t> PollUntilJump() {
    for (int i = 0; i < 100; ++i) {
      const std::uint64_t before = pacer.NowUs();
      Poll();
      if (pacer.NowUs() - before != kPollQuantumUs) return before;
    }
    return std::nullopt;
  }

  static constexpr std::uint32_t kStartOfDayMs = 12 * 3600 * 1000;
  GamePacer pacer{*this};
  std::uint64_t clockUs = 0;
  std::optional<std::uint64_t> keyArrivesUs;
  std::vector<Given> given;
  std::vector<std::uint64_t> waits;  // until when each wait was asked to last
};

class GamePacerTest : public ServiceRun {
 protected:
  FakeHost fake;
};

TEST_F(GamePacerTest, InputIsGivenAtTheFirstWholeMillisecondOfGameTime) {
  fake.clockUs = 250;
  fake.pacer.QueueKey(kbd::CharKey('a'));
  fake.pacer.QueueMove(10, 20);
  // Nine polls of 100 µs stay inside the first millisecond; the tenth reaches it.
  for (int i = 0; i < 9; ++i) fake.Poll();
  EXPECT_TRUE(fake.given.empty());
  fake.Poll();
  ASSERT_EQ(fake.given.size(), 2u);
  EXPECT_EQ(fake.given[0].kind, QueuedInput::Kind::kKey);
  EXPECT_EQ(fake.given[0].atMs, 1u);
  EXPECT_EQ(fake.given[1].atMs, 1u);
  EXPECT_EQ(fake.pacer.NowUs(), 1000u);
}

// A tap's press and release arrive together; a release less than the shortest click after its
// press, by the times the host gives, waits until the press has been given that long, and a
// release of a longer press comes with the next millisecond. A press while the button is down
// already is no press: the click is timed from the first.
TEST_F(GamePacerTest, AShortClickIsHeldDownLongEnoughToBeSeen) {
  constexpr std::uint64_t kShortest = GamePacer::kShortestClickUs;
  const struct {
    const char* name;
    std::vector<std::pair<bool, std::uint64_t>> changes;  // down, at
    std::uint64_t releaseAtMs;
  } cases[] = {
      {"a tap", {{true, 0}, {false, 0}}, 1 + kShortest / 1000},
      {"a click just too short",
       {{true, 7'000}, {false, 7'000 + kShortest - 1}},
       1 + kShortest / 1000},
      {"a click long enough", {{true, 7'000}, {false, 7'000 + kShortest}}, 1},
      {"a press again while down", {{true, 0}, {true, kShortest / 2}, {false, kShortest}}, 1},
  };
  for (const auto& c : cases) {
    FakeHost host;
    for (const auto& [down, atUs] : c.changes) host.pacer.QueueButton(0, down, atUs);
    for (int ms = 0; ms < 100 && host.given.size() < 2; ++ms) host.pacer.Delay(1);
    ASSERT_EQ(host.given.size(), 2u) << c.name;
    EXPECT_EQ(host.given[0].kind, QueuedInput::Kind::kPress);
    EXPECT_EQ(host.given[0].atMs, 1u);
    EXPECT_EQ(host.given[1].kind, QueuedInput::Kind::kRelease);
    EXPECT_EQ(host.given[1].atMs, c.releaseAtMs) << c.name;
  }
}

// After a row of idle polls the next one jumps, and the host sleeps until then: to the clock's
// next step, or to the whole millisecond of an input that comes before it, waking as it comes.
TEST_F(GamePacerTest, AnIdlePollJumpsToTheClockStepOrToInput) {
  // The run's first poll is news; the row of idle ones follows it.
  constexpr std::uint64_t kRowEndsUs = (kIdlePollsBeforeJump + 1) * kPollQuantumUs;
  const std::uint64_t step = dos::NextTickUs(FakeHost::kStartOfDayMs, kRowEndsUs);
  ASSERT_GT(step, 6'000u);  // the keys below come before the clock steps
  const struct {
    const char* name;
    std::optional<std::uint64_t> keyArrivesUs;
    std::uint64_t jumpsToUs, clockUs;
    std::vector<std::uint64_t> givenAtMs;
  } cases[] = {
      {"nothing comes", std::nullopt, step, step, {}},
      {"a key within a millisecond", 5'500, 6'000, 5'500, {6}},
      {"a key at a whole millisecond", 5'000, 5'000, 5'000, {5}},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.keyArrivesUs = c.keyArrivesUs;
    EXPECT_EQ(host.PollUntilJump(), kRowEndsUs) << c.name;
    EXPECT_EQ(host.pacer.NowUs(), c.jumpsToUs) << c.name;
    EXPECT_EQ(host.clockUs, c.clockUs) << c.name;
    std::vector<std::uint64_t> givenAtMs;
    for (const auto& given : host.given) givenAtMs.push_back(given.atMs);
    EXPECT_EQ(givenAtMs, c.givenAtMs) << c.name;
  }
}

// A tap's release is due once its press has been given for the shortest click: a jump before
// then stops at the clock's step, and the next one goes to the release.
TEST_F(GamePacerTest, AnIdlePollJumpsToTheReleaseOfATap) {
  fake.pacer.QueueButton(0, true, 0);
  fake.pacer.QueueButton(0, false, 0);
  // The press is given at the tenth poll, and the poll after it is news.
  constexpr std::uint64_t kRowEndsUs = (10 + 1 + kIdlePollsBeforeJump) * kPollQuantumUs;
  constexpr std::uint64_t kReleaseUs = 1'000 + GamePacer::kShortestClickUs;
  const std::uint64_t step = dos::NextTickUs(FakeHost::kStartOfDayMs, kRowEndsUs);
  ASSERT_LT(step, kReleaseUs);
  ASSERT_GT(dos::NextTickUs(FakeHost::kStartOfDayMs, step), kReleaseUs);
  EXPECT_EQ(fake.PollUntilJump(), kRowEndsUs);
  EXPECT_EQ(fake.pacer.NowUs(), step);
  EXPECT_EQ(fake.clockUs, step);
  ASSERT_EQ(fake.given.size(), 1u);
  EXPECT_EQ(fake.given[0].kind, QueuedInput::Kind::kPress);

  EXPECT_EQ(fake.PollUntilJump(), step + kIdlePollsBeforeJump * kPollQuantumUs);
  EXPECT_EQ(fake.pacer.NowUs(), kReleaseUs);
  EXPECT_EQ(fake.clockUs, kReleaseUs);
  ASSERT_EQ(fake.given.size(), 2u);
  EXPECT_EQ(fake.given[1].kind, QueuedInput::Kind::kRelease);
  EXPECT_EQ(fake.given[1].atMs, kReleaseUs / 1000);
}

// A game that draws at every poll runs ahead of the host's clock by at most kMostAheadUs: the
// poll that would pass it waits until the clock reaches its game time, whatever input comes
// meanwhile, and no poll waits before. A game behind the clock catches up without waiting.
TEST_F(GamePacerTest, BusyPollsRunAheadOfTheClockNoFurtherThanTheLimit) {
  const struct {
    const char* name;
    std::uint64_t clockStartsUs;
    std::optional<std::uint64_t> keyArrivesUs;
    std::vector<std::uint64_t> waits;
  } cases[] = {
      {"the clock moves only in waits", 0, std::nullopt, {2'100, 4'200, 6'300, 8'400}},
      {"a key comes during a wait", 0, 1'000, {2'100, 4'200, 6'300, 8'400}},
      {"the game is behind the clock", 7'000, std::nullopt, {9'100}},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.clockUs = c.clockStartsUs;
    host.keyArrivesUs = c.keyArrivesUs;
    for (int i = 0; i < 100; ++i) {
      Touch();
      host.Poll();
      ASSERT_LE(host.pacer.NowUs(), host.clockUs + GamePacer::kMostAheadUs) << c.name;
    }
    EXPECT_EQ(host.pacer.NowUs(), 10'000u) << c.name;
    EXPECT_EQ(host.waits, c.waits) << c.name;
  }
}

}  // namespace
}  // namespace platform
