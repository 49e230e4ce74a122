// The processor's sharp scaling against the recipe it stands for, done literally: every game
// pixel repeated the next whole number of times, that picture sampled bilinearly at each target
// pixel's centre.
#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace platform::sdl {
namespace {

// The colour at target pixel (`x`, `y`) of `frame` shown as `width` × `height`, by the recipe.
double Literal(const Frame& frame, int width, int height, int x, int y, int shift) {
  const auto axis = [](int source, int target, int t, int& near, int& far, double& f) {
    const int factor = std::max(1, (target + source - 1) / source);
    const int whole = factor * source;
    const double u = std::clamp((t + 0.5) * whole / target - 0.5, 0.0, whole - 1.0);
    const int at = static_cast<int>(std::floor(u));
    f = u - at;
    near = at / factor;
    far = std::min(at + 1, whole - 1) / factor;
  };
  int x0, x1, y0, y1;
  double fx, fy;
  axis(frame.width, width, x, x0, x1, fx);
  axis(frame.height, height, y, y0, y1, fy);
  const auto c = [&](int sx, int sy) {
    return double(frame.rgb[std::size_t(sy) * frame.width + sx] >> shift & 0xFF);
  };
  return (c(x0, y0) * (1 - fx) + c(x1, y0) * fx) * (1 - fy) +
         (c(x0, y1) * (1 - fx) + c(x1, y1) * fx) * fy;
}

// Graphics and text screens into the windows players have: whole multiples, 1.25×, 2.25× (a
// 1920×1080 fullscreen), the text screen's 2.4 rows, a window smaller than the screen.
TEST(SharpScalerTest, EveryPixelIsTheRecipesWithinARounding) {
  const struct {
    int sourceW, sourceH, width, height;
  } cases[] = {{640, 480, 1280, 960}, {640, 480, 800, 600}, {640, 480, 1440, 1080},
               {640, 400, 1280, 960}, {640, 400, 640, 480}, {640, 400, 1440, 1080},
               {640, 480, 320, 240},  {640, 480, 641, 481}};
  std::mt19937 random(7);
  for (const auto& c : cases) {
    Frame frame{c.sourceW, c.sourceH, {}};
    // The game's 16 colours at random, and a few rows of one colour, as a dither and a text
    // screen have them.
    const std::uint32_t palette[] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                     0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                     0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int i = 0; i < c.sourceW * c.sourceH; ++i)
      frame.rgb.push_back(i / c.sourceW % 50 < 5 ? 0xFFFFFF : palette[random() % 16]);
    SharpScaler scaler;
    EXPECT_EQ(scaler.Scale(frame, c.width, c.height), (RowSpan{0, c.height}));
    const std::vector<std::uint32_t>& shown = scaler.Picture();
    const std::string name = std::to_string(c.sourceW) + "x" + std::to_string(c.sourceH) + " in " +
                             std::to_string(c.width) + "x" + std::to_string(c.height);
    double worst = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t got = shown[std::size_t(y) * c.width + x];
        for (const int shift : {0, 8, 16})
          worst = std::max(worst, std::abs(Literal(frame, c.width, c.height, x, y, shift) -
                                           double(got >> shift & 0xFF)));
      }
    }
    // Two roundings to whole colour levels and weights in 256ths.
    EXPECT_LE(worst, 1.5) << name;
    if (c.width % c.sourceW == 0 && c.height % c.sourceH == 0) {
      EXPECT_EQ(worst, 0.0) << name << ": a whole multiple is only repeated pixels";
    }
  }
}

// The taps of an axis: each target pixel mixes at most two neighbouring game pixels, the
// edges take the edge pixel alone, and a whole multiple mixes nothing.
TEST(SharpScalerTest, AnAxisMixesOnlyNeighboursAndTheEdgesAreTheEdgePixels) {
  for (const auto& [source, target] : {std::pair{640, 800}, {400, 960}, {480, 1080}, {640, 1280}}) {
    const std::vector<SharpTap> taps = SharpTaps(source, target);
    ASSERT_EQ(taps.size(), std::size_t(target));
    EXPECT_EQ(taps.front(), (SharpTap{0, 0, 0})) << source << " in " << target;
    EXPECT_EQ(taps.back(), (SharpTap{source - 1, source - 1, 0})) << source << " in " << target;
    for (const SharpTap& tap : taps) {
      EXPECT_TRUE(tap.far == tap.near || tap.far == tap.near + 1);
      EXPECT_TRUE(tap.weight > 0 && tap.weight < 256 ? tap.far == tap.near + 1
                                                     : tap.weight == 0 && tap.far == tap.near);
      if (target % source == 0) {
        EXPECT_EQ(tap.weight, 0);
      }
    }
  }
}

// Between presents only the rows under changed game rows are made again, and the picture is
// then the one a fresh scaling gives: a new line of the text screen, its first and last rows,
// nothing at all, and a new size.
TEST(SharpScalerTest, OnlyTheRowsUnderChangedGameRowsAreMadeAgain) {
  Frame frame{640, 400, std::vector<std::uint32_t>(640 * 400, 0x0000AA)};
  SharpScaler scaler;
  scaler.Scale(frame, 1280, 960);
  const auto rowsOver = [](int first, int last) {
    RowSpan span{960, 0};
    const std::vector<SharpTap> taps = SharpTaps(400, 960);
    for (int y = 0; y < 960; ++y) {
      const SharpTap& tap = taps[std::size_t(y)];
      if ((tap.near >= first && tap.near <= last) || (tap.far >= first && tap.far <= last)) {
        span.first = std::min(span.first, y);
        span.end = y + 1;
      }
    }
    return span;
  };
  const struct { int first, last; } changes[] = {{200, 215}, {0, 0}, {399, 399}, {17, 17}};
  for (const auto& change : changes) {
    for (int y = change.first; y <= change.last; ++y)
      for (int x = 0; x < 640; x += 3) frame.rgb[std::size_t(y) * 640 + x] ^= 0xFFFF55;
    EXPECT_EQ(scaler.Scale(frame, 1280, 960), rowsOver(change.first, change.last))
        << "game rows " << change.first << "-" << change.last;
    SharpScaler fresh;
    fresh.Scale(frame, 1280, 960);
    EXPECT_TRUE(scaler.Picture() == fresh.Picture()) << "game rows " << change.first;
  }
  EXPECT_EQ(scaler.Scale(frame, 1280, 960).end, 0) << "nothing changed";
  EXPECT_EQ(scaler.Scale(frame, 800, 600), (RowSpan{0, 600}));
}

}  // namespace
}  // namespace platform::sdl
