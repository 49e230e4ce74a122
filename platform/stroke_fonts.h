// The stroked fonts of the graphics screen, 3 (single-stroke sans-serif) and 10 (bold letters
// drawn as outlines): each glyph a set of straight strokes, scaled with the text size. Their
// tables are not built in yet; until they are, FindStrokeFont answers nullptr and text in those
// fonts is drawn in the default 8×8 font.
#pragma once

#include <cstdint>

namespace platform {

// One straight stroke, in font units: x to the right of the glyph's origin, y downwards from
// the font's top line.
struct StrokeSegment {
  std::int16_t x1, y1, x2, y2;
};

struct StrokeGlyph {
  int advance = 0;  // font units to the next glyph
  const StrokeSegment* segments = nullptr;
  int count = 0;
};

struct StrokeFont {
  int height = 0;    // font units from the top line to the baseline
  int descent = 0;   // font units below the baseline
  StrokeGlyph glyphs[256];  // by code page 852 code
};

// The strokes of graphics font `font`, or nullptr when the font has none built in.
const StrokeFont* FindStrokeFont(int font);

}  // namespace platform
