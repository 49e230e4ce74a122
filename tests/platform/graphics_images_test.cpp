/*
 * Checks saving parts of the screen to memory blocks and drawing them back. The size tests fix how
 * large a block must be, and a hand-written block pins the byte layout for GetImage and PutImage
 * separately, so that matching errors in the two cannot cancel out. Round trips and clipping cases
 * follow. A caller allocates the block from ImageBytes before GetImage fills it, and PutImage
 * takes the dimensions from the block's header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/host/screen.h"
#include "platform/image_block.h"
#include "tests/platform/graphics_test_screen.h"
#include "tests/platform/service_run.h"

namespace {

using gfx::testing::CountColour;
using platform::ServiceRun;

using GraphicsImages = ServiceRun;

struct SizeCase {
  int width, height;
  unsigned bytes;
};

class ImageSizes : public ServiceRun, public ::testing::WithParamInterface<SizeCase> {};

// A row takes one bit per pixel in four planes, with the width rounded up to whole bytes. For 30
// by 30 that is 4 bytes times 4 planes times 30 rows, plus 6, or 486. The second call swaps the
// corners and must give the same size.
TEST_P(ImageSizes, CountSixBytesAndFourPlanesOfWholeBytesPerRow) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(gfx::ImageSize(10, 20, 10 + c.width - 1, 20 + c.height - 1), c.bytes);
  EXPECT_EQ(gfx::ImageSize(10 + c.width - 1, 20 + c.height - 1, 10, 20), c.bytes);
}

// A 9 pixel row needs two bytes per plane, hence 8 + 6 = 14. A strip of 640 by 205 would take
// 65606 bytes, more than 16 bits can hold, and the answer is then 0.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, ImageSizes,
    ::testing::Values(SizeCase{30, 30, 486}, SizeCase{60, 60, 1926}, SizeCase{110, 110, 6166},
                      SizeCase{350, 60, 10566}, SizeCase{640, 181, 57926},
                      SizeCase{640, 189, 60486}, SizeCase{640, 110, 35206},
                      SizeCase{1, 1, 10}, SizeCase{9, 1, 14},
                      SizeCase{640, 204, 65286},  // the largest strip below 64 KiB
                      SizeCase{640, 205, 0}, SizeCase{640, 480, 0}));

// ImageBytes takes a width and height instead of corners and does not fall back to 0 for large
// images: 80 * 4 * 480 + 6 is 153606.
TEST_F(GraphicsImages, ImageBytesHasNoLimit) {
  EXPECT_EQ(gfx::ImageBytes(640, 480), 153606u);
  EXPECT_EQ(gfx::ImageBytes(30, 30), 486u);
}

// A 10×2 rectangle: colours 0..9 on the first row, 15, eight 0s and 12 on the second.
void DrawKnownPattern(int left, int top) {
  for (int i = 0; i < 10; ++i) gfx::PutPixel(left + i, top, i);
  gfx::PutPixel(left, top + 1, 15);
  gfx::PutPixel(left + 9, top + 1, 12);
}

// Header values are stored low byte first, and the leftmost pixel is the highest bit. Plane 0
// holds bit 0 of the colours: 0 to 7 alternate to give 0x55, then 8 and 9 give 0x40. On row 1
// colour 12 has bits 2 and 3 set, so 0x40 appears in planes 2 and 3.
const std::vector<std::uint8_t> kKnownBlock = {
    0x09, 0x00, 0x01, 0x00,                          // width − 1, height − 1
    0x55, 0x40, 0x33, 0x00, 0x0F, 0x00, 0x00, 0xC0,  // row 0: planes 0, 1, 2, 3
    0x80, 0x00, 0x80, 0x00, 0x80, 0x40, 0x80, 0x40,  // row 1
    0x00, 0x00,                                      // spare
};

TEST_F(GraphicsImages, GetImageWritesTheBlockLayout) {
  DrawKnownPattern(13, 7);
  ASSERT_EQ(gfx::ImageSize(13, 7, 22, 8), kKnownBlock.size());
  // The 0xEE filler exposes bytes that GetImage leaves unwritten, the spare ones at the end
  // included. The left edge, 13, is not a multiple of 8, so the pixels have to be shifted into
  // place.
  std::vector<std::uint8_t> block(kKnownBlock.size(), 0xEE);
  gfx::GetImage(13, 7, 22, 8, block.data());
  EXPECT_EQ(block, kKnownBlock);
}

TEST_F(GraphicsImages, PutImageDrawsTheBlockLayout) {
  gfx::PutImage(200, 300, kKnownBlock.data(), gfx::kCopyPut);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(gfx::GetPixel(200 + i, 300), i);
  EXPECT_EQ(gfx::GetPixel(200, 301), 15);
  EXPECT_EQ(CountColour(201, 301, 208, 301, 0), 8);
  EXPECT_EQ(gfx::GetPixel(209, 301), 12);
  EXPECT_EQ(gfx::GetPixel(210, 300), 0);  // the padding bits are not drawn
}

TEST_F(GraphicsImages, APictureComesBackExactly) {
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3 + x * y) % 16);
  }
  // The cases mix an unaligned rectangle of odd width, a strip as wide as the screen, the bottom
  // right corner, a single pixel and a byte-aligned block.
  for (const auto& [left, top, width, height] :
       {std::array{13, 7, 37, 23}, std::array{0, 181, 640, 189}, std::array{600, 470, 40, 10},
        std::array{5, 5, 1, 1}, std::array{8, 8, 16, 2}}) {
    std::vector<std::uint8_t> block(gfx::ImageBytes(width, height));
    gfx::GetImage(left, top, left + width - 1, top + height - 1, block.data());
    // These pixels have to be read before ClearDevice wipes them.
    std::vector<int> expected;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) expected.push_back(gfx::GetPixel(x, y));
    }
    gfx::ClearDevice();
    gfx::PutImage(0, 0, block.data(), gfx::kCopyPut);
    std::vector<int> shown;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) shown.push_back(gfx::GetPixel(x, y));
    }
    EXPECT_EQ(shown, expected) << width << "×" << height;
    // Colour 0 should be found outside the picture and where the picture itself holds 0; a higher
    // or lower count means stray or lost pixels.
    EXPECT_EQ(CountColour(0, 0, 639, 479, 0),
              640 * 480 - width * height + std::count(expected.begin(), expected.end(), 0));
    // The screen was cleared for the check, so the next rectangle needs the test picture again.
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3 + x * y) % 16);
    }
  }
}

TEST_F(GraphicsImages, GetImageReadsZeroOffTheScreen) {
  gfx::SetFillStyle(gfx::kSolidFill, 9);
  gfx::Bar(0, 0, 639, 479);
  std::vector<std::uint8_t> block(gfx::ImageBytes(20, 20));
  // Just columns 630 to 639 and rows 470 to 479 exist, so 100 pixels of the block carry 9 and the
  // rest must read as 0.
  gfx::GetImage(630, 470, 649, 489, block.data());
  gfx::ClearDevice();
  gfx::PutImage(100, 100, block.data(), gfx::kCopyPut);
  EXPECT_EQ(CountColour(100, 100, 109, 109, 9), 100);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 9), 100);

  gfx::Bar(0, 0, 639, 479);
  // The five columns and rows before the corner read as 0, which moves the 25 real pixels to
  // offset 5 in the block, so they reappear at 205.
  gfx::GetImage(-5, -5, 4, 4, block.data());  // a 10×10 block from the corner
  gfx::ClearDevice();
  gfx::PutImage(200, 200, block.data(), gfx::kCopyPut);
  EXPECT_EQ(CountColour(205, 205, 209, 209, 9), 25);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 9), 25);
}

struct PutCase {
  int x, y;
  int rows;  // how many rows of the 10×5 image are drawn
};

class PutImageClipping : public ServiceRun, public ::testing::WithParamInterface<PutCase> {};

// An image is dropped entirely if it crosses the left, right or top edge, while rows below the
// bottom are cut. At x = 630 ten columns just fit and at 631 they do not; at y = 477 rows 477 to
// 479 remain.
TEST_P(PutImageClipping, DrawsWholeRowsOrNothing) {
  gfx::SetFillStyle(gfx::kSolidFill, 5);
  gfx::Bar(0, 0, 9, 4);
  std::vector<std::uint8_t> block(gfx::ImageBytes(10, 5));
  gfx::GetImage(0, 0, 9, 4, block.data());
  gfx::ClearDevice();
  // Read after the drawing above, which changes the version too. A call that draws nothing must
  // leave it alone.
  const auto version = platform::CurrentDisplay().version;

  gfx::PutImage(GetParam().x, GetParam().y, block.data(), gfx::kCopyPut);
  const int rows = GetParam().rows;
  EXPECT_EQ(CountColour(0, 0, 639, 479, 5), 10 * rows);
  if (rows > 0) {
    EXPECT_EQ(CountColour(GetParam().x, GetParam().y, GetParam().x + 9, GetParam().y + rows - 1,
                          5),
              10 * rows);
  }
  EXPECT_EQ(platform::CurrentDisplay().version, version + (rows > 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PutImageClipping,
    ::testing::Values(PutCase{0, 0, 5}, PutCase{630, 0, 5},  // flush with the right edge
                      PutCase{631, 0, 0}, PutCase{-1, 0, 0}, PutCase{-10, 100, 0},
                      PutCase{700, 100, 0}, PutCase{0, -1, 0}, PutCase{100, -5, 0},
                      PutCase{0, 475, 5}, PutCase{0, 477, 3},  // rows below the bottom are cut
                      PutCase{0, 479, 1}, PutCase{0, 480, 0}, PutCase{0, 10000, 0}));

TEST_F(GraphicsImages, ImagesTooWideForTheScreenAreNotDrawn) {
  // The 0xFF bytes would show as colour 15 if the image were drawn, so a partly drawn one cannot
  // go unnoticed.
  std::vector<std::uint8_t> block(gfx::ImageBytes(641, 2), 0xFF);
  gfx::WriteImageHeader(block.data(), 641, 2);
  gfx::PutImage(0, 0, block.data(), gfx::kCopyPut);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(GraphicsImages, NoBlockOrAnotherModeDrawsNothing) {
  gfx::PutImage(10, 10, nullptr, gfx::kCopyPut);
  gfx::GetImage(0, 0, 9, 9, nullptr);
  gfx::PutImage(10, 10, kKnownBlock.data(), 1);
  EXPECT_EQ(CountColour(0, 0, 639, 479, 0), 640 * 480);
}

}  // namespace
