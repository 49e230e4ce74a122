#include "platform/web/page_pointer.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::web {
namespace {

TEST(PagePointer, BoxPositionsFallOnScreenPixels) {
  struct Case {
    double x, y, width, height;
    ScreenPoint expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0, 0, 640, 480, {0, 0}},           {639.9, 479.9, 640, 480, {639, 479}},
      {1281, 961, 1280, 960, {639, 479}},  // twice the size: the last square's middle
      {2.5, 2.5, 1280, 960, {1, 1}},      {400, 300, 800, 600, {320, 240}},  // a scale of 1.25
      {-30, 500, 640, 480, {0, 479}},  // beside the picture: the nearest edge
      {5000, -1, 640, 480, {639, 0}},     {10, 10, 0, 0, {0, 0}},  // a box not laid out yet
      {nan, 10, 640, 480, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxToScreen(c.x, c.y, c.width, c.height), c.expected) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace platform::web
