#include "toolkit/window.h"

#include "platform/heap.h"
#include "toolkit_fixture.h"

namespace {

using WindowTest = ToolkitTest;

// The title is measured whole, before it is cut to 35 characters, and only ever widens.
TEST_F(WindowTest, TitleWidensTheWindowToItsWidthPlusTen) {
  struct Case {
    std::uint16_t width;
    std::string title;
    std::uint16_t expectedWidth;
  };
  const std::string title35(35, 'T');
  const std::string title40 = title35 + "12345";
  const Case cases[] = {
      {100, title35, 290},  // 35 characters of 8 pixels
      {290, title35, 290},  // exactly title width + 10 stays
      {291, title35, 291},
      {100, title40, 330},  // the cut part still counts
      {0, "ab", 26},
      {200, "", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " width " + std::to_string(c.width));
    Window window;
    WindowOpen(10, 20, c.width, 0, c.title, window);
    EXPECT_EQ(window.X, 10);
    EXPECT_EQ(window.Y, 20);
    EXPECT_EQ(window.Width, c.expectedWidth);
    EXPECT_EQ(window.Height, 0);
    EXPECT_EQ(window.Title, c.title.substr(0, 35));
    WindowClose(window);
  }
}

TEST_F(WindowTest, DrawsPanelFrameTitleBarAndTitle) {
  Window window;
  WindowOpen(100, 50, 200, 80, "Ab", window);
  const Screen s = Now();
  const int x = 100, y = 50, r = 300, b = 130;
  // Frame: white left and top with the top-left corner, dark grey right and bottom with the
  // other three corners.
  EXPECT_EQ(At(s, x, y), 15);
  EXPECT_EQ(At(s, x, b - 1), 15);
  EXPECT_EQ(At(s, r - 1, y), 15);
  EXPECT_EQ(At(s, r, y), 8);
  EXPECT_EQ(At(s, x, b), 8);
  EXPECT_EQ(At(s, r, b), 8);
  EXPECT_EQ(At(s, r, y + 40), 8);
  EXPECT_EQ(At(s, x + 40, b), 8);
  // Title bar from (x + 2, y + 2) to (r - 2, y + 12), grey around it.
  EXPECT_EQ(At(s, x + 1, y + 1), 7);
  EXPECT_EQ(At(s, x + 2, y + 2), 1);
  EXPECT_EQ(At(s, r - 2, y + 12), 1);
  EXPECT_EQ(At(s, r - 1, y + 12), 7);
  EXPECT_EQ(At(s, x + 2, y + 13), 7);
  EXPECT_EQ(At(s, x + 100, y + 50), 7);
  // The title's white pixels lie in rows y + 4 to y + 11 from x + 6 on.
  int white = 0;
  for (int py = y + 1; py < y + 14; ++py) {
    for (int px = x + 1; px < r; ++px) {
      if (At(s, px, py) != 15) continue;
      ++white;
      EXPECT_GE(py, y + 4);
      EXPECT_LE(py, y + 11);
      EXPECT_GE(px, x + 6);
      EXPECT_LT(px, x + 6 + 16);
    }
  }
  EXPECT_GT(white, 10);
  EXPECT_EQ(gfx::GetColor(), 15);
  WindowClose(window);
}

TEST_F(WindowTest, PointerHiddenWhileOpenAndShownAfterClose) {
  ASSERT_FALSE(pointerShown);
  Window window;
  MouseShow();
  WindowOpen(100, 100, 100, 50, "x", window);
  EXPECT_FALSE(pointerShown);
  EXPECT_FALSE(platform::DriverPointer().shown);
  WindowClose(window);
  EXPECT_TRUE(pointerShown);
  EXPECT_TRUE(platform::DriverPointer().shown);
}

// B over A, closed in reverse order: each close gives back exactly what lay under it, and
// every byte of the heap comes back.
TEST_F(WindowTest, NestedWindowsRestoreTheScreenByteForByte) {
  PaintBackdrop();
  const Screen before = Now();
  const std::uint32_t freeBefore = heap::MemAvail();
  Window a, b;
  WindowOpen(50, 40, 300, 200, "A", a);
  const Screen withA = Now();
  WindowOpen(200, 150, 250, 180, "B", b);
  EXPECT_NE(Now(), withA);
  WindowClose(b);
  EXPECT_EQ(Now(), withA);
  WindowClose(a);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(heap::MemAvail(), freeBefore);
}

// The whole screen's image would need more than 64 KB: the memory message is shown in the
// middle until a key, and then nothing at all has been drawn or kept.
TEST_F(WindowTest, FullScreenWindowIsRefusedWithTheMemoryMessage) {
  PaintBackdrop();
  const Screen before = Now();
  const std::uint32_t freeBefore = heap::MemAvail();
  auto during = ScreenAt(20);
  Key(30, 'x');
  Window window;
  WindowOpen(0, 0, 639, 479, "Full", window);
  EXPECT_EQ(window.SavedImage, nullptr);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(heap::MemAvail(), freeBefore);
  // The popup of 29 characters: 262 by 26 around (320, 240).
  EXPECT_EQ(At(*during, 189, 227), 14);
  EXPECT_EQ(At(*during, 451, 253), 14);
  EXPECT_EQ(At(*during, 194, 231), 6);
  EXPECT_EQ(At(*during, 188, 227), At(before, 188, 227));
  EXPECT_TRUE(kbd::KeyPressed());  // the key that closed the message is left waiting

  // Closing it restores and releases nothing: what was drawn meanwhile stays.
  gfx::SetFillStyle(gfx::kSolidFill, 4);
  gfx::Bar(10, 10, 20, 20);
  const Screen drawn = Now();
  WindowClose(window);
  EXPECT_EQ(Now(), drawn);
  EXPECT_EQ(heap::MemAvail(), freeBefore);
  EXPECT_TRUE(pointerShown);
}

TEST_F(WindowTest, WindowLargerThanTheLargestFreeBlockIsRefused) {
  // 201 × 101 pixels need 6 + 4 × 26 × 101 = 10510 bytes; leave 5000, enough for the message.
  const std::uint32_t hogSize = heap::MaxAvail() - 5000;
  void* hog = heap::GetMem(hogSize);
  PaintBackdrop();
  const Screen before = Now();
  auto during = ScreenAt(20);
  Key(30, 'x');
  Window window;
  WindowOpen(100, 100, 200, 100, "W", window);
  EXPECT_EQ(window.SavedImage, nullptr);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(At(*during, 195, 240), 6);  // the message was shown

  // With no room even for the message, nothing is shown and nothing waited for.
  const std::uint32_t restSize = heap::MaxAvail() - 100;
  void* rest = heap::GetMem(restSize);
  const std::uint64_t startUs = Host().NowUs();
  WindowOpen(100, 100, 200, 100, "W", window);
  EXPECT_EQ(window.SavedImage, nullptr);
  EXPECT_EQ(Now(), before);
  EXPECT_LT(Host().NowUs() - startUs, 10 * kMs);
  heap::FreeMem(rest, restSize);
  heap::FreeMem(hog, hogSize);
}

}  // namespace
