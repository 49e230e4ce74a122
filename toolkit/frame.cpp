/*
 * Draws two-coloured frames and keeps the screen under a box in a heap block. The block's size is
 * not stored but worked out again when it is freed, so SaveScreenUnder and RestoreScreenUnder must
 * get the same rectangle.
 */
#include "toolkit/frame.h"

#include "platform/heap.h"
#include "toolkit/mouse.h"

void DrawFrame(int left, int top, int right, int bottom, Bevel bevel) {
  gfx::SetColor(bevel.TopLeft);
  gfx::MoveTo(left, bottom);
  gfx::LineTo(left, top);
  gfx::LineTo(right, top);
  gfx::SetColor(bevel.BottomRight);
  gfx::LineTo(right, bottom);
  gfx::LineTo(left, bottom);
}

void DrawInsetFrame(int left, int top, int right, int bottom, Bevel bevel) {
  gfx::SetColor(bevel.TopLeft);
  gfx::MoveTo(left, bottom);
  gfx::LineTo(left, top);
  gfx::LineTo(right, top);
  gfx::SetColor(bevel.BottomRight);
  gfx::MoveTo(right, top + 1);
  gfx::LineTo(right, bottom);
  gfx::LineTo(left + 1, bottom);
}

void* SaveScreenUnder(int left, int top, int right, int bottom) {
  // A size of 0 is the graphics kernel's answer for an image of 64 KB or more.
  const unsigned size = gfx::ImageSize(left, top, right, bottom);
  if (size == 0 || size > heap::MaxAvail()) return nullptr;
  void* saved = heap::GetMem(size);
  MouseHide();
  gfx::GetImage(left, top, right, bottom, saved);
  return saved;
}

void RestoreScreenUnder(int left, int top, int right, int bottom, void*& saved) {
  // Lets a caller restore without checking whether the save got a block.
  if (saved == nullptr) return;
  gfx::PutImage(left, top, saved, gfx::kCopyPut);
  heap::FreeMem(saved, gfx::ImageSize(left, top, right, bottom));
  // Cleared through the reference, so a second call neither draws nor frees again.
  saved = nullptr;
}
