// The stroked fonts of the graphics screen: 3, a single-stroke sans-serif, and 10, a bold font
// whose letters are closed outlines (drawn as one-pixel lines, so that a flood fill inside a
// letter stays inside it). Each glyph is a set of straight strokes in font units, scaled with
// the text size; the tables are generated at build time from Debian's Hershey and DejaVu fonts.
//
// Sizes: a size's cap height is kStrokeSizeFactor[size] times the font's base cap height
// (font 3: 14.7 px, font 10: 34.6 px); every point is rounded to the pixel once:
//
//   size        1     2     3     4     5     6     7     8     9     10
//   factor      0.6   0.8   1.0   1.2   1.5   2.0   2.5   3.0   4.0   5.0
//   font 3 cap  8.8   11.8  14.7  17.6  22.1  29.4  36.8  44.1  58.8  73.5
//   font 10 cap 20.8  27.7  34.6  41.5  51.9  69.2  86.5  103.8 138.4 173
//
// The text height runs from the top line to the baseline; the top line clears the accents on
// capitals (font 3: 26/21 of the cap height, font 10: the ascender, 1.27 cap heights).
//
// The title is laid out on these. At size 7 in font 10, "Kelvo" at (5, 33) is 268 px wide, its
// ink spans x 13..269 and y 53..145, over the sprite row at y 94..153; "2003" at (180, 276) has
// the points (196, 366), (282, 331), (348, 330) and (405, 327) inside the bodies of its 2, 0, 0
// and 3, at least 3 px from their outlines. The body of each letter of that "Kelvo" is reached
// from one point, each in the sky above the sprite row and at least 7 px from the outline:
// K (22, 80), e (94, 85), l (143, 60), v (203, 87), o (251, 86); the counters of e and o are
// not reached from them. In font 3 at size 3, "(nevhodne pro deti, ktere jeste neudrzi mys)"
// at (70, 240) is 501 px wide; its ink spans x 73..568, centred on the screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// One straight stroke, in font units: x to the right of the glyph's origin, y downwards from
// the font's top line.
struct StrokeSegment {
  std::int16_t x1, y1, x2, y2;
};

// A code the source font has no letter for has no strokes and no advance: it draws nothing.
struct StrokeGlyph {
  int advance = 0;  // font units to the next glyph
  const StrokeSegment* segments = nullptr;
  int count = 0;
};

struct StrokeFont {
  int height = 0;     // font units from the top line to the baseline: the text height
  int descent = 0;    // font units below the baseline
  int capHeight = 0;  // font units of a capital letter, the measure of the sizes
  StrokeGlyph glyphs[256];  // by code page 852 code
};

// Generated: font 3 from Hershey's futural (the accented letters composed from the ASCII
// letters and accent strokes), font 10 from DejaVu Sans Bold, narrowed.
extern const StrokeFont kSansStrokes;
extern const StrokeFont kBoldStrokes;

extern const double kStrokeSizeFactor[11];  // by text size 1..10

// The strokes of graphics font `font`, or nullptr when the font has none built in.
const StrokeFont* FindStrokeFont(int font);

// One font at one size: what the graphics kernel measures and draws text with.
struct StrokeStyle {
  const StrokeFont* font = nullptr;
  double scale = 0;  // pixels per font unit
};

// `font` at `size` (1..10); the style's font is nullptr when `font` has no strokes.
StrokeStyle FindStrokeStyle(int font, int size);

// Pixels from the first glyph's origin to the pen after the last: the sum of the advances,
// scaled and rounded once.
int StrokeTextWidth(const StrokeStyle& style, std::string_view text);
// The scaled height from the top line to the baseline, whatever the text.
int StrokeTextHeight(const StrokeStyle& style);
// Draws the strokes in `colour` (one-pixel lines, clipped) with the top line at `top` and the
// first glyph's origin at `left`. Each point is scaled from the pen position in font units and
// rounded once, so strokes that meet in font units meet on the screen and outlines stay closed.
void DrawStrokeText(const StrokeStyle& style, int left, int top, std::string_view text, int colour);

}  // namespace platform
