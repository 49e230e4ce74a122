// The text screen drawn on a real terminal with ANSI escape sequences: what the terminal shows
// is remembered, so each update sends only the cells that changed, then puts the terminal's
// cursor where the console's is. Colours 0..7 are SGR 30..37 and 8..15 SGR 90..97 (in the
// terminal's colour order, so blue stays blue); the background is the terminal's own, which is
// why a blank shows the same in any colour. Characters go out in UTF-8.
#pragma once

#include <array>
#include <string>

#include "platform/host/screen.h"

namespace platform::terminal {

class AnsiScreen {
 public:
  AnsiScreen();

  // Clears the terminal and forgets what it showed; the next Update draws every cell.
  std::string Clear();
  // The bytes that bring a terminal of `columns` × `rows` from what it shows to `display`'s
  // text screen; cells beyond the terminal are left out. A changed terminal size redraws all.
  std::string Update(const Display& display, int columns, int rows);
  // The bytes that leave the terminal as the shell expects it: plain colours, the cursor on a
  // fresh line below the last line with text, or on the console's cursor line when that
  // is lower.
  std::string Finish(const Display& display, int rows) const;

 private:
  // Gets the terminal's cursor from where it is to (`row`, `column`), from 0.
  std::string MoveOrSkip(const Display& display, int row, int column) const;

  std::array<TextCell, kTextColumns * kTextRows> shown_{};
  std::array<std::string, 256> utf8_;  // each code page 852 code as UTF-8
  int columns_ = 0, rows_ = 0;
  int colour_ = -1;  // SGR colour in force on the terminal, -1 unknown
  int atRow_ = -1, atColumn_ = -1;  // the terminal's cursor, from 0; -1 unknown
};

}  // namespace platform::terminal
