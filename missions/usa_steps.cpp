/*
 * Prints a story page line by line at the lines' own coordinates, and hands a message's count and
 * five lines to the dialog.
 */
#include "missions/usa_steps.h"

#include "platform/graphics.h"
#include "toolkit/dialogs.h"

void DrawPage(int colour, const StoryPage& page) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::SetColor(colour);
  for (const PlacedLine& line : page) gfx::OutTextXY(line.X, line.Y, line.Text);
}

void ShowMessage(const DialogLines& message) {
  const auto& l = message.Lines;
  MessageDialog(message.Count, l[0], l[1], l[2], l[3], l[4]);
}
