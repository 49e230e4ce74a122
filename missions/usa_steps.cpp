#include "missions/usa_steps.h"

#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/game_state.h"
#include "toolkit/dialogs.h"
#include "toolkit/mouse.h"

void FillSky(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
  gfx::Bar(x1, y1, x2, y2);
}

void FillGround(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::kInterleaveFill, gfx::kYellow);
  gfx::Bar(x1, y1, x2, y2);
}

void Tone(std::uint16_t hz) {
  if (game.soundOn) snd::Sound(hz);
}

void PageWait() {
  WaitForRelease();
  WaitForInput();
}

void DrawPage(int colour, const StoryPage& page) {
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::SetColor(colour);
  for (const PlacedLine& line : page) gfx::OutTextXY(line.X, line.Y, line.Text);
}

void ShowMessage(const DialogLines& message) {
  const auto& l = message.Lines;
  MessageDialog(message.Count, l[0], l[1], l[2], l[3], l[4]);
}
