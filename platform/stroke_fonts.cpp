#include "platform/stroke_fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics_state.h"

namespace platform {

namespace {

// Cap heights in pixels at the factor 1.0 (size 3). Font 10's puts the four seed points of the
// title's "2003" inside its digits (with the letters narrowed by the generator); font 3's
// centres the title's line of small print, 501 pixels from x 70.
constexpr double kSansBaseCap = 14.7;
constexpr double kBoldBaseCap = 34.6;

int RoundToPixel(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

const double kStrokeSizeFactor[11] = {0, 0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};

const StrokeFont* FindStrokeFont(int font) {
  switch (font) {
    case gfx::kSansFont: return &kSansStrokes;
    case gfx::kBoldFont: return &kBoldStrokes;
    default: return nullptr;
  }
}

StrokeStyle FindStrokeStyle(int font, int size) {
  const StrokeFont* strokes = FindStrokeFont(font);
  if (strokes == nullptr) return {};
  const double baseCap = font == gfx::kSansFont ? kSansBaseCap : kBoldBaseCap;
  return {strokes, kStrokeSizeFactor[std::clamp(size, 1, 10)] * baseCap / strokes->capHeight};
}

int StrokeTextWidth(const StrokeStyle& style, std::string_view text) {
  long units = 0;
  for (const char c : text) units += style.font->glyphs[static_cast<std::uint8_t>(c)].advance;
  return RoundToPixel(units * style.scale);
}

int StrokeTextHeight(const StrokeStyle& style) {
  return RoundToPixel(style.font->height * style.scale);
}

void DrawStrokeText(const StrokeStyle& style, int left, int top, std::string_view text, int colour) {
  const auto place = [&](long units) { return RoundToPixel(units * style.scale); };
  long pen = 0;
  for (const char c : text) {
    const StrokeGlyph& glyph = style.font->glyphs[static_cast<std::uint8_t>(c)];
    for (int i = 0; i < glyph.count; ++i) {
      const StrokeSegment& s = glyph.segments[i];
      gfx::detail::DrawLine(left + place(pen + s.x1), top + place(s.y1), left + place(pen + s.x2),
                            top + place(s.y2), colour);
    }
    pen += glyph.advance;
  }
}

}  // namespace platform
