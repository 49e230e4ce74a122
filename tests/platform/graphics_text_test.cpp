/*
 * Checks measuring, drawing, clipping and justifying text in the 8 by 8 bitmap font. Drawn glyphs
 * are compared with the font table through FontBit and ShowsGlyph, enlarged to the text size.
 * Where placement is the question, the text is drawn again left and top justified at the expected
 * corner, and the two sets of lit pixels must match. Text style, justification and current
 * position are global state, so tests reset them before a second drawing.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/bitmap_fonts.h"
#include "platform/graphics.h"
#include "tests/platform/graphics_test_screen.h"
#include "tests/platform/service_run.h"

namespace {

using gfx::testing::LitPixels;
using gfx::testing::PixelSet;
using platform::ServiceRun;

using GraphicsText = ServiceRun;

// A font row is one byte with the leftmost column in the highest bit, so column 0 is shifted down
// by 7.
bool FontBit(std::uint8_t code, int row, int column) {
  return (platform::kFont8x8[code][row] >> (7 - column)) & 1;
}

// The glyph at (left, top) in `size`, font pixel by font pixel; where the font has no ink the
// pixel must still show `paper`.
::testing::AssertionResult ShowsGlyph(std::uint8_t code, int left, int top, int size, int ink,
                                      int paper) {
  for (int y = 0; y < 8 * size; ++y) {
    for (int x = 0; x < 8 * size; ++x) {
      const int px = left + x, py = top + y;
      // The part of the glyph beyond the screen is skipped, since pixels there read as 0 and would
      // not match ink.
      if (px < 0 || px > gfx::kMaxX || py < 0 || py > gfx::kMaxY) continue;
      // Integer division maps size by size squares to one font pixel: at size 3, screen columns 0
      // to 2 belong to font column 0.
      const int expected = FontBit(code, y / size, x / size) ? ink : paper;
      if (gfx::GetPixel(px, py) != expected) {
        return ::testing::AssertionFailure() << "pixel " << px << "," << py;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Width grows with the number of characters, but height does not, so an empty text is still one
// line high. Size 0 counts as 1, and 11 is held to 10: two characters give 2 * 8 * 10 = 160.
TEST_F(GraphicsText, MeasuresEightBySizePerCharacter) {
  for (int size = 1; size <= 7; ++size) {
    gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, size);
    EXPECT_EQ(gfx::TextWidth("Kelvo"), 40 * size);
    EXPECT_EQ(gfx::TextWidth(""), 0);
    EXPECT_EQ(gfx::TextHeight("Kelvo"), 8 * size);
    EXPECT_EQ(gfx::TextHeight(""), 8 * size);
  }
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 0);
  EXPECT_EQ(gfx::TextWidth("ab"), 16);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 11);
  EXPECT_EQ(gfx::TextWidth("ab"), 160);
}

TEST_F(GraphicsText, DrawsTheFontsPixelsInTheColourOverWhatIsThere) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  // On a ground of colour 7, text that painted its background with 0 would be caught.
  gfx::Bar(0, 0, 639, 479);
  gfx::SetColor(1);
  const std::string text = "K\x9F" "\xD8";  // "Kčě" in code page 852
  gfx::OutTextXY(10, 20, text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_TRUE(ShowsGlyph(static_cast<std::uint8_t>(text[i]), 10 + 8 * int(i), 20, 1, 1, 7));
  }
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 3);
  gfx::OutTextXY(100, 100, "W");
  EXPECT_TRUE(ShowsGlyph('W', 100, 100, 3, 1, 7));
}

TEST_F(GraphicsText, IsClippedAtTheEdges) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  // At size 2 the glyph is 16 pixels square, so 11 columns and 13 rows of it remain visible. In
  // the next call the first M keeps 10 by 10 pixels, and the second, at x = 646, is wholly off the
  // screen.
  gfx::OutTextXY(-5, -3, "M");
  gfx::OutTextXY(630, 470, "MM");
  EXPECT_TRUE(ShowsGlyph('M', -5, -3, 2, 15, 0));
  EXPECT_TRUE(ShowsGlyph('M', 630, 470, 2, 15, 0));
}

struct JustifyCase {
  int horizontal, vertical;
  int dx, dy;  // where the text's top-left corner lands, from the given point
};

class Justification : public ServiceRun, public ::testing::WithParamInterface<JustifyCase> {};

// At 80 by 16, centring moves the text 40 left or 8 up, and right or bottom justification moves it
// by the full 80 or 16.
TEST_P(Justification, PlacesTheTextAroundThePoint) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);  // "Kelvo": 80 × 16
  gfx::SetTextJustify(GetParam().horizontal, GetParam().vertical);
  gfx::OutTextXY(300, 200, "Kelvo");
  const PixelSet justified = LitPixels();
  gfx::ClearDevice();
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::OutTextXY(300 + GetParam().dx, 200 + GetParam().dy, "Kelvo");
  // Without this check two blank screens would count as a match.
  EXPECT_FALSE(justified.empty());
  EXPECT_EQ(justified, LitPixels());
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Justification,
    ::testing::Values(JustifyCase{gfx::kLeftText, gfx::kTopText, 0, 0},
                      JustifyCase{gfx::kCenterText, gfx::kTopText, -40, 0},
                      JustifyCase{gfx::kRightText, gfx::kTopText, -80, 0},
                      JustifyCase{gfx::kLeftText, gfx::kCenterText, 0, -8},
                      JustifyCase{gfx::kLeftText, gfx::kBottomText, 0, -16},
                      JustifyCase{gfx::kRightText, gfx::kBottomText, -80, -16}));

TEST_F(GraphicsText, CentringAnOddWidthRoundsTowardTheLeftEdge) {
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::OutTextXY(315, 50, "abc");  // 24 wide: from 303
  const PixelSet centred = LitPixels();
  gfx::ClearDevice();
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::OutTextXY(303, 50, "abc");
  EXPECT_EQ(centred, LitPixels());
}

TEST_F(GraphicsText, OutTextAdvancesOnlyWhenLeftJustified) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  gfx::MoveTo(40, 60);
  gfx::OutText("ab");
  // At size 2 a character is 16 wide, so "ab" moves the position from 40 to 72 and "c" on to 88.
  EXPECT_EQ(gfx::GetX(), 72);
  EXPECT_EQ(gfx::GetY(), 60);
  gfx::OutText("c");
  EXPECT_EQ(gfx::GetX(), 88);
  const PixelSet written = LitPixels();
  gfx::ClearDevice();
  gfx::OutTextXY(40, 60, "abc");
  // Written in two parts, the text must look the same as in one call, without a gap or an overlap.
  EXPECT_EQ(written, LitPixels());

  // With these settings the point is not the text's left edge, and the position stays where MoveTo
  // put it.
  for (const int justify : {gfx::kCenterText, gfx::kRightText}) {
    gfx::SetTextJustify(justify, gfx::kTopText);
    gfx::MoveTo(200, 100);
    gfx::OutText("abc");
    EXPECT_EQ(gfx::GetX(), 200);
    EXPECT_EQ(gfx::GetY(), 100);
  }
}

}  // namespace
