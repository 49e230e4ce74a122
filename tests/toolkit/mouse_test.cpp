// The mouse layer over the virtual machine's driver.
#include "toolkit/mouse.h"

#include <gtest/gtest.h>

#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/virtual/virtual_host.h"

namespace {

// Each test gets its own host and machine with a mouse driver present. The layer's state is
// global, not held in the fixture, so it has to be reset with every start.
class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(true); }

  // Can run a second time within one test, which swaps the machine but keeps the host and its
  // clock. The time limit is therefore counted from the current virtual time: ten seconds from
  // now, not from zero.
  void Start(bool mousePresent) {
    config.host = &host;
    config.mousePresent = mousePresent;
    config.heapBytes = 4096;
    platform::StartRun(config);
    ResetMouseLayer();
    // A wait that never returns fails its test instead of hanging it.
    host.SetTimeLimitUs(host.NowUs() + 10'000'000);
  }

  // The machine reaches the host through the raw pointer in `config`, so the host has to stay
  // alive as long as the machine is used.
  platform::VirtualHost host;
  platform::MachineConfig config;
};

TEST_F(MouseTest, ButtonCodesGiveMiddleOverRightOverLeft) {
  ASSERT_TRUE(MouseReset());
  // Bit 0 is left, 1 right, 2 middle. The highest one held wins: bits 3 (left and right) give 2,
  // bits 5 (left and middle) give 4.
  const struct {
    int bits;
    std::uint8_t code;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 4}, {7, 4}};
  for (const auto& c : cases) {
    platform::SetHostPointer(100, 200, c.bits);
    MouseRead();
    EXPECT_EQ(mouseButton, c.code) << "bits " << c.bits;
    EXPECT_EQ(MouseButtonDown(), c.code != 0) << "bits " << c.bits;
  }
  EXPECT_EQ(mouseX, 100);
  EXPECT_EQ(mouseY, 200);
}

TEST_F(MouseTest, ResetReadsOnceAndTheStateStartsCleared) {
  EXPECT_EQ(mouseX, 0);
  EXPECT_EQ(mouseButton, 0);
  EXPECT_FALSE(pointerShown);
  ASSERT_TRUE(MouseReset());
  // The driver centres its pointer on a reset, and the layer has read it.
  EXPECT_EQ(mouseX, 320);
  EXPECT_EQ(mouseY, 240);
  EXPECT_FALSE(platform::DriverPointer().shown);
}

TEST_F(MouseTest, InRectIncludesTheEdgesAndAnswersForTheLastRead) {
  ASSERT_TRUE(MouseReset());
  // The four corners and a point inside, then one pixel beyond each side in turn, and last a
  // negative position.
  const struct {
    int x, y;
    bool inside;
  } cases[] = {
      {10, 20, true},  {30, 40, true},  {10, 40, true},   {30, 20, true},  {20, 30, true},
      {9, 30, false},  {31, 30, false}, {20, 19, false},  {20, 41, false}, {-1, -1, false},
  };
  for (const auto& c : cases) {
    platform::SetHostPointer(c.x, c.y, 0);
    MouseRead();
    EXPECT_EQ(MouseInRect(10, 20, 30, 40), c.inside) << c.x << "," << c.y;
  }
  // The comparisons are signed: a rectangle reaching left of the screen holds x = 0.
  platform::SetHostPointer(0, 0, 0);
  MouseRead();
  // Taken as an unsigned 16-bit number, -20 would be 65516 and x = 0 would fall outside.
  EXPECT_TRUE(MouseInRect(-20, -20, 5, 5));
  // A move without a read is not seen.
  platform::SetHostPointer(500, 400, 1);
  EXPECT_TRUE(MouseInRect(-20, -20, 5, 5));
  EXPECT_FALSE(MouseButtonDown());
}

// The flag keeps the driver from counting: one show after any number of hides shows again.
TEST_F(MouseTest, ShowAndHideDoNotNest) {
  ASSERT_TRUE(MouseReset());
  MouseShow();
  MouseShow();
  EXPECT_TRUE(pointerShown);
  EXPECT_TRUE(platform::DriverPointer().shown);
  MouseHide();
  EXPECT_FALSE(pointerShown);
  EXPECT_FALSE(platform::DriverPointer().shown);
  // That makes three hides in a row. Had each reached a counting driver, the single show below
  // would leave the pointer hidden.
  MouseHide();
  MouseHide();
  MouseShow();
  EXPECT_TRUE(pointerShown);
  EXPECT_TRUE(platform::DriverPointer().shown);
}

