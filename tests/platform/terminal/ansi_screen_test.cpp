#include "platform/terminal/ansi_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::terminal {
namespace {

void Put(Display& display, int row, int column, std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    TextCell& cell = display.cells[(row - 1) * kTextColumns + column - 1 + static_cast<int>(i)];
    cell.ch = static_cast<std::uint8_t>(text[i]);
    cell.colour = static_cast<std::uint8_t>(colour);
  }
}

class AnsiScreenTest : public ::testing::Test {
 protected:
  std::unique_ptr<Display> display = std::make_unique<Display>();
  AnsiScreen screen;
};

TEST_F(AnsiScreenTest, FirstUpdateClearsThenDrawsTextInItsColours) {
  Put(*display, 2, 2, "Ano", 14);
  Put(*display, 3, 1, "x", 1);
  Put(*display, 3, 3, "y", 9);
  display->cursorRow = 4;
  display->cursorColumn = 1;
  EXPECT_EQ(screen.Update(*display, 80, 25),
            "\x1b[0m\x1b[H\x1b[2J"
            "\x1b[2;2H\x1b[93mAno"
            "\x1b[3;1H\x1b[34mx \x1b[94my"
            "\x1b[4;1H");
}

// Each of the PC's 16 text colours as the terminal's colour code: the dark eight on 30-37, the
// bright eight on 90-97, blue and red, cyan and brown trading places.
TEST_F(AnsiScreenTest, EverySixteenColoursHasItsTerminalCode) {
  constexpr int kCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int colour = 0; colour < 16; ++colour) Put(*display, 1, colour + 1, "x", colour);
  std::string expected = "\x1b[0m\x1b[H\x1b[2J";
  for (int code : kCodes) expected += "\x1b[" + std::to_string(code) + "mx";
  expected += "\x1b[1;1H";
  EXPECT_EQ(screen.Update(*display, 80, 25), expected);
}

TEST_F(AnsiScreenTest, SendsOnlyWhatChanged) {
  Put(*display, 5, 10, "abc", 7);
  screen.Update(*display, 80, 25);
  EXPECT_EQ(screen.Update(*display, 80, 25), "");
  Put(*display, 5, 11, "X", 7);
  EXPECT_EQ(screen.Update(*display, 80, 25), "\x1b[5;11HX\x1b[1;1H");
  // A blank shows the same in any colour; a letter in a new colour is sent again.
  Put(*display, 7, 1, " ", 4);
  EXPECT_EQ(screen.Update(*display, 80, 25), "");
  Put(*display, 5, 10, "a", 12);
  EXPECT_EQ(screen.Update(*display, 80, 25), "\x1b[5;10H\x1b[91ma\x1b[1;1H");
}

TEST_F(AnsiScreenTest, CodePage852GoesOutAsUtf8) {
  Put(*display, 1, 1, "\x9f\xa7", 7);
  display->cursorColumn = 3;
  EXPECT_EQ(screen.Update(*display, 80, 25),
            "\x1b[0m\x1b[H\x1b[2J\x1b[37m\xc4\x8d\xc5\xbe");
}

// Cells beyond a small terminal are left out; growing the terminal redraws everything.
TEST_F(AnsiScreenTest, ClipsToTheTerminalAndRedrawsWhenItsSizeChanges) {
  Put(*display, 1, 1, "abcdef", 7);
  Put(*display, 3, 1, "z", 7);
  EXPECT_EQ(screen.Update(*display, 4, 2), "\x1b[0m\x1b[H\x1b[2J\x1b[37mabcd\x1b[1;1H");
  EXPECT_EQ(screen.Update(*display, 80, 25),
            "\x1b[0m\x1b[H\x1b[2J\x1b[37mabcdef\x1b[3;1Hz\x1b[1;1H");
}

TEST_F(AnsiScreenTest, FinishLeavesTheCursorOnAFreshLine) {
  Put(*display, 5, 2, "Hotovo.", 15);
  display->cursorRow = 6;
  display->cursorColumn = 1;
  EXPECT_EQ(screen.Finish(*display, 25), "\x1b[0m\x1b[6;1H");
  display->cursorRow = 5;
  display->cursorColumn = 9;
  EXPECT_EQ(screen.Finish(*display, 25), "\x1b[0m\x1b[5;1H\r\n");
  Put(*display, 25, 1, "last", 7);
  EXPECT_EQ(screen.Finish(*display, 20), "\x1b[0m\x1b[20;1H\r\n");
}

}  // namespace
}  // namespace platform::terminal
