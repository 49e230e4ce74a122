// The header of an image block: two little-endian words, width − 1 and height − 1, before the
// pixel planes. Get-image writes it, put-image reads it, and the picture and sprite files carry
// it as their first four bytes; this is the one place that knows its layout.
#pragma once

#include <cstdint>

namespace gfx {

constexpr int kImageHeaderBytes = 4;

// The size of the rectangle that a block holds, in pixels.
struct ImageHeader {
  int Width = 0;
  int Height = 0;
};

// The size that the block's first four bytes name: 1..65,536 each way.
inline ImageHeader ReadImageHeader(const std::uint8_t* block) {
  return {(block[0] | block[1] << 8) + 1, (block[2] | block[3] << 8) + 1};
}

// Writes the header of a width×height block into its first four bytes; a size beyond a word
// keeps only its low 16 bits, as the word holds them.
inline void WriteImageHeader(std::uint8_t* block, int width, int height) {
  block[0] = static_cast<std::uint8_t>(width - 1);
  block[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  block[2] = static_cast<std::uint8_t>(height - 1);
  block[3] = static_cast<std::uint8_t>((height - 1) >> 8);
}

}  // namespace gfx
