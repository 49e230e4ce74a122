/*
 * Draws and measures text in the current font, size and justification. OutTextXY and OutText both
 * go through DrawText, which moves the given point to the text's top-left corner, then either
 * hands over to the stroke code or draws the 8×8 glyphs itself. TextWidth and TextHeight choose
 * between the two kinds of font by the same test, so justification agrees with the font drawn.
 */
#include <algorithm>
#include <cstdint>

#include "platform/bitmap_fonts.h"
#include "platform/graphics_state.h"
#include "platform/stroke_fonts.h"

namespace gfx {

// Fonts 3 and 10 are stroked (stroke_fonts.h); every other font draws in the default 8×8
// font, which measures 8 × size per character.
namespace {

constexpr int kGlyphSize = 8;

int CharSize() { return kGlyphSize * detail::State().textSize; }

platform::StrokeStyle CurrentStrokes() {
  return platform::FindStrokeStyle(detail::State().font, detail::State().textSize);
}

void DrawText(int x, int y, std::string_view text) {
  const detail::GraphicsState& state = detail::State();
  const int cell = CharSize(), size = state.textSize, colour = state.colour;
  const int width = TextWidth(text), height = TextHeight(text);
  int left = x, top = y;
  // Three 8×8 characters at size 2 are 48 wide, so centring them on x = 100 starts them at 76.
  if (state.horizontalJustify == kCenterText) left -= width / 2;
  if (state.horizontalJustify == kRightText) left -= width;
  if (state.verticalJustify == kCenterText) top -= height / 2;
  if (state.verticalJustify == kBottomText) top -= height;

  if (const platform::StrokeStyle strokes = CurrentStrokes(); strokes.font != nullptr) {
    platform::DrawStrokeText(strokes, left, top, text, colour);
    platform::Touch();
    return;
  }

  for (std::size_t i = 0; i < text.size(); ++i) {
    const int glyphLeft = left + static_cast<int>(i) * cell;
    // Skips only characters wholly off the left or right; Plot and FillRect clip the rest.
    if (glyphLeft > kMaxX || glyphLeft + cell <= 0) continue;
    // The cast keeps codes above 127 from indexing before the table where char is signed.
    const std::uint8_t* glyph = platform::kFont8x8[static_cast<std::uint8_t>(text[i])];
    for (int row = 0; row < kGlyphSize; ++row) {
      for (int column = 0; column < kGlyphSize; ++column) {
        if ((glyph[row] & (0x80 >> column)) == 0) continue;
        // Each set bit becomes a size × size block: at size 3, column 2 covers glyphLeft + 6 to
        // glyphLeft + 8.
        const int px = glyphLeft + column * size, py = top + row * size;
        if (size == 1) {
          detail::Plot(px, py, colour);
        } else {
          detail::FillRect(px, py, px + size - 1, py + size - 1, colour);
        }
      }
    }
  }
  platform::Touch();
}

}  // namespace

void SetTextStyle(int font, int /*direction: always horizontal*/, int size) {
  detail::State().font = font;
  // Size 0 or less becomes 1, so a bitmap character cell is at least 8 pixels.
  detail::State().textSize = std::clamp(size, 1, 10);
}

void SetTextJustify(int horizontal, int vertical) {
  detail::State().horizontalJustify = horizontal;
  detail::State().verticalJustify = vertical;
}

void OutTextXY(int x, int y, std::string_view text) { DrawText(x, y, text); }

void OutText(std::string_view text) {
  Point& position = detail::State().position;
  DrawText(position.x, position.y, text);
  // Left-justified text moves the position to its right end, so the next OutText continues the
  // line; otherwise the position stays.
  if (detail::State().horizontalJustify == kLeftText) position.x += TextWidth(text);
}

int TextWidth(std::string_view text) {
  if (const platform::StrokeStyle strokes = CurrentStrokes(); strokes.font != nullptr) {
    return platform::StrokeTextWidth(strokes, text);
  }
  return CharSize() * static_cast<int>(text.size());
}

int TextHeight(std::string_view /*text*/) {
  if (const platform::StrokeStyle strokes = CurrentStrokes(); strokes.font != nullptr) {
    return platform::StrokeTextHeight(strokes);
  }
  return CharSize();
}

}  // namespace gfx
