// Code page 852, the character set of the game's texts, against Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The character code page 852 shows for `code` (0..255; codes below 32 and 127 are the PC's
// graphic symbols: ☺ ☻ ♥ … ↑ ↓ → ←, ⌂).
char32_t Cp852ToUnicode(std::uint8_t code);
// The code page 852 code of `ch`, or -1 when the code page has none.
int UnicodeToCp852(char32_t ch);

// Whole texts. Characters without a code become '?'; malformed UTF-8 bytes are skipped.
std::string Utf8ToCp852(std::string_view utf8);
std::string Cp852ToUtf8(std::string_view cp852);

}  // namespace platform
