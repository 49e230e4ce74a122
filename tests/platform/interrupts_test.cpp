/*
 * Exercises the mouse driver and the video BIOS through register calls, the way a program reaches
 * them. The tests set the host's pointer, issue numbered functions through Call, and look at the
 * registers that come back or at the pointer the driver publishes. The driver keeps its range,
 * position and hide count between calls, so the order of calls within a test matters; function 0
 * resets them. Settings in config are made before Restart, which begins the run they are meant
 * for.
 */
#include "platform/interrupts.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "service_run.h"

namespace platform {
namespace {

// Returns the registers as the driver left them, so a test sees answers as well as arguments the
// driver did not touch.
Registers Call(std::uint16_t function, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  Registers regs;
  regs.ax = function;
  regs.cx = cx;
  regs.dx = dx;
  MouseInterrupt(regs);
  return regs;
}

struct Position {
  int x, y, buttons;
  bool operator==(const Position&) const = default;
};

// The coordinates are signed words: 0xFFF6 in dx has to read as -10, not 65526, once a range goes
// below zero.
Position Read() {
  const Registers regs = Call(3);
  return {static_cast<std::int16_t>(regs.cx), static_cast<std::int16_t>(regs.dx), regs.bx};
}

using MouseDriverTest = ServiceRun;

TEST_F(MouseDriverTest, ResetCentresAndHidesThePointer) {
  SetHostPointer(10, 20, 0);
  EXPECT_EQ(Read(), (Position{10, 20, 0}));
  Call(1);
  EXPECT_TRUE(DriverPointer().shown);
  // Leaves a horizontal range of 100 to 200 behind, which the reset must drop: further down x
  // reaches 639.
  Call(7, 100, 200);

  const Registers reset = Call(0);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 3);
  EXPECT_FALSE(DriverPointer().shown);
  EXPECT_EQ(Read(), (Position{320, 240, 0}));
  // A button at the same host position leaves the pointer centred; a move takes it over, in
  // the whole screen again.
  SetHostPointer(10, 20, 1);
  EXPECT_EQ(Read(), (Position{320, 240, 1}));
  SetHostPointer(639, 0, 1);
  EXPECT_EQ(Read(), (Position{639, 0, 1}));
}

TEST_F(MouseDriverTest, WithoutAMouseEveryFunctionAnswersZeros) {
  config.mousePresent = false;
  Restart();
  SetHostPointer(100, 100, 1);
  for (std::uint16_t function : {0, 1, 3, 7, 8, 2}) {
    // The arguments go in as 16 and 624, so zeros in cx and dx can only come from the driver's
    // answer.
    const Registers regs = Call(function, 16, 624);
    EXPECT_EQ(regs.ax, 0) << function;
    EXPECT_EQ(regs.bx, 0) << function;
    EXPECT_EQ(regs.cx, 0) << function;
    EXPECT_EQ(regs.dx, 0) << function;
  }
  Call(1);
  EXPECT_FALSE(DriverPointer().shown);
}

// Ranges are signed, put in order by the driver, and clamp the position at once.
TEST_F(MouseDriverTest, RangesAreOrderedAndClampThePosition) {
  Call(0);
  // Minimum and maximum are swapped here; the range in force is 16 to 624.
  Call(7, 624, 16);
  Call(8, 400, 16);  // the toolkit hands the bottom over in the minimum's place
  EXPECT_EQ(Read(), (Position{320, 240, 0}));
  struct Case {
    int hostX, hostY;
    Position seen;
  };
  const Case cases[] = {
      {0, 0, {16, 16, 0}},     {639, 479, {624, 400, 0}}, {16, 400, {16, 400, 0}},
      {15, 401, {16, 400, 0}}, {-30, 900, {16, 400, 0}},  {300, 200, {300, 200, 0}},
  };
  for (const Case& c : cases) {
    SetHostPointer(c.hostX, c.hostY, 0);
    EXPECT_EQ(Read(), c.seen) << c.hostX << "," << c.hostY;
  }
  // The last case left the pointer at 300,200. The new range pulls x to 400 without any move of
  // the host pointer, and y stays.
  Call(7, 400, 500);
  EXPECT_EQ(Read(), (Position{400, 200, 0}));
  // In order this is -20 to -10, so y goes from 200 to the nearer end, -10.
  Call(8, static_cast<std::uint16_t>(-10), static_cast<std::uint16_t>(-20));
  EXPECT_EQ(Read(), (Position{400, -10, 0}));
}

TEST_F(MouseDriverTest, ButtonBitsComeAsTheHostGivesThem) {
  for (int buttons : {0, 1, 2, 3, 4, 5, 7}) {
    SetHostPointer(50, 60, buttons);
    EXPECT_EQ(Read().buttons, buttons);
  }
  // 0xF9 is 1111 1001 in binary; only the low three bits, 001, come through.
  SetHostPointer(50, 60, 0xF9);
  EXPECT_EQ(Read().buttons, 1);
}

// The driver counts hides; the toolkit's own flag keeps it from nesting, but the driver stays
// the published one.
TEST_F(MouseDriverTest, ShowCatchesUpWithHidesAndNoFurther) {
  SetHostPointer(123, 45, 0);
  // Each sequence starts from a reset, which leaves the pointer hidden. Shows do not pile up, so
  // one hide undoes 1, 1; hides do, so after 2, 2 a single show is not enough while three are.
  const auto shownAfter = [](std::initializer_list<std::uint16_t> calls) {
    Call(0);
    for (std::uint16_t function : calls) Call(function);
    return DriverPointer().shown;
  };
  EXPECT_FALSE(shownAfter({}));
  EXPECT_TRUE(shownAfter({1}));
  EXPECT_TRUE(shownAfter({1, 1, 1}));
  EXPECT_FALSE(shownAfter({1, 1, 2}));
  EXPECT_FALSE(shownAfter({2, 2, 1}));
  EXPECT_TRUE(shownAfter({2, 2, 1, 1, 1}));
  EXPECT_EQ(DriverPointer().x, 320);
  EXPECT_EQ(DriverPointer().y, 240);
}

TEST_F(MouseDriverTest, EveryCallLetsTheHostRunFirst) {
  // The host's event is due at once but runs only when a call lets the host in, so Read must see
  // it in the same call.
  host.At(0, [] { SetHostPointer(7, 8, 4); });
  EXPECT_EQ(Read(), (Position{7, 8, 4}));
  const std::uint64_t before = host.NowUs();
  Call(2);
  EXPECT_GT(host.NowUs(), before);
}

using VideoBiosTest = ServiceRun;

TEST_F(VideoBiosTest, ReportsTheDisplayCombinationCode) {
  struct Case {
    int displayCode;
    std::uint16_t ax, bx;
  };
  // The code comes back in bx, with 0x1A in the low byte of ax. For -1 both registers stay as they
  // went in, which the 0xBEEF marker proves for bx.
  const Case cases[] = {{8, 0x1A1A, 0x0008}, {2, 0x1A1A, 0x0002}, {12, 0x1A1A, 0x000C},
                        {-1, 0x1A00, 0xBEEF}};
  for (const Case& c : cases) {
    config.displayCode = c.displayCode;
    Restart();
    Registers regs;
    regs.ax = 0x1A00;
    regs.bx = 0xBEEF;
    VideoInterrupt(regs);
    EXPECT_EQ(regs.ax, c.ax) << c.displayCode;
    EXPECT_EQ(regs.bx, c.bx) << c.displayCode;
  }
  Registers other;
  other.ax = 0x0F00;
  VideoInterrupt(other);
  EXPECT_EQ(other.ax, 0x0F00);
}

}  // namespace
}  // namespace platform
