#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace platform::sdl {

Rect Letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Rect r;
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

Point OutputToScreen(const Rect& picture, double x, double y) {
  if (picture.w <= 0 || picture.h <= 0) return {};
  const double sx = std::floor((x - picture.x) * gfx::kWidth / picture.w);
  const double sy = std::floor((y - picture.y) * gfx::kHeight / picture.h);
  return {static_cast<int>(std::clamp(sx, 0.0, double{gfx::kMaxX})),
          static_cast<int>(std::clamp(sy, 0.0, double{gfx::kMaxY}))};
}

}  // namespace platform::sdl
