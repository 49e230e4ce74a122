/*
 * Scales a position in the picture's box to a whole screen pixel.
 */
#include "platform/web/page_pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace platform::web {

ScreenPoint BoxToScreen(double x, double y, double width, double height) {
  // Written as negations so that a NaN size also gives (0, 0).
  if (!(width > 0) || !(height > 0) || !std::isfinite(x) || !std::isfinite(y)) return {};
  const double sx = std::floor(x * gfx::kWidth / width);
  const double sy = std::floor(y * gfx::kHeight / height);
  // Clamped before the cast, since a huge double would not fit an int.
  return {static_cast<int>(std::clamp(sx, 0.0, double{gfx::kMaxX})),
          static_cast<int>(std::clamp(sy, 0.0, double{gfx::kMaxY}))};
}

}  // namespace platform::web
