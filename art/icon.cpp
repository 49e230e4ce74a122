/*
 * Draws the helicopter once over the sky, cuts a 64-pixel square from the screen's top left corner
 * and writes it as a PNG at each listed size. WriteIcons runs the path: DrawSquare makes one
 * master image and Resample derives each size straight from it. A failed write makes the result
 * false, but the remaining sizes are still tried.
 */
#include "art/icon.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "art/catalogue.h"
#include "art/previews.h"
#include "platform/host/rendered_frame.h"
#include "platform/png/png_writer.h"

namespace art {

namespace {

// The near Apache is 60×60; two pixels of sky on every side keep it off the icon's edge.
constexpr int kSide = 64;
constexpr int kMargin = 2;

// These drawing calls hand no picture to each other, so their order matters: sky, helicopter over
// it, then RenderFrame to fetch the result.
platform::Frame DrawSquare(std::span<const BuiltFile> built) {
  PaintBackdrop(Backdrop::kSky);
  ArtShelf(built).Put("apache.oso", kMargin, kMargin);
  platform::Frame screen;
  platform::RenderFrame(screen, false);
  platform::Frame square{kSide, kSide, std::vector<std::uint32_t>(kSide * kSide)};
  for (int y = 0; y < kSide; ++y)
    std::copy_n(&screen.rgb[static_cast<std::size_t>(y) * screen.width], kSide,
                &square.rgb[static_cast<std::size_t>(y) * kSide]);
  return square;
}

// Each output pixel is the average of the source area it covers, so small icons stay smooth
// and large ones keep the sharp pixels of the art.
platform::Frame Resample(const platform::Frame& from, int side) {
  platform::Frame to{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
  // One step serves both axes, so the source must be square. At side 48 it is 1.333: output column
  // 1 spans 1.333 to 2.667 and weighs source columns 1 and 2 equally.
  const double step = static_cast<double>(from.width) / side;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      double sum[3] = {}, weight = 0;
      const double x0 = x * step, x1 = x0 + step, y0 = y * step, y1 = y0 + step;
      for (int sy = static_cast<int>(y0); sy < from.height && sy < y1; ++sy) {
        const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < from.width && sx < x1; ++sx) {
          const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) * h;
          const std::uint32_t p = from.rgb[static_cast<std::size_t>(sy) * from.width + sx];
          sum[0] += w * (p >> 16 & 0xFF);
          sum[1] += w * (p >> 8 & 0xFF);
          sum[2] += w * (p & 0xFF);
          weight += w;
        }
      }
      std::uint32_t pixel = 0;
      // Dividing by the weight gathered keeps the brightness right for any covered area; adding
      // 0.5 rounds to nearest.
      for (double channel : sum)
        pixel = pixel << 8 | static_cast<std::uint32_t>(channel / weight + 0.5);
      to.rgb[static_cast<std::size_t>(y) * side + x] = pixel;
    }
  }
  return to;
}

}  // namespace

bool WriteIcons(std::span<const BuiltFile> built, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const platform::Frame square = DrawSquare(built);
  bool written = true;
  const auto write = [&](int side) {
    written &=
        platform::WritePng(Resample(square, side), dir + "/kelvo-" + std::to_string(side) + ".png");
  };
  for (int side : kIconSizes) write(side);
  for (int side : kPageIconSizes) write(side);
  return written;
}

}  // namespace art
