/*
 * Draws the picture into a Frame of 0xRRGGBB pixels, sizing it for whichever screen is showing.
 * RenderFrame picks the path: text is built from cells and font rows, graphics by mapping each
 * palette index to a colour and then laying the arrow on top, which must come last or the pixels
 * would cover it. The caller's Frame can be used again, as both paths set its size and its pixels
 * afresh.
 */
#include "platform/host/rendered_frame.h"

#include <algorithm>
#include <cstdint>

#include "platform/bitmap_fonts.h"
#include "platform/host/screen.h"
#include "platform/interrupts.h"

namespace platform {

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kCursorTop = 14;  // the cursor underlines the cell's last two rows

// The mouse driver's arrow, its hot spot at the tip (top-left): B black outline, W white.
constexpr int kArrowWidth = 12;
constexpr int kArrowHeight = 19;
constexpr const char* kArrow[kArrowHeight] = {
    "B...........",  //
    "BB..........",  //
    "BWB.........",  //
    "BWWB........",  //
    "BWWWB.......",  //
    "BWWWWB......",  //
    "BWWWWWB.....",  //
    "BWWWWWWB....",  //
    "BWWWWWWWB...",  //
    "BWWWWWWWWB..",  //
    "BWWWWWWWWWB.",  //
    "BWWWWWWBBBBB",  //
    "BWWWBWWB....",  //
    "BWWBBWWB....",  //
    "BWB..BWWB...",  //
    "BB...BWWB...",  //
    "B.....BWWB..",  //
    "......BWWB..",  //
    ".......BB...",  //
};

void RenderText(Frame& frame, const Display& display, bool cursorOn) {
  frame.width = kTextColumns * kCellWidth;
  frame.height = kTextRows * kCellHeight;
  // Clears to black on every call, since the loops below write only the ink pixels.
  frame.rgb.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = display.cells[row * kTextColumns + column];
      const std::uint32_t ink = kPalette[cell.colour & 15];
      // The cursor's column and row count from 1, the loops' from 0.
      const bool cursorHere =
          cursorOn && column + 1 == display.cursorColumn && row + 1 == display.cursorRow;
      // For row 1, column 2 this is pixel 16 × 640 + 16 = 10,256; each font row then steps down by
      // one frame width.
      std::uint32_t* out = &frame.rgb[(row * kCellHeight) * frame.width + column * kCellWidth];
      for (int y = 0; y < kCellHeight; ++y, out += frame.width) {
        const std::uint8_t bits = cursorHere && y >= kCursorTop ? 0xFF : kFont8x16[cell.ch][y];
        for (int x = 0; x < kCellWidth; ++x) {
          if (bits & (0x80 >> x)) out[x] = ink;
        }
      }
    }
  }
}

void RenderPointer(Frame& frame, int tipX, int tipY) {
  for (int y = 0; y < kArrowHeight; ++y) {
    const int py = tipY + y;
    // Rows of the arrow beyond the frame are skipped, as columns are below, so a tip near an edge
    // never writes outside rgb.
    if (py < 0 || py >= frame.height) continue;
    for (int x = 0; x < kArrowWidth; ++x) {
      const int px = tipX + x;
      if (px < 0 || px >= frame.width || kArrow[y][x] == '.') continue;
      // The outline takes entry 0 of kPalette itself, not the entry RenderGraphics replaces, so it
      // keeps its colour whatever the background.
      frame.rgb[py * frame.width + px] = kArrow[y][x] == 'W' ? kPalette[15] : kPalette[0];
    }
  }
}

void RenderGraphics(Frame& frame, const Display& display) {
  frame.width = 640;
  frame.height = 480;
  frame.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height);
  std::uint32_t palette[16];
  std::copy(std::begin(kPalette), std::end(kPalette), palette);
  palette[0] = kPalette[display.bkColour & 15];
  std::transform(display.pixels.begin(), display.pixels.end(), frame.rgb.begin(),
                 [&](std::uint8_t index) { return palette[index & 15]; });
  const PointerView pointer = DriverPointer();
  if (pointer.shown) RenderPointer(frame, pointer.x, pointer.y);
}

}  // namespace

void RenderFrame(Frame& frame, bool cursorOn) {
  const Display& display = CurrentDisplay();
  if (display.graphics) {
    RenderGraphics(frame, display);
  } else {
    RenderText(frame, display, cursorOn);
  }
}

}  // namespace platform
