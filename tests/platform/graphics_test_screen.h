// Reading the graphics screen in the kernel's tests.
#pragma once

#include <set>
#include <utility>

#include "platform/graphics.h"

namespace gfx::testing {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the screen that is not colour 0.
inline PixelSet LitPixels() {
  PixelSet lit;
  for (int y = 0; y <= kMaxY; ++y) {
    for (int x = 0; x <= kMaxX; ++x) {
      if (GetPixel(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// How many pixels of the rectangle (both corners included) have `colour`.
inline int CountColour(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += GetPixel(x, y) == colour;
  }
  return count;
}

}  // namespace gfx::testing
