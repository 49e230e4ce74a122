#include "toolkit/window.h"

#include "platform/graphics.h"
#include "platform/heap.h"
#include "toolkit/info_popup.h"
#include "toolkit/mouse.h"

namespace {

unsigned SavedImageSize(const Window& window) {
  return gfx::ImageSize(window.X, window.Y, window.X + window.Width, window.Y + window.Height);
}

}  // namespace

void WindowOpen(std::int16_t x, std::int16_t y, std::uint16_t width, std::uint16_t height,
                const std::string& title, Window& window) {
  SetPosition(window, x, y);
  window.Width = width;
  window.Height = height;
  window.SavedImage = nullptr;

  // The whole title is measured, even the part beyond the cut.
  const unsigned titleWidth = static_cast<unsigned>(gfx::TextWidth(title));
  if (titleWidth + 10 > window.Width) window.Width = static_cast<std::uint16_t>(titleWidth + 10);
  window.Title = title.substr(0, kWindowTitleLength);

  // A size of 0 is the graphics kernel's answer for an image of 64 KB or more.
  const unsigned size = SavedImageSize(window);
  if (size == 0 || size > heap::MaxAvail()) {
    InfoPopup(320, 240, "Malo pameti pro otevreni okna");
    return;
  }
  window.SavedImage = heap::GetMem(size);

  // Hidden before the copy, so the saved image never holds the pointer.
  MouseHide();
  const int right = window.X + window.Width;
  const int bottom = window.Y + window.Height;
  gfx::GetImage(window.X, window.Y, right, bottom, window.SavedImage);
  gfx::SetFillStyle(gfx::kSolidFill, 7);
  gfx::Bar(window.X, window.Y, right, bottom);
  gfx::SetFillStyle(gfx::kSolidFill, 1);
  gfx::Bar(window.X + 2, window.Y + 2, right - 2, window.Y + 12);

  gfx::SetColor(15);
  gfx::MoveTo(window.X, bottom);
  gfx::LineTo(window.X, window.Y);
  gfx::LineTo(right, window.Y);
  gfx::SetColor(8);
  gfx::LineTo(right, bottom);
  gfx::LineTo(window.X, bottom);

  gfx::SetColor(15);
  gfx::OutTextXY(window.X + 6, window.Y + 4, window.Title);
}

void WindowClose(Window& window) {
  MouseHide();
  if (window.SavedImage != nullptr) {
    gfx::PutImage(window.X, window.Y, window.SavedImage, gfx::kCopyPut);
    heap::FreeMem(window.SavedImage, SavedImageSize(window));
    window.SavedImage = nullptr;
  }
  MouseShow();
}
