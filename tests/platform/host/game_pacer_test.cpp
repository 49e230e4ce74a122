// Game time and input as the window and the page pace them, on a host clock the test moves: input
// given at whole milliseconds, a short click held down long enough to be seen, and the idle
// poll's jump to the clock's next step or to input due before it.
#include "platform/host/game_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/host/host.h"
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

  static constexpr std::uint32_t kStartOfDayMs = 12 * 3600 * 1000;
  GamePacer pacer{*this};
  std::uint64_t clockUs = 0;
  std::optional<std::uint64_t> keyArrivesUs;
  std::vector<Given> given;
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

// A tap's press and release arrive together; the release waits until the press has been given
// for the shortest click, and a release of a longer press comes with the next millisecond.
TEST_F(GamePacerTest, AShortClickIsHeldDownLongEnoughToBeSeen) {
  const struct {
    bool held;
    std::uint64_t releaseAtMs;
  } cases[] = {{true, 1 + GamePacer::kShortestClickUs / 1000}, {false, 1}};
  for (const auto& c : cases) {
    FakeHost host;
    host.pacer.QueueButton(0, true, false);
    host.pacer.QueueButton(0, false, c.held);
    for (int ms = 0; ms < 100 && host.given.size() < 2; ++ms) host.pacer.Delay(1);
    ASSERT_EQ(host.given.size(), 2u) << c.held;
    EXPECT_EQ(host.given[0].kind, QueuedInput::Kind::kPress);
    EXPECT_EQ(host.given[0].atMs, 1u);
    EXPECT_EQ(host.given[1].kind, QueuedInput::Kind::kRelease);
    EXPECT_EQ(host.given[1].atMs, c.releaseAtMs) << c.held;
  }
}

// After a row of idle polls the next one jumps: to the clock's next step, or to the whole
// millisecond of an input that comes before it.
TEST_F(GamePacerTest, AnIdlePollJumpsToTheClockStepOrToInput) {
  const struct {
    const char* name;
    std::optional<std::uint64_t> keyArrivesUs;
  } cases[] = {{"nothing comes", std::nullopt}, {"a key comes", 5'500}};
  for (const auto& c : cases) {
    FakeHost host;
    host.keyArrivesUs = c.keyArrivesUs;
    int polls = 0;
    std::uint64_t before = 0;
    do {
      before = host.pacer.NowUs();
      host.Poll();
      ++polls;
    } while (host.pacer.NowUs() - before == kPollQuantumUs);
    // The run's first poll is news; the row of idle ones follows it.
    EXPECT_EQ(polls, kIdlePollsBeforeJump + 2) << c.name;
    const std::uint64_t step = dos::NextTickUs(FakeHost::kStartOfDayMs, before);
    if (c.keyArrivesUs) {
      ASSERT_GT(step, 6'000u);  // the key comes before the clock steps
      EXPECT_EQ(host.pacer.NowUs(), 6'000u) << c.name;
      ASSERT_EQ(host.given.size(), 1u) << c.name;
      EXPECT_EQ(host.given[0].atMs, 6u) << c.name;
    } else {
      EXPECT_EQ(host.pacer.NowUs(), step) << c.name;
      EXPECT_TRUE(host.given.empty()) << c.name;
    }
    EXPECT_GE(host.clockUs, host.pacer.NowUs() - GamePacer::kMostAheadUs) << c.name;
  }
}

}  // namespace
}  // namespace platform
