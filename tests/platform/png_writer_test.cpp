/*
 * Writes small frames as PNG files into the run's folder and reads them back with libpng itself,
 * so the check does not depend on the writer's own code.
 */
#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include "tests/platform/service_run.h"

namespace {

using platform::Frame;

using PngWriter = platform::ServiceRun;

TEST_F(PngWriter, WritesTheFramesColoursExactly) {
  // The colours are 0xRRGGBB and mostly uneven across the channels, so swapped red and blue would
  // show.
  Frame frame{3, 2, {0x000000, 0xAA5500, 0xFFFFFF, 0x5555FF, 0x123456, 0xFF0001}};
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(platform::WritePng(frame, path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which lets pixel i start at byte 3 * i.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  for (std::size_t i = 0; i < frame.rgb.size(); ++i) {
    const std::uint32_t rgb = pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2];
    EXPECT_EQ(rgb, frame.rgb[i]) << i;
  }
}

TEST_F(PngWriter, ReportsAFileThatCannotBeWritten) {
  Frame frame{1, 1, {0}};
  EXPECT_FALSE(platform::WritePng(frame, (dir / "missing" / "shot.png").string()));
  // Four pixels are claimed but one colour is given, so the frame must be refused.
  Frame broken{2, 2, {0}};
  EXPECT_FALSE(platform::WritePng(broken, (dir / "broken.png").string()));
}

}  // namespace
