// The 80×25 text screen: colours 0..15 on black, a cursor counted from 1, writing that wraps at
// the right edge and scrolls at the bottom. Texts are code page 852 bytes.
#pragma once

#include <string_view>

namespace con {

void ClrScr();
void TextColor(int colour);
int CurrentTextColor();
void GotoXY(int column, int row);
int WhereX();
int WhereY();
void Write(std::string_view text);
void WriteLn(std::string_view text = {});

}  // namespace con
