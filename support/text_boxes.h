// Text on the graphics screen, in the current font, size and justification.
#pragma once

#include <cstdint>
#include <string_view>

// The text in `textColour` on a solid box of `boxColour` from (x, y) to (x + width, y + height)
// of the text. Leaves the drawing colour at `textColour` and the fill solid in `boxColour`.
void TextBox(std::int16_t x, std::int16_t y, int textColour, int boxColour, std::string_view text);

// The text in the current colour at (x, y) over a black copy `depth` pixels to the lower right.
void ShadowText(std::int16_t x, std::int16_t y, std::uint8_t depth, std::string_view text);
