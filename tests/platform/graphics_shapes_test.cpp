/*
 * Checks bars, lines, circles, single pixels and clearing, mostly by comparing the set of lit
 * pixels with an expected set. A set comparison finds missing and stray pixels alike, but it sees
 * just pixels that are not colour 0, so shapes are drawn in other colours. Lines and circles are
 * also held to geometric rules, such as distance from the true curve and symmetry. Several tests
 * call ClearDevice between shapes, since drawings would otherwise add up. The last test covers how
 * drawing calls raise the display version.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "tests/platform/graphics_test_screen.h"
#include "tests/platform/service_run.h"

namespace {

using gfx::testing::LitPixels;
using gfx::testing::PixelSet;
using platform::ServiceRun;

using GraphicsShapes = ServiceRun;

// Both corners are included, so Rectangle(0, 0, 2, 1) has six pixels. The corners must be given in
// order, or the set is empty.
PixelSet Rectangle(int x1, int y1, int x2, int y2) {
  PixelSet set;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) set.insert({x, y});
  }
  return set;
}

struct BarCase {
  int x1, y1, x2, y2;
  int left, top, right, bottom;  // what is filled; left > right: nothing
};

class Bars : public ServiceRun, public ::testing::WithParamInterface<BarCase> {};

// The corners may come in any order and may lie off the screen; the bar is the part that remains.
// From (-5, -3) to (2, 1) that is columns 0 to 2 and rows 0 and 1.
TEST_P(Bars, FillBothCornersAndNothingElse) {
  const BarCase& c = GetParam();
  gfx::SetFillStyle(gfx::kSolidFill, 12);
  gfx::Bar(c.x1, c.y1, c.x2, c.y2);
  const PixelSet expected =
      c.left > c.right ? PixelSet{} : Rectangle(c.left, c.top, c.right, c.bottom);
  EXPECT_EQ(LitPixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Bars,
    ::testing::Values(BarCase{10, 20, 13, 22, 10, 20, 13, 22},
                      BarCase{13, 22, 10, 20, 10, 20, 13, 22},  // corners in any order
                      BarCase{13, 20, 10, 22, 10, 20, 13, 22},
                      BarCase{7, 7, 7, 7, 7, 7, 7, 7},          // one pixel
                      BarCase{-5, -3, 2, 1, 0, 0, 2, 1},        // clipped at the top left
                      BarCase{636, 477, 700, 900, 636, 477, 639, 479},
                      BarCase{-20, 5, -1, 9, 1, 0, 0, 0},       // wholly off the screen
                      BarCase{640, 5, 650, 9, 1, 0, 0, 0}));

TEST_F(GraphicsShapes, ALineStepsTheNearestPixels) {
  // The slope is 0.4, so the exact heights are 0, 0.4, 0.8, 1.2, 1.6 and 2, which round to 0, 0,
  // 1, 1, 2 and 2.
  gfx::Line(0, 0, 5, 2);
  EXPECT_EQ(LitPixels(), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
}

// One pixel per step along the longer axis, each within half a pixel of the true line, the
// same pixels whichever end the line starts from.
TEST_F(GraphicsShapes, LinesCoverTheSamePixelsFromEitherEnd) {
  // These cover shallow and steep lines, rising and falling ones, a single point, exact diagonals,
  // lines that step just once along the short axis, and the full screen.
  const int ends[][4] = {{10, 10, 40, 17},  {10, 10, 17, 40},  {40, 10, 10, 17},
                         {10, 40, 17, 10},  {100, 100, 100, 100}, {5, 300, 600, 301},
                         {300, 5, 301, 470}, {20, 20, 50, 50},  {50, 20, 20, 50},
                         {0, 0, 639, 479}};
  for (const auto& e : ends) {
    gfx::ClearDevice();
    gfx::Line(e[0], e[1], e[2], e[3]);
    const PixelSet forward = LitPixels();
    gfx::ClearDevice();
    gfx::Line(e[2], e[3], e[0], e[1]);
    EXPECT_EQ(LitPixels(), forward) << e[0] << "," << e[1] << " " << e[2] << "," << e[3];

    const int dx = std::abs(e[2] - e[0]), dy = std::abs(e[3] - e[1]);
    // The line from (10, 10) to (40, 17) has 31 pixels. Duplicates collapse in a set, so the size
    // also shows that no step along the long axis was left out.
    EXPECT_EQ(forward.size(), std::size_t(std::max(dx, dy) + 1));
    EXPECT_TRUE(forward.count({e[0], e[1]}) && forward.count({e[2], e[3]}));
    // The distance formula below would divide zero by zero here.
    if (dx == 0 && dy == 0) continue;  // a single pixel
    for (const auto& [x, y] : forward) {
      // Distance along the shorter axis from the true line.
      const double off =
          dx >= dy ? std::abs(y - (e[1] + double(x - e[0]) * (e[3] - e[1]) / (e[2] - e[0])))
                   : std::abs(x - (e[0] + double(y - e[1]) * (e[2] - e[0]) / (e[3] - e[1])));
      // Exactly half a pixel is allowed, because a true line midway between two pixels may round
      // to either.
      EXPECT_LE(off, 0.5) << x << "," << y;
    }
  }
}

TEST_F(GraphicsShapes, LinesAreClippedAtTheEdges) {
  // Clipping must keep the visible part at its true place: row 10 is lit from edge to edge, and
  // the second line adds nothing.
  gfx::Line(-100, 10, 800, 10);
  gfx::Line(-50, -50, -1, 400);  // wholly to the left
  EXPECT_EQ(LitPixels(), Rectangle(0, 10, 639, 10));
}

TEST_F(GraphicsShapes, LineToDrawsFromAndMovesTheCurrentPosition) {
  gfx::SetColor(9);
  gfx::MoveTo(3, 4);
  gfx::LineTo(6, 4);
  EXPECT_EQ(gfx::GetX(), 6);
  EXPECT_EQ(gfx::GetY(), 4);
  gfx::LineTo(6, 6);
  gfx::Line(20, 20, 21, 20);  // leaves the position alone
  EXPECT_EQ(gfx::GetX(), 6);
  EXPECT_EQ(gfx::GetY(), 6);
  // The corner (6, 4) belongs to both LineTo calls. The second one starts there because the first
  // moved the current position.
  EXPECT_EQ(LitPixels(), (PixelSet{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {20, 20},
                                   {21, 20}}));
  EXPECT_EQ(gfx::GetPixel(6, 5), 9);
}

TEST_F(GraphicsShapes, CirclesAreRoundAndSymmetric) {
  const int cx = 320, cy = 240;
  for (const int r : {1, 2, 3, 4, 10, 18, 100}) {
    gfx::ClearDevice();
    gfx::Circle(cx, cy, r);
    const PixelSet lit = LitPixels();
    // The four points on the axes must be lit, so the circle reaches its full radius in both
    // directions.
    for (const auto& point : {std::pair{r, 0}, std::pair{-r, 0}, std::pair{0, r},
                              std::pair{0, -r}}) {
      EXPECT_TRUE(lit.count({cx + point.first, cy + point.second})) << r;
    }
    for (const auto& [x, y] : lit) {
      const int dx = x - cx, dy = y - cy;
      // Half a pixel of tolerance gives a thin ring: for radius 1 the point (1, 1), at a distance
      // of 1.41, must stay dark.
      EXPECT_NEAR(std::hypot(dx, dy), r, 0.5) << "radius " << r << " at " << dx << "," << dy;
      // Mirroring in both axes and swapping them generates the eightfold symmetry, so these three
      // images of a pixel are enough.
      for (const auto& [mx, my] : {std::pair{-dx, dy}, std::pair{dx, -dy}, std::pair{dy, dx}}) {
        EXPECT_TRUE(lit.count({cx + mx, cy + my})) << "radius " << r;
      }
    }
  }
}

TEST_F(GraphicsShapes, SmallAndClippedCircles) {
  // Radius 0 draws the centre alone. A negative radius draws nothing, so the set stays the same
  // after the next call.
  gfx::Circle(5, 5, 0);
  EXPECT_EQ(LitPixels(), (PixelSet{{5, 5}}));
  gfx::Circle(50, 50, -3);
  EXPECT_EQ(LitPixels(), (PixelSet{{5, 5}}));
  gfx::ClearDevice();
  gfx::Circle(0, 479, 3);  // three quarters lie off the screen
  // The visible quarter has the offsets (0, 3), (1, 3), (2, 2), (3, 1) and (3, 0) to the right of
  // and above the centre.
  EXPECT_EQ(LitPixels(), (PixelSet{{0, 476}, {1, 476}, {2, 477}, {3, 478}, {3, 479}}));
}

TEST_F(GraphicsShapes, PixelsOffTheScreenReadAsZeroAndAreNotDrawn) {
  gfx::PutPixel(639, 479, 14);
  // With a plain row-by-row offset, (640, 0) would land on (0, 1). Comparing the whole lit set
  // catches such wrapping.
  gfx::PutPixel(640, 0, 14);
  gfx::PutPixel(-1, 0, 14);
  gfx::PutPixel(0, 480, 14);
  EXPECT_EQ(gfx::GetPixel(639, 479), 14);
  EXPECT_EQ(LitPixels(), (PixelSet{{639, 479}}));
  EXPECT_EQ(gfx::GetPixel(640, 479), 0);
  EXPECT_EQ(gfx::GetPixel(-1, -1), 0);
  EXPECT_EQ(gfx::GetPixel(100000, 3), 0);
}

TEST_F(GraphicsShapes, ClearingPaintsColourZeroAndHomesThePosition) {
  gfx::SetFillStyle(gfx::kSolidFill, 3);
  gfx::Bar(0, 0, 639, 479);
  gfx::MoveTo(30, 40);
  gfx::ClearDevice();
  EXPECT_TRUE(LitPixels().empty());
  EXPECT_EQ(gfx::GetX(), 0);
  EXPECT_EQ(gfx::GetY(), 0);
}

// Hosts present when the version changed; one drawing call is one change, whatever its size.
TEST_F(GraphicsShapes, EachDrawingOperationBumpsTheDisplayOnce) {
  // The block needs a valid header before PutImage can use it, so it is filled from the screen
  // first. GetImage is not in the list, as it reads without drawing.
  std::vector<std::uint8_t> block(gfx::ImageBytes(30, 30));
  gfx::GetImage(0, 0, 29, 29, block.data());
  const gfx::Point triangle[] = {{10, 10}, {200, 10}, {100, 150}};
  // The operations run in this order on the same screen. Text of several letters and a filled,
  // outlined polygon consist of many steps, yet must count as one change.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"Bar", [] { gfx::Bar(0, 0, 639, 479); }},
      {"Line", [] { gfx::Line(0, 0, 639, 479); }},
      {"LineTo", [] { gfx::LineTo(300, 200); }},
      {"Circle", [] { gfx::Circle(300, 200, 100); }},
      {"PutPixel", [] { gfx::PutPixel(1, 1, 1); }},
      {"FillPoly", [&] { gfx::FillPoly(3, triangle); }},
      {"FloodFill", [] { gfx::FloodFill(320, 240, 4); }},
      {"OutTextXY", [] { gfx::OutTextXY(10, 10, "many letters"); }},
      {"OutText", [] { gfx::OutText("many letters"); }},
      {"PutImage", [&] { gfx::PutImage(100, 100, block.data(), gfx::kCopyPut); }},
      {"ClearDevice", [] { gfx::ClearDevice(); }},
      {"SetBkColor", [] { gfx::SetBkColor(5); }},
  };
  for (const auto& [name, operation] : operations) {
    // Read again for each operation, so one wrong step does not make the following ones fail.
    const auto before = platform::CurrentDisplay().version;
    operation();
    EXPECT_EQ(platform::CurrentDisplay().version, before + 1) << name;
  }
}

}  // namespace
