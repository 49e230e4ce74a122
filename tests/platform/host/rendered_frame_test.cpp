/*
 * Renders the display into a Frame and compares its pixels with the palette, the font and the
 * drawn picture. Tests set up text cells, graphics pixels or the mouse pointer first, then call
 * RenderFrame, whose second argument turns the text cursor on. The frame is a separate picture:
 * the background colour and the pointer appear in it while the stored pixels keep their values.
 */
#include "platform/host/rendered_frame.h"

#include <gtest/gtest.h>

#include "platform/bitmap_fonts.h"
#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"
#include "tests/platform/service_run.h"

namespace {

using platform::Frame;
using platform::kPalette;
using platform::ServiceRun;

using FrameTest = ServiceRun;

// Pixels lie row by row, so the index depends on the width that the last render gave the frame.
std::uint32_t At(const Frame& frame, int x, int y) { return frame.rgb[y * frame.width + x]; }

TEST_F(FrameTest, TheTextScreenShowsItsCellsInTheirColours) {
  auto& display = platform::CurrentDisplay();
  display.cells[3 * 80 + 2] = {'A', 12};
  display.cells[24 * 80 + 79] = {0xA6, 9};  // "Ž"
  Frame frame;
  // The cursor is left off so that its lines cannot disturb the comparison of glyph pixels.
  platform::RenderFrame(frame, false);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 400);
  for (const auto& [column, row] : {std::pair{2, 3}, std::pair{79, 24}}) {
    const platform::TextCell& cell = display.cells[row * 80 + column];
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The top bit of a font byte is the leftmost pixel, so x = 0 shifts by 7 and x = 7 by 0.
        const bool ink = (platform::kFont8x16[cell.ch][y] >> (7 - x)) & 1;
        EXPECT_EQ(At(frame, column * 8 + x, row * 16 + y), ink ? kPalette[cell.colour] : 0u)
            << column << "," << row << " pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(FrameTest, TheCursorUnderlinesItsCellWhenOn) {
  auto& display = platform::CurrentDisplay();
  display.cells[4 * 80 + 9] = {' ', 14};
  // The cursor counts from 1 and the cells from 0: column 10, row 5 is the cell at 4 * 80 + 9,
  // with pixels from x = 72 and y = 64.
  display.cursorColumn = 10;
  display.cursorRow = 5;
  Frame off, on;
  platform::RenderFrame(off, false);
  platform::RenderFrame(on, true);
  int changed = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 640; ++x) changed += At(off, x, y) != At(on, x, y);
  }
  // Two lines of eight pixels change and nothing else; the cell holds a space, so no glyph ink
  // hides part of the cursor.
  EXPECT_EQ(changed, 16);
  for (int x = 72; x < 80; ++x) {
    EXPECT_EQ(At(on, x, 4 * 16 + 14), kPalette[14]);
    EXPECT_EQ(At(on, x, 4 * 16 + 15), kPalette[14]);
  }
}

TEST_F(FrameTest, TheBackgroundColourShowsForColourZero) {
  auto& display = platform::CurrentDisplay();
  display.graphics = true;
  gfx::PutPixel(10, 10, 4);
  gfx::SetBkColor(14);
  Frame frame;
  platform::RenderFrame(frame, false);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 480);
  EXPECT_EQ(At(frame, 0, 0), kPalette[14]);
  EXPECT_EQ(At(frame, 639, 479), kPalette[14]);
  EXPECT_EQ(At(frame, 10, 10), kPalette[4]);
  // The stored pixel is still 0, which is why setting the background back to 0 turns it black
  // again without redrawing.
  EXPECT_EQ(gfx::GetPixel(0, 0), 0);
  gfx::SetBkColor(0);
  platform::RenderFrame(frame, false);
  EXPECT_EQ(At(frame, 0, 0), 0u);
  EXPECT_EQ(At(frame, 10, 10), kPalette[4]);
}

TEST_F(FrameTest, EveryPaletteIndexShowsItsColour) {
  platform::CurrentDisplay().graphics = true;
  for (int colour = 0; colour < 16; ++colour) gfx::PutPixel(colour, 0, colour);
  Frame frame;
  platform::RenderFrame(frame, false);
  // The standard 16-colour palette: brown is dark yellow with half its green.
  constexpr std::uint32_t kStandard[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int colour = 0; colour < 16; ++colour) EXPECT_EQ(At(frame, colour, 0), kStandard[colour]);
}

// Fills the screen with colour 2, which the black and white pointer does not use, so a pixel of
// another colour belongs to the pointer. The mouse reset leaves the pointer hidden until Show is
// called.
class DriverPointer : public ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    platform::CurrentDisplay().graphics = true;
    gfx::SetFillStyle(gfx::kSolidFill, 2);
    gfx::Bar(0, 0, 639, 479);
    platform::Registers reset{0};
    platform::MouseInterrupt(reset);
  }
  void Show() {
    platform::Registers show{1};
    platform::MouseInterrupt(show);
  }
  // The pixels of `frame` that differ from the green screen.
  static int Covered(const Frame& frame) {
    int count = 0;
    for (const std::uint32_t rgb : frame.rgb) count += rgb != kPalette[2];
    return count;
  }
};

TEST_F(DriverPointer, IsAWhiteArrowWithABlackOutlineAtItsTip) {
  platform::SetHostPointer(300, 200, 0);
  Show();
  Frame frame;
  platform::RenderFrame(frame, false);
  EXPECT_EQ(At(frame, 300, 200), kPalette[0]);      // the tip is the hot spot
  EXPECT_EQ(At(frame, 299, 200), kPalette[2]);
  EXPECT_EQ(At(frame, 300, 199), kPalette[2]);
  EXPECT_EQ(At(frame, 302, 206), kPalette[15]);     // inside
  // The bounds start beyond the opposite edges, so the first pointer pixel found replaces all
  // four.
  int minX = 640, maxX = -1, minY = 480, maxY = -1, white = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (At(frame, x, y) == kPalette[2]) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      white += At(frame, x, y) == kPalette[15];
    }
  }
  // The box begins at the hot spot, so no part of the arrow lies left of or above its tip.
  EXPECT_EQ(minX, 300);
  EXPECT_EQ(minY, 200);
  EXPECT_GE(maxX - minX + 1, 11);
  EXPECT_LE(maxX - minX + 1, 12);
  EXPECT_GE(maxY - minY + 1, 16);
  EXPECT_LE(maxY - minY + 1, 19);
  EXPECT_GT(white, 40);
  EXPECT_EQ(gfx::GetPixel(300, 200), 2);  // drawn over the picture, not into it
}

TEST_F(DriverPointer, IsClippedAtTheEdgeAndAbsentWhenHidden) {
  Frame frame;
  platform::SetHostPointer(639, 479, 0);
  platform::RenderFrame(frame, false);
  EXPECT_EQ(Covered(frame), 0);
  Show();
  platform::RenderFrame(frame, false);
  // With the tip in the last column and row, the rest of the arrow falls outside the frame and one
  // pixel remains.
  EXPECT_EQ(Covered(frame), 1);
  EXPECT_EQ(At(frame, 639, 479), kPalette[0]);
}

}  // namespace
