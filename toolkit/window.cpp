/*
 * Opens a window by saving the screen beneath it and painting over that, and closes it by putting
 * the saved image back. Both compute the same rectangle from the record, which has to stay
 * unchanged in between.
 */
#include "toolkit/window.h"

#include "platform/graphics.h"
#include "support/edition.h"
#include "toolkit/frame.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

void WindowOpen(std::int16_t x, std::int16_t y, std::uint16_t width, std::uint16_t height,
                const std::string& title, Window& window) {
  SetPosition(window, x, y);
  window.Width = width;
  window.Height = height;
  window.SavedImage = nullptr;

  // The whole title is measured, even the part beyond the cut.
  const unsigned titleWidth = static_cast<unsigned>(gfx::TextWidth(title));
  // At 8 pixels a character, a title of 30 needs 240 + 10 = 250 pixels; the window grows to the
  // right only, before its right edge is computed below.
  if (titleWidth + 10 > window.Width) window.Width = static_cast<std::uint16_t>(titleWidth + 10);
  window.Title = title.substr(0, kWindowTitleLength);

  const int right = window.X + window.Width;
  const int bottom = window.Y + window.Height;
  window.SavedImage = SaveScreenUnder(window.X, window.Y, right, bottom);
  if (window.SavedImage == nullptr) {
    InfoPopup(320, 240,
              Text("Malo pameti pro otevreni okna", "Too little memory to open a window"));
    return;
  }
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(window.X, window.Y, right, bottom);
  gfx::SetFillStyle(gfx::kSolidFill, 1);
  gfx::Bar(window.X + 2, window.Y + 2, right - 2, window.Y + 12);
  DrawFrame(window.X, window.Y, right, bottom, kRaised);

  gfx::SetColor(15);
  gfx::OutTextXY(window.X + 6, window.Y + 4, window.Title);
}

void WindowClose(Window& window) {
  // The pointer goes first, so its image does not get mixed into the restored screen.
  MouseHide();
  RestoreScreenUnder(window.X, window.Y, window.X + window.Width, window.Y + window.Height,
                     window.SavedImage);
  MouseShow();
}
