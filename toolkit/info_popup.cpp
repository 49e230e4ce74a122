#include "toolkit/info_popup.h"

#include "platform/graphics.h"
#include "toolkit/frame.h"
#include "toolkit/mouse.h"

void InfoPopup(std::int16_t x, std::int16_t y, const std::string& text) {
  const int w = gfx::TextWidth(text) + 30;
  const int h = gfx::TextHeight(text) + 18;

  int left = x - w / 2;
  if (left < 0) left = 0;
  if (left + w > gfx::kMaxX) left = gfx::kMaxX - w;
  int top = y - h / 2;
  if (top < 0) top = 0;
  if (top + h > gfx::kMaxY) top = gfx::kMaxY - h;

  void* saved = SaveScreenUnder(left, top, left + w, top + h);
  if (saved == nullptr) return;

  gfx::SetFillStyle(gfx::kSolidFill, 14);
  gfx::Bar(left, top, left + w, top + h);
  gfx::SetFillStyle(gfx::kSolidFill, 6);
  gfx::Bar(left + 5, top + 4, left + w - 5, top + h - 4);
  gfx::SetColor(15);
  gfx::OutTextXY(left + 15, top + 9, text);

  // The click that opened the popup must end first; the key or click that closes it is left
  // for the caller.
  WaitForRelease();
  WaitForInput();

  RestoreScreenUnder(left, top, left + w, top + h, saved);
  MouseShow();
}
