/*
 * Checks the four-byte size header of an image block in both directions, writing it from a size
 * and reading a size back from bytes.
 */
#include "platform/image_block.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

struct HeaderCase {
  int width, height;
  std::array<std::uint8_t, 4> bytes;
};

// The words are width − 1 and height − 1, low byte first, up to the largest a word holds.
TEST(ImageBlock, HeaderWordsHoldTheSizeLessOne) {
  for (const HeaderCase& c :
       {HeaderCase{1, 1, {0x00, 0x00, 0x00, 0x00}}, HeaderCase{30, 30, {0x1D, 0x00, 0x1D, 0x00}},
        HeaderCase{640, 181, {0x7F, 0x02, 0xB4, 0x00}},
        HeaderCase{257, 256, {0x00, 0x01, 0xFF, 0x00}},
        HeaderCase{65536, 65536, {0xFF, 0xFF, 0xFF, 0xFF}}}) {
    // The two bytes beyond the header carry a marker, so a write that runs on past byte 3 shows
    // up.
    std::array<std::uint8_t, 6> block{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    // For 640 the word is 639, 0x027F, so 0x7F comes first and 0x02 second.
    gfx::WriteImageHeader(block.data(), c.width, c.height);
    EXPECT_EQ((std::array{block[0], block[1], block[2], block[3]}), c.bytes) << c.width;
    EXPECT_EQ(block[4], 0xEE) << "the pixels after the header stay as they were";
    // Reads the expected bytes rather than the block just written, so a mistake shared by writer
    // and reader cannot cancel itself out.
    const gfx::ImageHeader header = gfx::ReadImageHeader(c.bytes.data());
    EXPECT_EQ(header.Width, c.width);
    EXPECT_EQ(header.Height, c.height);
  }
}

}  // namespace
