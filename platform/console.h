// The 80×25 text screen: colours 0..15 on black, a cursor counted from 1, writing that wraps at
// the right edge and scrolls at the bottom. Texts are code page 852 bytes. It works in either
// screen mode; its cells are seen only while the text screen shows.
#pragma once

#include <string_view>

namespace con {

void ClrScr();
// Keeps the low four bits (the PC's blink bit has no meaning here).
void TextColor(int colour);
int CurrentTextColor();
// Positions outside 1..80, 1..25 are ignored.
void GotoXY(int column, int row);
int WhereX();
int WhereY();
// Writes at the cursor in the current colour. Control codes act as on the PC's console:
// CR goes to column 1, LF one row down in the same column (scrolling at the bottom), BS one
// column left without erasing; BEL is swallowed.
void Write(std::string_view text);
// Write, then CR LF.
void WriteLn(std::string_view text = {});

}  // namespace con
