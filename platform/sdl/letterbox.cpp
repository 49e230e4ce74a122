/*
 * Computes where the picture goes in the window and maps window points back to screen pixels.
 * Letterbox gives the largest centred 4:3 area, and PicturePlace and FrameRect prefer whole-number
 * scales where these fit.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace platform::sdl {

Rect Letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Rect r;
  // Cross-multiplied to compare with 4:3 without fractions. 1920x1080 is wider, so the picture is
  // 1440x1080 at x 240.
  if (width * 3 >= height * 4) {
    r.h = height;
    r.w = height * 4 / 3;
  } else {
    r.w = width;
    r.h = width * 3 / 4;
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

Rect PicturePlace(int width, int height, Scaling scaling) {
  const int whole = std::min(width / gfx::kWidth, height / gfx::kHeight);
  // A window smaller than the screen has no whole scale and falls back to fitting.
  if (scaling == Scaling::kSharp || whole < 1) return Letterbox(width, height);
  const int w = gfx::kWidth * whole, h = gfx::kHeight * whole;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

Rect FrameRect(const Rect& place, int frameWidth, int frameHeight, Scaling scaling) {
  if (frameWidth <= 0 || frameHeight <= 0) return {};
  // Each axis has its own factor: 640x350 in 1280x960 doubles to 1280x700, 130 down.
  const int across = place.w / frameWidth, down = place.h / frameHeight;
  if (scaling == Scaling::kSharp || across < 1 || down < 1) return place;
  const int w = frameWidth * across, h = frameHeight * down;
  return {place.x + (place.w - w) / 2, place.y + (place.h - h) / 2, w, h};
}

Size UpscaledSize(const Rect& target, int frameWidth, int frameHeight) {
  if (frameWidth <= 0 || frameHeight <= 0) return {};
  // Rounds up, so the result covers the target: 1440 across from 640 gives 3 times, 1920.
  const int across = std::max(1, (target.w + frameWidth - 1) / frameWidth);
  const int down = std::max(1, (target.h + frameHeight - 1) / frameHeight);
  return {frameWidth * across, frameHeight * down};
}

Point OutputToScreen(const Rect& picture, double x, double y) {
  if (picture.w <= 0 || picture.h <= 0) return {};
  const double sx = std::floor((x - picture.x) * gfx::kWidth / picture.w);
  const double sy = std::floor((y - picture.y) * gfx::kHeight / picture.h);
  // Points in the black bars go to the nearest edge; clamping before the cast keeps huge values
  // within int.
  return {static_cast<int>(std::clamp(sx, 0.0, double{gfx::kMaxX})),
          static_cast<int>(std::clamp(sy, 0.0, double{gfx::kMaxY}))};
}

}  // namespace platform::sdl
