/*
 * Keeps a text screen's cells and 1-based cursor in the shared Display, while the current colour
 * lives here and is stamped into cells as they are written or blanked. Write interprets text byte
 * by byte, moving down through LineFeed, which scrolls once the cursor is on the bottom row.
 * Changes to cells or cursor end in one platform::Touch call, made after the whole update.
 */
#include "platform/console.h"

#include <algorithm>

#include "platform/host/screen.h"
#include "platform/services.h"

namespace con {

namespace {

int textColour = 7;

// Cells are stored row by row from index 0, so with 80 columns, column 3 of row 2 is 80 + 2 = 82.
// There is no bounds check: callers must pass a cursor inside the screen.
platform::TextCell& CellAt(platform::Display& display, int column, int row) {
  return display.cells[(row - 1) * platform::kTextColumns + (column - 1)];
}

// Moves every row up by one and blanks the bottom row in the current colour.
void ScrollUp(platform::Display& display) {
  auto& cells = display.cells;
  std::copy(cells.begin() + platform::kTextColumns, cells.end(), cells.begin());
  std::fill(cells.end() - platform::kTextColumns, cells.end(),
            platform::TextCell{' ', static_cast<std::uint8_t>(textColour)});
}

void LineFeed(platform::Display& display) {
  if (display.cursorRow < platform::kTextRows) {
    ++display.cursorRow;
  } else {
    ScrollUp(display);
  }
}

}  // namespace

void ClrScr() {
  auto& display = platform::CurrentDisplay();
  display.cells.fill(platform::TextCell{' ', static_cast<std::uint8_t>(textColour)});
  display.cursorColumn = 1;
  display.cursorRow = 1;
  platform::Touch();
}

void TextColor(int colour) { textColour = colour & 0x0F; }

int CurrentTextColor() { return textColour; }

void GotoXY(int column, int row) {
  // Refusing the whole move keeps the cursor valid for CellAt, which Write calls unchecked.
  if (column < 1 || column > platform::kTextColumns || row < 1 || row > platform::kTextRows) {
    return;
  }
  auto& display = platform::CurrentDisplay();
  display.cursorColumn = column;
  display.cursorRow = row;
  platform::Touch();
}

int WhereX() { return platform::CurrentDisplay().cursorColumn; }

int WhereY() { return platform::CurrentDisplay().cursorRow; }

void Write(std::string_view text) {
  if (text.empty()) return;
  auto& display = platform::CurrentDisplay();
  for (unsigned char ch : text) {
    switch (ch) {
      case '\r':
        display.cursorColumn = 1;
        break;
      case '\n':
        LineFeed(display);
        break;
      case '\b':
        if (display.cursorColumn > 1) --display.cursorColumn;
        break;
      case '\a':
        break;
      default:
        CellAt(display, display.cursorColumn, display.cursorRow) =
            platform::TextCell{ch, static_cast<std::uint8_t>(textColour)};
        // Wrapping happens right after the last column is filled, so 80 characters from column 1
        // followed by CR LF advance two rows, and filling the bottom-right cell scrolls at once.
        if (++display.cursorColumn > platform::kTextColumns) {
          display.cursorColumn = 1;
          LineFeed(display);
        }
        break;
    }
  }
  platform::Touch();
}

void WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

}  // namespace con

namespace platform::detail {

void ResetConsole() {
  // Set before ClrScr, which blanks the cells in this colour.
  con::textColour = 7;
  con::ClrScr();
}

}  // namespace platform::detail
