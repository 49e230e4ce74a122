/*
 * Works out the bytes that bring a terminal from its remembered state to a new text screen, and
 * writes nothing itself. Update compares each visible cell with shown_ and sends cursor moves,
 * colours and characters where they differ, noting in colour_, atRow_ and atColumn_ how the
 * terminal is left. That memory holds only if the caller sends the returned bytes in full and in
 * order, with no other output in between. Finish changes none of it.
 */
#include "platform/terminal/ansi_screen.h"

#include <algorithm>

#include "platform/codepage.h"

namespace platform::terminal {

namespace {

// The PC's colour order (blue first) against the terminal's (red first).
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Row and column count from 1 here, while atRow_ and atColumn_ count from 0.
std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// Colour 9 takes base 90 and kAnsiOrder[1], which is 4, and so gives 94, bright blue.
std::string Colour(int colour) {
  const int base = colour < 8 ? 30 : 90;
  return "\x1b[" + std::to_string(base + kAnsiOrder[colour & 7]) + "m";
}

bool Blank(const TextCell& cell) { return cell.ch == ' '; }

bool LooksSame(const TextCell& a, const TextCell& b) {
  return a.ch == b.ch && (Blank(a) || a.colour == b.colour);
}

}  // namespace

AnsiScreen::AnsiScreen() {
  for (int code = 0; code < 256; ++code) {
    utf8_[code] = Cp852ToUtf8(std::string(1, static_cast<char>(code)));
  }
}

std::string AnsiScreen::Clear() {
  shown_.fill(TextCell{});
  // The reset sequence drops the colour in force, so -1 makes the next visible character send its
  // own.
  colour_ = -1;
  atRow_ = 0;
  atColumn_ = 0;
  return "\x1b[0m\x1b[H\x1b[2J";
}

std::string AnsiScreen::MoveOrSkip(const Display& display, int row, int column) const {
  // A short run of blanks on the way is cheaper to write over than to jump.
  constexpr int kLongestSkip = 6;
  // The shortest jump, to a one-digit row and column, takes 6 bytes, so up to 6 spaces never cost
  // more. The cells passed over already match the display, so writing their blanks again changes
  // nothing.
  if (row == atRow_ && atColumn_ >= 0 && column > atColumn_ && column - atColumn_ <= kLongestSkip) {
    const auto begin = display.cells.begin() + row * kTextColumns;
    if (std::all_of(begin + atColumn_, begin + column, Blank)) {
      return std::string(static_cast<std::size_t>(column - atColumn_), ' ');
    }
  }
  return MoveTo(row + 1, column + 1);
}

std::string AnsiScreen::Update(const Display& display, int columns, int rows) {
  std::string out;
  if (columns != columns_ || rows != rows_) {
    out += Clear();
    columns_ = columns;
    rows_ = rows;
  }
  const int shownColumns = std::min(columns, kTextColumns);
  const int shownRows = std::min(rows, kTextRows);
  for (int row = 0; row < shownRows; ++row) {
    for (int column = 0; column < shownColumns; ++column) {
      const TextCell& cell = display.cells[row * kTextColumns + column];
      TextCell& shown = shown_[row * kTextColumns + column];
      if (LooksSame(cell, shown)) continue;
      if (row != atRow_ || column != atColumn_) out += MoveOrSkip(display, row, column);
      const int colour = cell.colour & 15;
      // A blank leaves colour_ alone, so words of one colour with spaces between them need a
      // single colour sequence.
      if (!Blank(cell) && colour != colour_) {
        out += Colour(colour);
        colour_ = colour;
      }
      out += utf8_[cell.ch];
      shown = cell;
      atRow_ = row;
      // After the last column the terminal's cursor waits to wrap: its place is unknown.
      atColumn_ = column + 1 < columns ? column + 1 : -1;
    }
  }
  // The inner max keeps the upper bound from falling below 1, as std::clamp requires.
  const int cursorRow = std::clamp(display.cursorRow, 1, std::max(1, shownRows));
  const int cursorColumn = std::clamp(display.cursorColumn, 1, std::max(1, shownColumns));
  // An unknown column of -1 becomes 0 here, which no clamped cursor column equals, so the move is
  // then sent.
  if (cursorRow != atRow_ + 1 || cursorColumn != atColumn_ + 1) {
    out += MoveTo(cursorRow, cursorColumn);
    atRow_ = cursorRow - 1;
    atColumn_ = cursorColumn - 1;
  }
  return out;
}

std::string AnsiScreen::Finish(const Display& display, int rows) const {
  int lastText = 0;
  for (int row = kTextRows; row > 0 && lastText == 0; --row) {
    const auto begin = display.cells.begin() + (row - 1) * kTextColumns;
    if (std::any_of(begin, begin + kTextColumns, [](const TextCell& c) { return !Blank(c); })) {
      lastText = row;
    }
  }
  const int bottom = std::max(1, std::min(rows, kTextRows));
  // Below the text the console's cursor already stands on a fresh line.
  if (display.cursorRow > lastText) {
    return "\x1b[0m" + MoveTo(std::min(display.cursorRow, bottom), 1);
  }
  // On the terminal's bottom row the line feed scrolls the text up to make the fresh line.
  return "\x1b[0m" + MoveTo(std::min(lastText, bottom), 1) + "\r\n";
}

}  // namespace platform::terminal
