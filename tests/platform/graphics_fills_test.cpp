/*
 * Checks bars, polygons and flood fills by reading the screen back pixel by pixel. PatternColour
 * is a second, independent model of the fill patterns, and FilledWith compares a rectangle of the
 * screen with it. Counts of a colour over larger areas then catch paint that landed outside the
 * shape. Fill style and drawing colour are global state, so a test sets them before it draws, and
 * the expected counts rely on a screen that starts in colour 0. The flood fill tests share a
 * fixture that first draws a closed box.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "tests/platform/graphics_test_screen.h"
#include "tests/platform/service_run.h"

namespace {

using gfx::testing::CountColour;
using platform::ServiceRun;

using GraphicsFills = ServiceRun;

// What the fill style paints at a screen pixel: the patterns belong to the screen, not to the
// shape being filled.
int PatternColour(int pattern, int colour, int x, int y) {
  switch (pattern) {
    case gfx::kEmptyFill:
      return 0;
    case gfx::kLightBackslashFill:
      // The stripe is two pixels wide with a period of eight and moves one pixel right per row:
      // columns 0, 1, 8 and 9 on row 0, columns 1, 2, 9 and 10 on row 1. The mask also handles
      // negative differences: at (3, 5) it turns -2 into 6, so the pixel is 0.
      return ((x - y) & 7) < 2 ? colour : 0;
    case gfx::kInterleaveFill:
      // Pairs of pixels alternate, and odd rows are the inverse of even ones: 5 & 3 is 1, so (5,
      // 0) gets the colour and (5, 1) gets 0.
      return ((x & 3) < 2) == (y % 2 == 0) ? colour : 0;
    default:
      return colour;
  }
}

// Every pixel of the rectangle as the fill style paints it; reports the first difference.
::testing::AssertionResult FilledWith(int pattern, int colour, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (gfx::GetPixel(x, y) != PatternColour(pattern, colour, x, y)) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is "
                                             << gfx::GetPixel(x, y);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class Patterns : public ServiceRun, public ::testing::WithParamInterface<int> {};

// The ground is painted 7 first, so a gap that is skipped rather than painted 0 shows up as a 7.
// The left edges, 3 and 101, are not multiples of the pattern's period, so a pattern counted from
// the bar's own corner would fail too.
TEST_P(Patterns, AreAlignedToTheScreenAndPaintZeroBits) {
  const int pattern = GetParam();
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(0, 0, 639, 479);
  gfx::SetFillStyle(pattern, 13);
  gfx::Bar(3, 5, 20, 17);
  gfx::Bar(101, 302, 133, 350);
  EXPECT_TRUE(FilledWith(pattern, 13, 3, 5, 20, 17));
  EXPECT_TRUE(FilledWith(pattern, 13, 101, 302, 133, 350));
  EXPECT_EQ(gfx::GetPixel(2, 5), 7);
  EXPECT_EQ(gfx::GetPixel(21, 17), 7);
}

INSTANTIATE_TEST_SUITE_P(FillStyles, Patterns,
                         ::testing::Values(gfx::kEmptyFill, gfx::kSolidFill,
                                           gfx::kLightBackslashFill, gfx::kInterleaveFill));

TEST_F(GraphicsFills, AnUnknownPatternKeepsTheFillStyle) {
  gfx::SetFillStyle(gfx::kInterleaveFill, 2);
  // The call is refused as a whole: colour 9 is dropped along with the pattern, and the bar comes
  // out in the earlier pattern and colour 2.
  gfx::SetFillStyle(4, 9);
  gfx::Bar(0, 0, 15, 15);
  EXPECT_TRUE(FilledWith(gfx::kInterleaveFill, 2, 0, 0, 15, 15));
}

TEST_F(GraphicsFills, APolygonIsFilledAndOutlinedAllRound) {
  gfx::SetColor(4);
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  // On the slant x + y is 40, so (20, 20) lies on it, (11, 28) with 39 is just inside and (21, 21)
  // with 42 is outside. On row 15 the slant is at x = 25, which leaves 11 to 24, or 14 pixels, for
  // the fill.
  const gfx::Point triangle[] = {{10, 10}, {30, 10}, {10, 30}};
  gfx::FillPoly(3, triangle);
  EXPECT_EQ(gfx::GetPixel(20, 10), 4);  // top edge
  EXPECT_EQ(gfx::GetPixel(20, 20), 4);  // the slant
  EXPECT_EQ(gfx::GetPixel(10, 20), 4);  // the closing edge, back to the first point
  EXPECT_EQ(gfx::GetPixel(15, 15), 2);
  EXPECT_EQ(gfx::GetPixel(11, 28), 2);
  EXPECT_EQ(gfx::GetPixel(21, 21), 0);
  EXPECT_EQ(gfx::GetPixel(9, 20), 0);
  // Inside: 2 on every pixel of row 15 between the outline's pixels.
  EXPECT_EQ(CountColour(11, 15, 24, 15, 2), 14);
}

TEST_F(GraphicsFills, APolygonFillsByTheEvenOddRuleWithThePattern) {
  gfx::SetColor(3);
  gfx::SetFillStyle(gfx::kInterleaveFill, 14);
  // A U: the notch between the arms stays empty.
  const gfx::Point u[] = {{100, 100}, {120, 100}, {120, 180}, {180, 180},
                          {180, 100}, {200, 100}, {200, 200}, {100, 200}};
  gfx::FillPoly(8, u);
  // A row through the notch, such as 150, crosses edges at 100, 120, 180 and 200. Between 120 and
  // 180 two edges have been passed, an even number, so those pixels are outside the shape.
  EXPECT_EQ(CountColour(121, 101, 179, 179, 14), 0);
  EXPECT_EQ(CountColour(121, 101, 179, 179, 3), 0);
  EXPECT_TRUE(FilledWith(gfx::kInterleaveFill, 14, 101, 101, 119, 199));
  EXPECT_TRUE(FilledWith(gfx::kInterleaveFill, 14, 121, 181, 199, 199));
  EXPECT_EQ(CountColour(100, 100, 100, 200, 3), 101);  // the closing edge
}

TEST_F(GraphicsFills, APolygonReachingOffTheScreenIsClipped) {
  gfx::SetColor(5);
  gfx::SetFillStyle(gfx::kSolidFill, 6);
  const gfx::Point big[] = {{-1000, -1000}, {2000, -1000}, {2000, 2000}, {-1000, 2000}};
  // The four edges lie at -1000 and 2000, so no outline is visible and the whole screen is
  // interior.
  gfx::FillPoly(4, big);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 6), 640 * 480);
}

// A box in colour 11 with some other colours inside and outside it.
class FloodFills : public ServiceRun {
 protected:
  // The base SetUp has to run before any drawing. The last LineTo returns to the starting point,
  // because a gap in the box would let a fill escape. The single pixel of colour 3 sits in the
  // innermost corner, where a fill arrives late and could be missed.
  void SetUp() override {
    ServiceRun::SetUp();
    gfx::SetColor(11);
    gfx::MoveTo(100, 100);
    gfx::LineTo(200, 100);
    gfx::LineTo(200, 150);
    gfx::LineTo(100, 150);
    gfx::LineTo(100, 100);
    gfx::SetFillStyle(gfx::kSolidFill, 5);
    gfx::Bar(120, 120, 130, 130);  // inside
    gfx::Bar(300, 300, 310, 310);  // outside
    gfx::PutPixel(199, 149, 3);
  }
  static constexpr int kBorderPixels = 2 * 101 + 2 * 49;
};

struct FillCase {
  int pattern, colour;
};

class FloodFillStyles : public FloodFills, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FloodFillStyles, FillTheBoxThroughOtherColoursUpToTheBorder) {
  gfx::SetFillStyle(GetParam().pattern, GetParam().colour);
  // The seed lies clear of the inner bar, which spans 120 to 130. Other colours do not stop the
  // fill, so the bar and the corner pixel must be painted over as well.
  gfx::FloodFill(150, 125, 11);
  EXPECT_TRUE(FilledWith(GetParam().pattern, GetParam().colour, 101, 101, 199, 149));
  EXPECT_EQ(CountColour(100, 100, 200, 100, 11), 101);
  EXPECT_EQ(CountColour(100, 150, 200, 150, 11), 101);
  EXPECT_EQ(CountColour(100, 100, 100, 150, 11), 51);
  EXPECT_EQ(CountColour(200, 100, 200, 150, 11), 51);
  EXPECT_EQ(CountColour(300, 300, 310, 310, 5), 121);
  EXPECT_EQ(CountColour(0, 0, 639, 99, 0), 640 * 100);
  // Rows 151 to 479 are 329 rows, and the 11 by 11 bar outside the box accounts for the 121 pixels
  // that are not 0.
  EXPECT_EQ(CountColour(0, 151, 639, 479, 0), 640 * 329 - 121);
}

INSTANTIATE_TEST_SUITE_P(
    FillStyles, FloodFillStyles,
    ::testing::Values(FillCase{gfx::kEmptyFill, 8}, FillCase{gfx::kSolidFill, 4},
                      FillCase{gfx::kLightBackslashFill, 2}, FillCase{gfx::kInterleaveFill, 14},
                      // the pattern paints the border colour itself, and still ends
                      FillCase{gfx::kInterleaveFill, 11}, FillCase{gfx::kSolidFill, 11}));

TEST_F(FloodFills, NothingHappensFromTheBorderOrOffTheScreen) {
  gfx::SetFillStyle(gfx::kSolidFill, 4);
  // The first seed is on the box's left side; the other two are one pixel beyond the left and
  // bottom edges of the screen. The fixture draws nothing in colour 4, so one such pixel would
  // prove that a fill had started.
  gfx::FloodFill(100, 120, 11);
  gfx::FloodFill(-1, 120, 11);
  gfx::FloodFill(150, 480, 11);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 4), 0);
}

TEST_F(FloodFills, ADiagonalBorderHoldsTheFill) {
  gfx::SetColor(1);
  gfx::Circle(400, 300, 60);
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  gfx::FloodFill(400, 300, 1);
  // Neighbouring outline pixels may touch just at their corners, so a fill that stepped diagonally
  // would leak out. Pixels between 59.5 and 60.5 from the centre are left unchecked, since the
  // outline itself runs there.
  for (int y = 230; y <= 370; ++y) {
    for (int x = 330; x <= 470; ++x) {
      const double d = std::hypot(x - 400, y - 300);
      if (d < 59.5) {
        EXPECT_EQ(gfx::GetPixel(x, y), 2) << x << "," << y;
      } else if (d > 60.5) {
        EXPECT_NE(gfx::GetPixel(x, y), 2) << x << "," << y;
      }
    }
  }
}

TEST_F(GraphicsFills, FillsTheWholeScreen) {
  gfx::SetFillStyle(gfx::kSolidFill, 9);
  // No border colour is present, so the screen edges alone have to stop the fill, here starting
  // from the last pixel.
  gfx::FloodFill(639, 479, 15);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 9), 640 * 480);
}

// A corridor that winds down the screen: walls with gaps at alternate ends.
TEST_F(GraphicsFills, FollowsAWindingCorridor) {
  gfx::SetColor(15);
  int wallPixels = 0;
  // The loop draws 23 walls, at rows 20 to 460. Odd ones leave columns 601 to 639 open and even
  // ones columns 0 to 38, so both kinds are 601 pixels long.
  for (int k = 1; k * 20 < 480; ++k) {
    if (k % 2 == 1) {
      gfx::Line(0, 20 * k, 600, 20 * k);
    } else {
      gfx::Line(39, 20 * k, 639, 20 * k);
    }
    wallPixels += 601;
  }
  gfx::SetFillStyle(gfx::kSolidFill, 6);
  // The seed is above the first wall, so the fill must pass through all 23 gaps to reach the
  // bottom. One missed stretch makes the count fall short.
  gfx::FloodFill(5, 5, 15);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 6), 640 * 480 - wallPixels);
}

}  // namespace
