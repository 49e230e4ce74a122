// Code page 852, the character set of the game's texts, against Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The character code page 852 shows for `code`: codes 1..31 and 127 are the PC's graphic
// symbols (☺ ☻ ♥ … ↑ ↓ → ←, ⌂), code 0 is U+0000 (drawn blank), 32..126 are ASCII and
// 128..255 the Central European letters, box drawing and signs of the code page.
char32_t Cp852ToUnicode(std::uint8_t code);
// The code page 852 code of `ch`, or -1 when the code page has none. The graphic symbols and
// the control characters U+0000..U+001F, U+007F both give their codes 0..31, 127. The one
// symbol that occurs twice, §, gives the letter's code F5h, not the symbol code 21.
int UnicodeToCp852(char32_t ch);

// Whole texts. Utf8ToCp852: characters without a code become '?'; malformed UTF-8 bytes are
// skipped. Cp852ToUtf8 converts a text: tab (9), line feed (10) and carriage return (13) stay
// themselves, code 0 stays U+0000, every other code is its character as above, so that
// Utf8ToCp852(Cp852ToUtf8(t)) == t for every text without code 21.
std::string Utf8ToCp852(std::string_view utf8);
std::string Cp852ToUtf8(std::string_view cp852);

// Screen cells as they look: every code is the character it shows, 9, 10 and 13 included
// (○ ◙ ♪), and code 0 is a blank. For dumps of the text screen, one cell per character.
std::string Cp852GlyphsToUtf8(std::string_view cp852);

}  // namespace platform