TEST_F(MouseTest, SetLimitsConfinesThePointer) {
  ASSERT_TRUE(MouseReset());
  MouseSetLimits(16, 16, 624, 400);
  // Each axis is clamped by itself: (700, 10) is pulled left to 624 and down to 16, while (300,
  // 200) passes unchanged.
  const struct {
    int hostX, hostY, x, y;
  } cases[] = {{0, 0, 16, 16}, {639, 479, 624, 400}, {300, 200, 300, 200}, {700, 10, 624, 16}};
  for (const auto& c : cases) {
    platform::SetHostPointer(c.hostX, c.hostY, 0);
    MouseRead();
    EXPECT_EQ(mouseX, c.x) << c.hostX;
    EXPECT_EQ(mouseY, c.y) << c.hostY;
  }
}

TEST_F(MouseTest, WaitForReleaseDropsTheKeysAndReadsNothingWithoutAButton) {
  ASSERT_TRUE(MouseReset());
  kbd::PushChar('a');
  kbd::PushExtended(kbd::kF1);
  kbd::PushChar('b');
  // Moved away from the centre so that a read would show: `mouseX` would become 50.
  platform::SetHostPointer(50, 60, 0);
  WaitForRelease();
  EXPECT_FALSE(kbd::KeyPressed());
  EXPECT_EQ(mouseX, 320);  // no read was made
}

TEST_F(MouseTest, WaitForReleaseReadsUntilTheButtonsAreUp) {
  ASSERT_TRUE(MouseReset());
  platform::SetHostPointer(50, 60, 1);
  // The wait goes by the button last read, so without this read it would see none and return at
  // once.
  MouseRead();
  // The release also moves the pointer, so x = 70 below proves that the last read came after it.
  host.At(host.NowUs() + 30'000, [] { platform::SetHostPointer(70, 80, 0); });
  WaitForRelease();
  EXPECT_GE(host.NowUs(), 30'000u);
  EXPECT_EQ(mouseButton, 0);
  EXPECT_EQ(mouseX, 70);
}

TEST_F(MouseTest, WaitForInputReadsOnceWhenAKeyWaitsAndLeavesIt) {
  ASSERT_TRUE(MouseReset());
  // The key is queued before the wait, which must still read the pointer once before it returns.
  kbd::PushChar('k');
  platform::SetHostPointer(10, 11, 0);
  WaitForInput();
  EXPECT_EQ(mouseX, 10);
  EXPECT_EQ(mouseY, 11);
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'k');
}

TEST_F(MouseTest, WaitForInputEndsOnAButtonOrAKey) {
  ASSERT_TRUE(MouseReset());
  host.At(host.NowUs() + 20'000, [] { platform::SetHostPointer(5, 6, 2); });
  WaitForInput();
  EXPECT_EQ(mouseButton, 2);
  EXPECT_GE(host.NowUs(), 20'000u);
  // `mouseButton` still holds 2 from the first wait. The second must read afresh before it tests
  // the button, or it would end at once with no key pressed.
  platform::SetHostPointer(5, 6, 0);
  host.At(host.NowUs() + 20'000, [] { kbd::PushChar('z'); });
  WaitForInput();
  EXPECT_EQ(mouseButton, 0);
  EXPECT_TRUE(kbd::KeyPressed());
}

// Without a driver nothing fails or blocks: the pointer stays at 0,0 with no buttons.
TEST_F(MouseTest, WithoutADriverNothingFailsOrBlocks) {
  Start(false);
  // A held button and a position off zero, so that anything leaking past the absent driver would
  // show in the checks below.
  platform::SetHostPointer(100, 100, 1);
  EXPECT_FALSE(MouseReset());
  EXPECT_EQ(mouseX, 0);
  EXPECT_EQ(mouseY, 0);
  MouseShow();
  // The flag follows the call even though there is no driver to show a pointer.
  EXPECT_TRUE(pointerShown);
  EXPECT_FALSE(platform::DriverPointer().shown);
  MouseHide();
  MouseSetLimits(16, 16, 624, 464);
  MouseRead();
  EXPECT_EQ(mouseX, 0);
  EXPECT_EQ(mouseY, 0);
  EXPECT_EQ(mouseButton, 0);
  WaitForRelease();
  // Without a driver no button can end the wait, so a key must. It is pushed after
  // `WaitForRelease`, which would have dropped it.
  kbd::PushChar('x');
  WaitForInput();
  EXPECT_TRUE(kbd::KeyPressed());
}

}  // namespace
