// Inside the graphics kernel: its current settings and the pixel helpers that the drawing files
// share. The game never includes this; it sees graphics.h only.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "platform/host/screen.h"

namespace gfx::detail {

struct GraphicsState {
  int colour = 15;
  int fillPattern = kSolidFill;
  int fillColour = 15;
  Point position{0, 0};
  int font = kDefaultFont;
  int textSize = 1;
  int horizontalJustify = kLeftText;
  int verticalJustify = kTopText;
  int result = kGrOk;
};

// The settings of the current run (reset by ResetGraphics and by a successful InitGraph).
GraphicsState& State();

inline bool OnScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

inline std::uint8_t* Row(int y) { return platform::CurrentDisplay().pixels.data() + y * kWidth; }

// Sets one pixel, doing nothing off the screen. Callers bump the display once per operation.
inline void Plot(int x, int y, int colour) {
  if (OnScreen(x, y)) Row(y)[x] = static_cast<std::uint8_t>(colour);
}

// Fills x1..x2 of row y (inclusive, clipped to the screen) with the fill style. Aligned to the
// screen, so neighbouring fills join without a seam.
void FillSpan(int x1, int x2, int y);

// A one-pixel line in `colour`, both ends included (clipped).
void DrawLine(int x1, int y1, int x2, int y2, int colour);

// Colour `colour` in x1..x2 × y1..y2 (inclusive, any order, clipped).
void FillRect(int x1, int y1, int x2, int y2, int colour);

}  // namespace gfx::detail
