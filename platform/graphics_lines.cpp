#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/graphics_state.h"

namespace gfx {

namespace detail {

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
  if (std::max(x1, x2) < 0 || std::min(x1, x2) > kMaxX || std::max(y1, y2) < 0 ||
      std::min(y1, y2) > kMaxY) {
    return;
  }
  const std::int64_t dx = std::abs(std::int64_t{x2} - x1);
  const std::int64_t dy = std::abs(std::int64_t{y2} - y1);
  // Step along the longer axis from its lower end, so that a line drawn again from the other
  // end (as the game erases lines) covers exactly the same pixels.
  const bool alongX = dx >= dy;
  if (alongX ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const std::int64_t major = alongX ? dx : dy;
  const std::int64_t minor = alongX ? dy : dx;
  const int minorStep = (alongX ? y2 >= y1 : x2 >= x1) ? 1 : -1;
  int x = x1, y = y1;
  std::int64_t error = 2 * minor - major;
  for (std::int64_t i = 0; i <= major; ++i) {
    Plot(x, y, colour);
    if (error > 0) {
      (alongX ? y : x) += minorStep;
      error -= 2 * major;
    }
    error += 2 * minor;
    ++(alongX ? x : y);
  }
}

}  // namespace detail

void Line(int x1, int y1, int x2, int y2) {
  detail::DrawLine(x1, y1, x2, y2, detail::State().colour);
  platform::Touch();
}

void LineTo(int x, int y) {
  Point& position = detail::State().position;
  detail::DrawLine(position.x, position.y, x, y, detail::State().colour);
  position = {x, y};
  platform::Touch();
}

// Midpoint circle: one pixel per column of the first octant, the one nearer the true circle,
// mirrored into the other seven.
void Circle(int cx, int cy, int radius) {
  if (radius < 0) return;
  const int colour = detail::State().colour;
  int x = 0, y = radius, decision = 1 - radius;
  while (x <= y) {
    for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
      detail::Plot(cx + px, cy + py, colour);
      detail::Plot(cx - px, cy + py, colour);
      detail::Plot(cx + px, cy - py, colour);
      detail::Plot(cx - px, cy - py, colour);
    }
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
  platform::Touch();
}

void PutPixel(int x, int y, int colour) {
  detail::Plot(x, y, colour & 15);
  platform::Touch();
}

int GetPixel(int x, int y) { return detail::OnScreen(x, y) ? detail::Row(y)[x] : 0; }

}  // namespace gfx
