/*
 * Fills spans, rectangles and polygons by writing colour bytes straight into the screen's rows,
 * clipped to its edges. FillSpan applies the current fill style from State(), and Bar and FillPoly
 * both reach the pixels through it, one row at a time. FillRect ignores the style and writes the
 * plain colour its caller passes. Bar and FillPoly end with platform::Touch(), while FillSpan and
 * FillRect leave that to their callers.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics_state.h"

namespace gfx {

namespace detail {

namespace {

using Pattern = std::uint8_t[8];

// Row 0 on top, the leftmost pixel in the high bit.
constexpr Pattern kEmptyRows = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr Pattern kSolidRows = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Pattern kLightBackslashRows = {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81};
constexpr Pattern kInterleaveRows = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};

const Pattern& PatternOf(int pattern) {
  switch (pattern) {
    case kEmptyFill:
      return kEmptyRows;
    case kLightBackslashFill:
      return kLightBackslashRows;
    case kInterleaveFill:
      return kInterleaveRows;
    default:
      return kSolidRows;
  }
}

}  // namespace

void FillSpan(int x1, int x2, int y) {
  if (y < 0 || y > kMaxY) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kMaxX);
  if (x1 > x2) return;
  const std::uint8_t bits = PatternOf(State().fillPattern)[y & 7];
  const auto colour = static_cast<std::uint8_t>(State().fillColour);
  std::uint8_t* row = Row(y);
  // Unpatterned rows take one memset. An empty row paints colour 0 over what was there; it isn't
  // transparent.
  if (bits == 0xFF || bits == 0) {
    std::memset(row + x1, bits == 0 ? 0 : colour, static_cast<std::size_t>(x2 - x1 + 1));
    return;
  }
  // Bit 7 goes with columns divisible by 8. Row 1 of the light backslash is 0x60, so columns 1 and
  // 2 of each eight get the fill colour and the other six get 0.
  for (int x = x1; x <= x2; ++x) row[x] = (bits >> (7 - (x & 7))) & 1 ? colour : 0;
}

void FillRect(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), kMaxX);
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kMaxY);
  // Only the columns need this check: a negative width would become a huge memset size, whereas
  // top > bottom just skips the loop.
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) {
    std::memset(Row(y) + left, colour, static_cast<std::size_t>(right - left + 1));
  }
}

}  // namespace detail

void Bar(int x1, int y1, int x2, int y2) {
  const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), kMaxY);
  for (int y = top; y <= bottom; ++y) detail::FillSpan(std::min(x1, x2), std::max(x1, x2), y);
  platform::Touch();
}

// Scanline fill over the pixel centres: each edge counts on the rows from its upper end up to,
// but not including, its lower end, so a vertex shared by two edges is crossed once.
void FillPoly(int count, const Point* points) {
  if (count <= 0 || points == nullptr) return;
  int top = points[0].y, bottom = points[0].y;
  for (int i = 1; i < count; ++i) {
    top = std::min(top, points[i].y);
    bottom = std::max(bottom, points[i].y);
  }
  std::vector<double> crossings;
  for (int y = std::max(top, 0); y <= std::min(bottom, kMaxY); ++y) {
    crossings.clear();
    for (int i = 0; i < count; ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % count];
      // Dropping level edges also keeps the division below from dividing by zero.
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
      // An edge from (0,0) to (10,4) crosses row 1 at 0 + 1 × 10 / 4 = 2.5.
      crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Rounding inwards keeps the centres between the crossings: 2.5 and 7.5 fill columns 3 to 7,
      // while 2.3 and 2.6 give 3 and 2, an empty span.
      const double left = std::ceil(crossings[i]), right = std::floor(crossings[i + 1]);
      if (left > right || right < 0 || left > kMaxX) continue;
      detail::FillSpan(static_cast<int>(left), static_cast<int>(right), y);
    }
  }

  const int colour = detail::State().colour;
  // The outline goes over the fill and also covers the bottom row, which has no crossings.
  for (int i = 0; i < count; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % count];
    detail::DrawLine(a.x, a.y, b.x, b.y, colour);
  }
  platform::Touch();
}

}  // namespace gfx
