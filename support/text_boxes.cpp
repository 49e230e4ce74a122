/*
 * Draws text over a backing, a filled bar or a shifted black copy, painting the backing first so
 * that the letters stay on top.
 */
#include "support/text_boxes.h"

#include "platform/graphics.h"

void TextBox(std::int16_t x, std::int16_t y, int textColour, int boxColour, std::string_view text) {
  gfx::SetColor(textColour);
  gfx::SetFillStyle(gfx::kSolidFill, boxColour);
  gfx::Bar(x, y, x + gfx::TextWidth(text), y + gfx::TextHeight(text));
  gfx::OutTextXY(x, y, text);
}

void ShadowText(std::int16_t x, std::int16_t y, std::uint8_t depth, std::string_view text) {
  // Saved because the shadow needs colour 0; the text and the caller then get it back.
  const int colour = gfx::GetColor();
  gfx::SetColor(0);
  gfx::OutTextXY(x + depth, y + depth, text);
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, text);
}
