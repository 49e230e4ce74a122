/*
 * Drives the text console through its cursor, colour and write calls and reads the outcome back
 * from the cells of the current display. Positions count from 1, and cursor, colour and screen
 * contents carry over from call to call, so the order of calls within a test matters. The
 * fixture's restart brings back the starting state.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/host/screen.h"
#include "service_run.h"

namespace platform {
namespace {

using ConsoleTest = ServiceRun;

// Cells lie row after row from index 0: on the 80-column screen, column 2 of row 4 is 3 * 80 + 1 =
// 241.
const TextCell& Cell(int column, int row) {
  return CurrentDisplay().cells[(row - 1) * kTextColumns + (column - 1)];
}

// Trailing blanks are cut. On a blank row the search gives npos, and npos + 1 wraps to 0, which
// leaves an empty string.
std::string Row(int row) {
  std::string text;
  for (int column = 1; column <= kTextColumns; ++column) {
    text += static_cast<char>(Cell(column, row).ch);
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(ConsoleTest, WritesWrapAtTheRightEdge) {
  con::TextColor(14);
  con::GotoXY(78, 3);
  con::Write("abcde");
  EXPECT_EQ(Row(3), std::string(77, ' ') + "abc");
  EXPECT_EQ(Row(4), "de");
  EXPECT_EQ(Cell(80, 3).colour, 14);
  EXPECT_EQ(Cell(2, 4).colour, 14);
  EXPECT_EQ(con::WhereX(), 3);
  EXPECT_EQ(con::WhereY(), 4);
}

// The bottom row scrolls the screen up, also when a write fills its last cell.
TEST_F(ConsoleTest, ScrollsAtTheBottom) {
  for (int row = 1; row <= kTextRows; ++row) {
    con::GotoXY(1, row);
    con::Write("row " + std::to_string(row));
  }
  // Set after the rows are written, so colour 12 in the bottom row can only come from the scroll
  // that blanks it.
  con::TextColor(12);
  con::WriteLn();
  EXPECT_EQ(Row(1), "row 2");
  EXPECT_EQ(Row(24), "row 25");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(Cell(1, 25).colour, 12);
  EXPECT_EQ(con::WhereX(), 1);
  EXPECT_EQ(con::WhereY(), 25);

  // The 80th character wraps at once: the full row scrolls up to 24 and the cursor waits on an
  // empty row 25.
  con::Write(std::string(80, 'x'));
  EXPECT_EQ(Row(24), std::string(80, 'x'));
  EXPECT_EQ(Row(23), "row 25");
  EXPECT_EQ(con::WhereY(), 25);
  EXPECT_EQ(con::WhereX(), 1);
}

TEST_F(ConsoleTest, ControlCodesMoveTheCursor) {
  struct Case {
    const char* text;
    const char* row1;
    const char* row2;
    int x, y;
  };
  // A line feed alone keeps the column, so "ab\nc" puts c in column 3; a backspace in column 1
  // stays there, and a bell takes no cell.
  const Case cases[] = {
      {"ab\rX", "Xb", "", 2, 1},     {"ab\nc", "ab", "  c", 4, 2}, {"ab\r\nc", "ab", "c", 2, 2},
      {"ab\bc", "ac", "", 3, 1},     {"\ba", "a", "", 2, 1},       {"a\ab", "ab", "", 3, 1},
  };
  for (const Case& c : cases) {
    con::ClrScr();
    con::Write(c.text);
    EXPECT_EQ(Row(1), c.row1) << c.text;
    EXPECT_EQ(Row(2), c.row2) << c.text;
    EXPECT_EQ(con::WhereX(), c.x) << c.text;
    EXPECT_EQ(con::WhereY(), c.y) << c.text;
  }
}

TEST_F(ConsoleTest, GotoXYIgnoresPositionsOffTheScreen) {
  con::GotoXY(31, 13);
  // A bad position is dropped whole, not clamped: {81, 1} leaves the row at 13 too.
  for (auto [column, row] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-5, 30}}) {
    con::GotoXY(column, row);
    EXPECT_EQ(con::WhereX(), 31);
    EXPECT_EQ(con::WhereY(), 13);
  }
  con::GotoXY(80, 25);
  EXPECT_EQ(con::WhereX(), 80);
  EXPECT_EQ(con::WhereY(), 25);
}

TEST_F(ConsoleTest, ClearScreenBlanksInTheTextColourAndEveryChangeIsSeen) {
  EXPECT_EQ(con::CurrentTextColor(), 7);
  con::Write("x");
  // Only the low four bits count as text colour: 1Eh becomes 14.
  con::TextColor(0x1E);
  EXPECT_EQ(con::CurrentTextColor(), 14);
  std::uint64_t version = CurrentDisplay().version;
  con::ClrScr();
  EXPECT_GT(CurrentDisplay().version, version);
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Cell(40, 12).colour, 14);
  EXPECT_EQ(con::WhereX(), 1);
  version = CurrentDisplay().version;
  // Moving the cursor alone must raise the version too, although no cell changes.
  con::GotoXY(5, 5);
  EXPECT_GT(CurrentDisplay().version, version);
  version = CurrentDisplay().version;
  con::Write("y");
  EXPECT_GT(CurrentDisplay().version, version);

  Restart();
  EXPECT_EQ(con::CurrentTextColor(), 7);
  EXPECT_EQ(Row(5), "");
  EXPECT_EQ(con::WhereX(), 1);
  EXPECT_EQ(con::WhereY(), 1);
}

}  // namespace
}  // namespace platform
