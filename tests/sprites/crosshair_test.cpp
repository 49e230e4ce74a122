// The crosshair over a screen of all sixteen colours: its shape, the square saved under it and
// put back, and the rule that a mouse at rest draws nothing.
#include "sprites/crosshair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "sprites/game_state.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/mouse.h"

namespace {

class CrosshairTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    ResetGameState();
    MouseSetLimits(16, 16, 624, 464);
    game.crosshairSave = heap::GetMem(gfx::ImageSize(0, 0, 30, 30));
    game.crosshairColour = 15;
    // The circle as the kernel draws it, as offsets from its centre.
    gfx::SetColor(1);
    gfx::Circle(100, 100, 10);
    for (int y = 80; y <= 120; ++y) {
      for (int x = 80; x <= 120; ++x) {
        if (gfx::GetPixel(x, y) == 1) ring_.push_back({x - 100, y - 100});
      }
    }
    PaintBackdrop();
    backdrop_ = Now();
  }

  // The pointer moves to (x, y) and the driver has seen it.
  static void PointTo(int x, int y) {
    platform::SetHostPointer(x, y, 0);
    MouseRead();
  }

  // The pixels the crosshair at (cx, cy) paints: a circle of radius 10 and the two lines.
  Screen Expected(Screen screen, int cx, int cy, int colour) const {
    const auto paint = [&](int x, int y) {
      screen[y * gfx::kWidth + x] = static_cast<std::uint8_t>(colour);
    };
    for (const Offset& o : ring_) paint(cx + o.dx, cy + o.dy);
    for (int d = -15; d <= 15; ++d) {
      paint(cx + d, cy);
      paint(cx, cy + d);
    }
    return screen;
  }

  // Differences from `expected`, counted and the first named.
  static ::testing::AssertionResult Same(const Screen& actual, const Screen& expected) {
    int differences = 0;
    int firstX = -1, firstY = -1;
    for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i) {
      if (actual[i] != expected[i]) {
        if (differences++ == 0) {
          firstX = i % gfx::kWidth;
          firstY = i / gfx::kWidth;
        }
      }
    }
    if (differences == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differences << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
  }

  struct Offset {
    int dx, dy;
  };
  std::vector<Offset> ring_;
  Screen backdrop_{};
};

TEST_F(CrosshairTest, PlaceDrawsCircleAndLinesToTheSquaresBorder) {
  PointTo(200, 150);
  game.crosshairColour = 12;
  PlaceCrosshair();
  const Screen drawn = Now();
  EXPECT_EQ(game.crosshairX, 200);
  EXPECT_EQ(game.crosshairY, 150);
  EXPECT_EQ(gfx::GetColor(), 12);
  EXPECT_TRUE(Same(drawn, Expected(backdrop_, 200, 150, 12)));
  // The line ends lie on the saved square's border and nothing beyond it is touched.
  EXPECT_EQ(At(drawn, 185, 150), 12);
  EXPECT_EQ(At(drawn, 215, 150), 12);
  EXPECT_EQ(At(drawn, 200, 135), 12);
  EXPECT_EQ(At(drawn, 200, 165), 12);
}

TEST_F(CrosshairTest, RemovePutsTheSavedSquareBackAndKeepsThePosition) {
  PointTo(300, 300);
  PlaceCrosshair();
  PointTo(400, 100);  // read, but not yet followed
  RemoveCrosshair();
  EXPECT_TRUE(Same(Now(), backdrop_));
  EXPECT_EQ(game.crosshairX, 300);
  EXPECT_EQ(game.crosshairY, 300);
}

// One pixel at a time, then a jump, then to the corners of the menu's limits: after each move
// the screen is the backdrop with exactly one crosshair on it.
TEST_F(CrosshairTest, MovingRestoresTheOldSquareExactly) {
  PointTo(320, 240);
  PlaceCrosshair();
  const struct {
    int x, y;
  } path[] = {{321, 240}, {321, 241}, {320, 240}, {330, 250}, {16, 16}, {624, 464}, {16, 464}};
  for (const auto& to : path) {
    platform::SetHostPointer(to.x, to.y, 0);
    MoveCrosshair();
    EXPECT_EQ(mouseX, to.x);
    EXPECT_EQ(game.crosshairX, to.x);
    EXPECT_EQ(game.crosshairY, to.y);
    EXPECT_TRUE(Same(Now(), Expected(backdrop_, to.x, to.y, 15))) << to.x << ", " << to.y;
  }
  RemoveCrosshair();
  EXPECT_TRUE(Same(Now(), backdrop_));
}

TEST_F(CrosshairTest, AtRestMoveTouchesNoPixel) {
  PointTo(100, 100);
  PlaceCrosshair();
  const std::uint64_t version = platform::CurrentDisplay().version;
  for (int i = 0; i < 5; ++i) MoveCrosshair();
  EXPECT_EQ(platform::CurrentDisplay().version, version);
  // A button going down where the pointer rests is no move either.
  platform::SetHostPointer(100, 100, 1);
  MoveCrosshair();
  EXPECT_EQ(mouseButton, kLeftButton);
  EXPECT_EQ(platform::CurrentDisplay().version, version);
}

// Something drawn between Remove and Place lies under the crosshair; moving away shows it.
TEST_F(CrosshairTest, DrawingBetweenRemoveAndPlaceEndsUpUnderneath) {
  PointTo(250, 250);
  PlaceCrosshair();
  RemoveCrosshair();
  gfx::SetFillStyle(gfx::kSolidFill, 4);
  gfx::Bar(240, 240, 259, 259);
  const Screen withTarget = Now();
  PlaceCrosshair();
  platform::SetHostPointer(350, 250, 0);
  MoveCrosshair();
  EXPECT_TRUE(Same(Now(), Expected(withTarget, 350, 250, 15)));
}

TEST_F(CrosshairTest, NewColourShowsAtTheNextMove) {
  PointTo(200, 200);
  PlaceCrosshair();
  game.crosshairColour = 0;
  EXPECT_EQ(At(Now(), 215, 200), 15);
  platform::SetHostPointer(201, 200, 0);
  MoveCrosshair();
  EXPECT_TRUE(Same(Now(), Expected(backdrop_, 201, 200, 0)));
}

}  // namespace
