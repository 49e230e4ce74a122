/*
 * Repaints a rectangle, both corners included, in the ground's or sky's fill, which stays set
 * afterwards.
 */
#include "sprites/battlefield.h"

#include "platform/graphics.h"

void FillGround(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::kInterleaveFill, gfx::kYellow);
  gfx::Bar(x1, y1, x2, y2);
}

void FillSky(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
  gfx::Bar(x1, y1, x2, y2);
}
