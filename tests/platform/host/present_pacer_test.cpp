// When the window and the page present the picture, on a host clock the test moves: a change
// at most once per display refresh and only once, at once before the game waits, the text
// cursor's blink on its phases, a picture held back by the last present shown as soon as it
// may be in a wait, and a present that did not reach the display.
#include "platform/host/present_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/game_pacer.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "tests/platform/service_run.h"

namespace platform {
namespace {

constexpr std::uint64_t kHalf = PresentPacer::kCursorHalfPeriodUs;
constexpr std::uint64_t kFrame = PresentPacer::kDefaultFrameIntervalUs;

void CallMouse(std::uint16_t function) {
  Registers regs;
  regs.ax = function;
  MouseInterrupt(regs);
}

// The hosts' own way with the two pacers: a present at once before the game waits, and a
// wait that wakes when the picture needs presenting and presents what is due. The clock moves
// only in waits, and by a microsecond at least each time round, as a real one would while the
// host turns; each present is written down at its time.
class PacedScreen final : public PacedHost {
 public:
  std::uint64_t ClockUs() override { return clockUs; }
  void PumpEvents() override {}
  void PresentChanged() override { PresentIfDue(true); }
  void WaitUntil(std::uint64_t untilUs, bool forInput) override {
    while (const auto wake = pacer.WakeUs(clockUs, untilUs, forInput)) {
      clockUs = std::max(clockUs + 1, present.WakeUs(clockUs, *wake));
      PresentIfDue(false);
    }
  }

  void PresentIfDue(bool atOnce) {
    if (!present.Due(clockUs, atOnce)) return;
    present.Presenting(clockUs);
    presents.push_back(clockUs);
  }

  GamePacer pacer{*this};
  PresentPacer present;
  std::uint64_t clockUs = 0;
  std::vector<std::uint64_t> presents;
};

class PresentPacerTest : public ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    CurrentDisplay().graphics = true;  // no blink, unless a test wants it
  }

  PresentPacer pacer;
};

// The first present is due before anything is drawn; after a present a change is due a frame
// interval later (or at once), and only once; the pacer starts at the usual refresh and takes
// the display's own.
TEST_F(PresentPacerTest, AChangeIsPresentedOnceAFrameIntervalAfterTheLast) {
  EXPECT_TRUE(pacer.Changed(0));
  EXPECT_FALSE(pacer.Due(kFrame - 1, false));
  EXPECT_TRUE(pacer.Due(kFrame - 1, true));
  EXPECT_TRUE(pacer.Due(kFrame, false));

  std::uint64_t last = 50'000;
  for (const std::uint64_t interval : {kFrame, std::uint64_t{1'000'000 / 144}}) {
    pacer.SetFrameInterval(interval);
    pacer.Presenting(last);
    EXPECT_FALSE(pacer.Changed(last + 1)) << interval;
    EXPECT_FALSE(pacer.Due(last + 1, true)) << interval;
    Touch();
    EXPECT_TRUE(pacer.Changed(last + 1)) << interval;
    EXPECT_FALSE(pacer.Due(last + interval - 1, false)) << interval;
    EXPECT_TRUE(pacer.Due(last + interval, false)) << interval;
    EXPECT_TRUE(pacer.Due(last + 1, true)) << interval;
    pacer.Presenting(last + interval);
    EXPECT_FALSE(pacer.Due(last + 10 * interval, false)) << interval << ": presented twice";
    EXPECT_FALSE(pacer.Due(last + 10 * interval, true)) << interval << ": presented twice";
    last += 10 * interval;
  }
}

// What counts as a change of the picture: the screen, the pointer shown, moved while shown or
// hidden, and a redraw the host asks for; a hidden pointer's moves draw nothing.
TEST_F(PresentPacerTest, ThePointerAndARedrawAreChangesAndAHiddenPointersMoveIsNot) {
  CallMouse(0);
  const struct {
    const char* name;
    std::function<void(PresentPacer&)> change;
    bool changed;
  } cases[] = {
      {"the hidden pointer moves", [](PresentPacer&) { SetHostPointer(10, 20, 0); }, false},
      {"a button goes down", [](PresentPacer&) { SetHostPointer(10, 20, 1); }, false},
      {"the pointer is shown", [](PresentPacer&) { CallMouse(1); }, true},
      {"the shown pointer moves", [](PresentPacer&) { SetHostPointer(11, 20, 1); }, true},
      {"the pointer is hidden", [](PresentPacer&) { CallMouse(2); }, true},
      {"the hidden pointer moves again", [](PresentPacer&) { SetHostPointer(300, 9, 0); }, false},
      {"the screen is drawn on", [](PresentPacer&) { Touch(); }, true},
      {"the host asks for a redraw", [](PresentPacer& p) { p.Redraw(); }, true},
  };
  std::uint64_t now = 0;
  for (const auto& c : cases) {
    pacer.Presenting(now);
    c.change(pacer);
    now += kFrame;
    EXPECT_EQ(pacer.Changed(now), c.changed) << c.name;
    EXPECT_EQ(pacer.Due(now, false), c.changed) << c.name;
  }
}

