#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(LetterboxTest, LargestCentredFourToThreePicture) {
  struct Case {
    int width, height;
    Rect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {800, 1000, {0, 200, 800, 600}},     // bars above and below
      {1281, 960, {0, 0, 1280, 960}},      // an odd pixel stays on the right
      {0, 480, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letterbox(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(LetterboxTest, OutputPositionsFallOnScreenPixelsAndClampOnTheBars) {
  const Rect picture = Letterbox(1920, 1080);
  struct Case {
    double x, y;
    Point expected;
  };
  const Case cases[] = {
      {240.5, 0.5, {0, 0}},     {1679.5, 1079.5, {639, 479}},
      {960, 540, {320, 240}},   {242.2, 2.2, {0, 0}},  // one screen pixel is 2.25 output pixels
      {242.3, 2.3, {1, 1}},     {10, -5, {0, 0}},      // on the left bar, above the window
      {1900, 2000, {639, 479}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputToScreen(picture, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

// Where the screen goes, by scaling: the sharp one fills the 4:3 place at any size, drawn first
// at the next whole multiple; the integer one keeps whole multiples, centred between borders,
// the text screen's rows as many times as fit in the same place.
TEST(LetterboxTest, ThePictureByScaling) {
  struct Case {
    int width, height, frameWidth, frameHeight;
    Scaling scaling;
    Rect drawn;
    Size upscaled;
  };
  const Case cases[] = {
      {800, 600, 640, 480, Scaling::kSharp, {0, 0, 800, 600}, {1280, 960}},
      {1440, 1080, 640, 480, Scaling::kSharp, {0, 0, 1440, 1080}, {1920, 1440}},
      {1920, 1080, 640, 480, Scaling::kSharp, {240, 0, 1440, 1080}, {1920, 1440}},
      {1280, 960, 640, 480, Scaling::kSharp, {0, 0, 1280, 960}, {1280, 960}},
      {640, 480, 640, 400, Scaling::kSharp, {0, 0, 640, 480}, {640, 800}},
      {320, 240, 640, 480, Scaling::kSharp, {0, 0, 320, 240}, {640, 480}},
      {1440, 1080, 640, 480, Scaling::kInteger, {80, 60, 1280, 960}, {1280, 960}},
      {1920, 1080, 640, 480, Scaling::kInteger, {320, 60, 1280, 960}, {1280, 960}},
      {1440, 1080, 640, 400, Scaling::kInteger, {80, 140, 1280, 800}, {1280, 800}},
      {1920, 1440, 640, 400, Scaling::kInteger, {0, 120, 1920, 1200}, {1920, 1200}},
      // Not even one whole multiple fits: the sharp picture, as large as fits.
      {500, 400, 640, 480, Scaling::kInteger, {0, 12, 500, 375}, {640, 480}},
  };
  for (const Case& c : cases) {
    const Rect drawn = FrameRect(PicturePlace(c.width, c.height, c.scaling), c.frameWidth,
                                 c.frameHeight, c.scaling);
    EXPECT_EQ(drawn, c.drawn) << c.width << "x" << c.height << " " << c.frameHeight;
    EXPECT_EQ(UpscaledSize(drawn, c.frameWidth, c.frameHeight), c.upscaled)
        << c.width << "x" << c.height << " " << c.frameHeight;
  }
}

}  // namespace
}  // namespace platform::sdl
