#include "support/text_boxes.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "support_run.h"

namespace {

class GraphicsTextTest : public SupportRun {
 protected:
  void SetUp() override {
    SupportRun::SetUp();
    StartGraphics();
  }
};

// The box covers the text from its corner to width and height of it, both edges included,
// and the colours stay as the helper set them.
TEST_F(GraphicsTextTest, TextBoxCoversTheTextAndLeavesItsColours) {
  const int w = gfx::TextWidth("Kelvo"), h = gfx::TextHeight("Kelvo");
  TextBox(100, 50, 14, 1, "Kelvo");
  EXPECT_EQ(Pixel(100 + w, 50 + h), 1);
  EXPECT_EQ(Pixel(100 + w + 1, 50 + h), 0);
  EXPECT_EQ(Pixel(100, 50 + h + 1), 0);
  EXPECT_EQ(Pixel(99, 50), 0);
  int yellow = 0;
  for (int y = 50; y <= 50 + h; ++y) {
    for (int x = 100; x <= 100 + w; ++x) yellow += Pixel(x, y) == 14;
  }
  EXPECT_GT(yellow, 0);
  EXPECT_EQ(gfx::GetColor(), 14);
  gfx::Bar(0, 0, 3, 3);  // the fill stays solid in the box colour
  EXPECT_EQ(Pixel(2, 2), 1);
}

TEST_F(GraphicsTextTest, ShadowTextDrawsBlackBelowRightThenTheColour) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(0, 0, 200, 100);
  gfx::SetColor(15);
  ShadowText(20, 20, 3, "I");
  int white = 0, black = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (Pixel(x, y) == 15) {
        ++white;
        // Every white pixel has its shadow three pixels to the lower right, unless another
        // white pixel covers it.
        const int shadow = Pixel(x + 3, y + 3);
        EXPECT_TRUE(shadow == 0 || shadow == 15) << x << "," << y;
      }
      black += Pixel(x, y) == 0;
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_GT(black, 0);
  EXPECT_EQ(gfx::GetColor(), 15);
}

TEST_F(GraphicsTextTest, ShadowOfDepthZeroIsHiddenUnderTheText) {
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(0, 0, 200, 100);
  gfx::SetColor(12);
  ShadowText(20, 20, 0, "Kelvo");
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_NE(Pixel(x, y), 0) << x << "," << y;
    }
  }
}

}  // namespace