// On the text screen the cursor is drawn in the even half periods of the clock and a new
// half period is a change, and a wait wakes for it; on the graphics screen there is none.
TEST_F(PresentPacerTest, TheTextCursorBlinksOnItsHalfPeriods) {
  CurrentDisplay().graphics = false;
  const struct {
    std::uint64_t atUs;
    bool cursorOn;
  } presents[] = {{0, true},         {kHalf - 1, true},     {kHalf, false}, {2 * kHalf - 1, false},
                  {2 * kHalf, true}, {5 * kHalf + 7, false}};
  for (const auto& p : presents) {
    EXPECT_EQ(pacer.Presenting(p.atUs), p.cursorOn) << p.atUs;
    const std::uint64_t next = (p.atUs / kHalf + 1) * kHalf;
    EXPECT_FALSE(pacer.Changed(next - 1)) << p.atUs;
    EXPECT_TRUE(pacer.Changed(next)) << p.atUs;
    EXPECT_EQ(pacer.WakeUs(p.atUs, 100 * kHalf), next) << p.atUs;
    EXPECT_EQ(pacer.WakeUs(p.atUs, next - 1), next - 1) << p.atUs;
  }

  CurrentDisplay().graphics = true;
  const std::uint64_t even = 6 * kHalf;
  EXPECT_FALSE(pacer.Presenting(even)) << "no cursor on the graphics screen";
  EXPECT_FALSE(pacer.Changed(even + kHalf));
  EXPECT_EQ(pacer.WakeUs(even + 1, 100 * kHalf), 100 * kHalf);
}

// A change the last present held back wakes a wait when it may go out, and at once when it
// already may; nothing changed, the wait lasts.
TEST_F(PresentPacerTest, AHeldBackPictureWakesTheWaitWhenItMayGoOut) {
  const std::uint64_t last = 10'000;
  pacer.Presenting(last);
  EXPECT_EQ(pacer.WakeUs(last + 1, 500'000), 500'000u);
  Touch();
  EXPECT_EQ(pacer.WakeUs(last + 1, 500'000), last + kFrame);
  EXPECT_EQ(pacer.WakeUs(last + 1, last + 2), last + 2);
  EXPECT_LE(pacer.WakeUs(last + 3 * kFrame, 500'000), last + 3 * kFrame);
}

// A present that did not reach the display (the window's texture could not be made) is
// tried again a frame later when it was a redraw; for a change of the screen it counts as
// shown.
TEST_F(PresentPacerTest, APresentNotDrawnIsTriedAgainOnlyForARedraw) {
  const struct {
    const char* name;
    bool redraw;
    bool triedAgain;
  } cases[] = {{"a redraw", true, true}, {"a change of the screen", false, false}};
  for (const auto& c : cases) {
    PresentPacer p;
    p.Presenting(0);
    if (c.redraw) p.Redraw();
    Touch();
    p.Presenting(kFrame);
    p.NotDrawn();
    EXPECT_FALSE(p.Due(kFrame + kFrame - 1, false)) << c.name << ": not in a loop";
    EXPECT_EQ(p.Due(2 * kFrame, false), c.triedAgain) << c.name;
    p.Presenting(2 * kFrame);
    p.NotDrawn();
    EXPECT_EQ(p.Due(3 * kFrame, false), c.triedAgain) << c.name;
  }
}

// A delay presents what was drawn before it waits, though the last present was a moment
// ago; during it the cursor's blink is shown on time, the first one a frame after that
// present since it comes sooner, and the graphics screen is not presented again.
TEST_F(PresentPacerTest, ADelayPresentsAtOnceThenEachBlinkOnTime) {
  const struct {
    bool graphics;
    std::vector<std::uint64_t> presents;
  } cases[] = {
      {false, {kHalf - 5'000, kHalf - 5'000 + kFrame, 2 * kHalf, 3 * kHalf}},
      {true, {kHalf - 5'000}},
  };
  for (const auto& c : cases) {
    CurrentDisplay().graphics = c.graphics;
    PacedScreen screen;
    screen.pacer.Delay(1);
    ASSERT_EQ(screen.presents, std::vector<std::uint64_t>{0});
    screen.clockUs = kHalf - 5'000;
    screen.presents.clear();
    Touch();
    screen.pacer.Delay(240);
    EXPECT_EQ(screen.clockUs, kHalf - 5'000 + 240'000);
    EXPECT_EQ(screen.presents, c.presents) << c.graphics;
  }
}

}  // namespace
}  // namespace platform
