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
      {240.5, 0.5, {0, 0}},
      {1679.5, 1079.5, {639, 479}},
      {960, 540, {320, 240}},
      {242.2, 2.2, {0, 0}},   // one screen pixel is 2.25 output pixels
      {242.3, 2.3, {1, 1}},
      {10, -5, {0, 0}},       // on the left bar, above the window
      {1900, 2000, {639, 479}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputToScreen(picture, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace platform::sdl
