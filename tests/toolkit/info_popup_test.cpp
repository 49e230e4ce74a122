#include "toolkit/info_popup.h"

#include "platform/heap.h"
#include "toolkit_fixture.h"

namespace {

using InfoPopupTest = ToolkitTest;

struct Box {
  int x, y, w, h;
};

// Yellow border 5 wide at the sides and 4 high at top and bottom, brown inside, nothing of it
// outside (x, y)-(x + w, y + h).
void ExpectPopup(const Screen& s, const Screen& before, Box b) {
  EXPECT_EQ(At(s, b.x, b.y), 14);
  EXPECT_EQ(At(s, b.x + b.w, b.y + b.h), 14);
  EXPECT_EQ(At(s, b.x + 4, b.y + 10), 14);
  EXPECT_EQ(At(s, b.x + 5, b.y + 4), 6);
  EXPECT_EQ(At(s, b.x + b.w - 5, b.y + b.h - 4), 6);
  EXPECT_EQ(At(s, b.x + b.w - 4, b.y + b.h - 4), 14);
  EXPECT_EQ(At(s, b.x + b.w - 5, b.y + b.h - 3), 14);
  for (int x = b.x - 1; x <= b.x + b.w + 1; ++x) {
    if (x < 0 || x > gfx::kMaxX) continue;
    for (int y : {b.y - 1, b.y + b.h + 1}) {
      if (y < 0 || y > gfx::kMaxY) continue;
      EXPECT_EQ(At(s, x, y), At(before, x, y)) << x << "," << y;
    }
  }
}

// Centred on the point, moved inside the screen at both corners: w = 8n + 30, h = 26.
TEST_F(InfoPopupTest, PlacedAroundThePointAndKeptOnTheScreen) {
  struct Case {
    int x, y;
    std::string text;
    Box box;
  };
  const Case cases[] = {
      {320, 240, "abc", {293, 227, 54, 26}},
      {5, 5, "abc", {0, 0, 54, 26}},
      {639, 479, "abcdef", {639 - 78, 479 - 26, 78, 26}},
      {27, 13, "abc", {0, 0, 54, 26}},
      {28, 14, "abc", {1, 1, 54, 26}},
      {612, 466, "abc", {585, 453, 54, 26}},
  };
  PaintBackdrop();
  const Screen before = Now();
  std::uint64_t t = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    auto shown = ScreenAt(t + 5);
    Key(t + 10, 'q');
    InfoPopup(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), c.text);
    ExpectPopup(*shown, before, c.box);
    EXPECT_EQ(Now(), before);
    t += 100;
  }
}

TEST_F(InfoPopupTest, WhiteTextWaitsForAKeyAndLeavesItWaiting) {
  PaintBackdrop();
  const Screen before = Now();
  const std::uint32_t freeBefore = heap::MemAvail();
  kbd::PushChar('z');  // waiting before: thrown away
  auto shown = ScreenAt(50);
  Key(100, 'k');
  InfoPopup(320, 240, "Hodnej kluk.");
  EXPECT_GE(Host().NowUs(), 100 * kMs);
  ASSERT_TRUE(kbd::KeyPressed());
  EXPECT_EQ(kbd::ReadKey(), 'k');
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(heap::MemAvail(), freeBefore);
  EXPECT_TRUE(pointerShown);
  EXPECT_EQ(gfx::GetColor(), 15);
  // 12 characters: 126 by 26 from (257, 227); the text from (272, 236), 8 rows high.
  ExpectPopup(*shown, before, {257, 227, 126, 26});
  int white = 0;
  for (int y = 232; y < 250; ++y) {
    for (int x = 262; x < 379; ++x) {
      if (At(*shown, x, y) == 6) continue;
      EXPECT_EQ(At(*shown, x, y), 15) << x << "," << y;
      EXPECT_GE(x, 272);
      EXPECT_GE(y, 236);
      EXPECT_LE(y, 243);
      ++white;
    }
  }
  EXPECT_GT(white, 20);
}

// The right click that opened it must be released first; the next press closes it and may
// still be down when the popup returns.
TEST_F(InfoPopupTest, OpeningClickMustEndAndTheNextClickCloses) {
  Pointer(0, 320, 240, 2);
  Pointer(40, 320, 240, 0);
  Pointer(80, 100, 100, 1);
  MouseRead();
  InfoPopup(320, 240, "x");
  EXPECT_GE(Host().NowUs(), 80 * kMs);
  EXPECT_LT(Host().NowUs(), 81 * kMs);
  EXPECT_EQ(mouseButton, 1);
  EXPECT_EQ(mouseX, 100);
}

TEST_F(InfoPopupTest, WithoutMemoryShowsNothingAndDoesNotWait) {
  // 3 characters need 6 + 4 × 7 × 27 = 762 bytes.
  const std::uint32_t hogSize = heap::MaxAvail() - 700;
  heap::GetMem(hogSize);
  PaintBackdrop();
  const Screen before = Now();
  kbd::PushChar('z');
  const std::uint64_t startUs = Host().NowUs();
  InfoPopup(320, 240, "abc");
  EXPECT_EQ(Now(), before);
  EXPECT_LT(Host().NowUs() - startUs, kMs);
  EXPECT_TRUE(kbd::KeyPressed());
  EXPECT_FALSE(pointerShown);
}

}  // namespace
