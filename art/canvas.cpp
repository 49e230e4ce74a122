/*
 * Turns shapes into pixels on the kernel's screen. Rect, Poly, Ellipse and Thick walk local
 * coordinates and pass the pixels they choose to Pixel, which asks the Paint for a colour at the
 * screen position and drops negative answers. Line, Circle and Text add the origin and let the
 * kernel draw, changing its current colour on the way. Noise depends on position and seed alone,
 * while an Rng advances as it is drawn from, so reordering its draws changes the picture.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace art {

namespace {

// Holds 0 to 15 once each, so exactly `level` cells of a 4×4 tile lie below `level`: none at 0,
// all at 16.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int LevelBetween(double t) { return std::clamp(static_cast<int>(std::lround(t * 16.0)), 0, 16); }

int ColourOf(char c) {
  switch (c) {
    case 'k': return kBlack;
    case 'b': return kBlue;
    case 'g': return kGreen;
    case 'c': return kCyan;
    case 'r': return kRed;
    case 'm': return kMagenta;
    case 'n': return kBrown;
    case 'l': return kLightGrey;
    case 'd': return kDarkGrey;
    case 'B': return kLightBlue;
    case 'G': return kLightGreen;
    case 'C': return kLightCyan;
    case 'R': return kLightRed;
    case 'M': return kLightMagenta;
    case 'y': return kYellow;
    case 'w': return kWhite;
    default: return kKeep;
  }
}

}  // namespace

// `& 3` also wraps negative coordinates correctly (-1 gives 3), so the tiling has no seam at zero.
bool DitherBit(int x, int y, int level) { return kBayer[y & 3][x & 3] < level; }

Paint Solid(int colour) {
  return [colour](int, int) { return colour; };
}

Paint Mix(int a, int b, int level) {
  return [=](int x, int y) { return DitherBit(x, y, level) ? b : a; };
}

Paint VBlend(int a, int b, int y1, int y2) {
  return [=](int x, int y) {
    // Samples at row centres: rows 0 to 3 give t = 0.125, 0.375, 0.625, 0.875, so levels 2, 6, 10,
    // 14. Rows beyond the ends are clamped to pure `a` or `b`; a one-row blend is all `b`.
    const double t = y2 == y1 ? 1.0 : (y - y1 + 0.5) / (y2 - y1 + 1.0);
    return DitherBit(x, y, LevelBetween(t)) ? b : a;
  };
}

Paint HBlend(int a, int b, int x1, int x2) {
  return [=](int x, int y) {
    const double t = x2 == x1 ? 1.0 : (x - x1 + 0.5) / (x2 - x1 + 1.0);
    return DitherBit(x, y, LevelBetween(t)) ? b : a;
  };
}

// Xorshift: from a nonzero state it never reaches zero. Changing a shift or their order changes
// what is drawn from a given seed.
std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// For n of 1 or less nothing is drawn, so the sequence does not advance.
int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

// Keeps the top 24 bits, which a double holds exactly; the largest result is 16777215/16777216,
// just under 1.
double Rng::Unit() { return (Next() >> 8) / 16777216.0; }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

namespace {

double Hash(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps, so negative lattice coordinates are well defined too.
  std::uint32_t h = seed * 374761393u + static_cast<std::uint32_t>(x) * 668265263u +
                    static_cast<std::uint32_t>(y) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

// Eases with zero slope at 0 and 1, so neighbouring noise cells join without a crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
  // Floor, not a plain cast, keeps the fraction in [0, 1) left of zero: -0.3 is cell -1, fraction
  // 0.7.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - ix), fy = Smooth(y - iy);
  const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * fx;
  const double bottom =
      Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * fx;
  return top + (bottom - top) * fy;
}

double Turbulence(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
    total += weight;
    x *= 2;
    y *= 2;
    weight /= 2;
  }
  // Dividing by the summed weights (1.75 for three octaves) brings the result back to Noise's
  // range; `octaves` must be at least 1, or this is 0/0.
  return sum / total;
}

int Canvas::X(double x) const { return ox_ + static_cast<int>(std::floor(x)); }
int Canvas::Y(double y) const { return oy_ + static_cast<int>(std::floor(y)); }

void Canvas::Pixel(int x, int y, int colour) {
  if (colour >= 0) gfx::PutPixel(ox_ + x, oy_ + y, colour);
}

void Canvas::Pixel(int x, int y, const Paint& paint) {
  // The paint gets screen coordinates but Pixel takes local ones, as it adds the origin itself.
  Pixel(x, y, paint(ox_ + x, oy_ + y));
}

int Canvas::Get(int x, int y) const { return gfx::GetPixel(ox_ + x, oy_ + y); }

void Canvas::Rect(int x1, int y1, int x2, int y2, const Paint& paint) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Pixel(x, y, paint);
  }
}

void Canvas::Poly(const std::vector<Pt>& points, const Paint& paint) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Pt& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Pt& a = points[i];
      const Pt& b = points[(i + 1) % points.size()];
      // Half-open test: a vertex exactly on the scan line counts on one side only, so crossings
      // come in pairs. Level edges are skipped too, which keeps the division below from being by
      // zero.
      if ((a.y <= cy) == (b.y <= cy)) continue;
      crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes centres from the left crossing up to, but not including, the right one: crossings
      // 2.0 and 5.0 fill 2, 3 and 4. Polygons sharing an edge therefore don't both paint a pixel
      // on it.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1;
      for (int x = from; x <= to; ++x) Pixel(x, y, paint);
    }
  }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Paint& paint) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Pixel(x, y, paint);
    }
  }
}

void Canvas::Thick(double x1, double y1, double x2, double y2, double width, const Paint& paint) {
  const double r = width / 2.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  const int left = static_cast<int>(std::floor(std::min(x1, x2) - r));
  const int right = static_cast<int>(std::ceil(std::max(x1, x2) + r));
  const int top = static_cast<int>(std::floor(std::min(y1, y2) - r));
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + r));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - x1, py = y + 0.5 - y1;
      // Projects the pixel centre onto the segment; clamping t to its ends makes the round caps,
      // and a zero-length segment becomes a disc.
      const double t = length2 == 0 ? 0 : std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) Pixel(x, y, paint);
    }
  }
}

void Canvas::Line(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetColor(colour);
  gfx::Line(ox_ + x1, oy_ + y1, ox_ + x2, oy_ + y2);
}

void Canvas::Circle(int cx, int cy, int radius, int colour) {
  gfx::SetColor(colour);
  gfx::Circle(ox_ + cx, oy_ + cy, radius);
}

void Canvas::Map(int x, int y, std::initializer_list<std::string_view> rows) {
  int row = 0;
  for (std::string_view line : rows) {
    // Characters without a colour map to kKeep, so a mistyped letter leaves a hole. Rows may
    // differ in length.
    for (std::size_t i = 0; i < line.size(); ++i) Pixel(x + static_cast<int>(i), y + row, ColourOf(line[i]));
    ++row;
  }
}

void Canvas::Text(int x, int y, std::string_view text, int colour, int font, int size) {
  gfx::SetTextStyle(font, gfx::kHorizontalDir, size);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetColor(colour);
  gfx::OutTextXY(ox_ + x, oy_ + y, text);
  // Puts the default font back for later text; justification and colour stay as set here.
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
}

void FillSky(int x1, int y1, int x2, int y2) {
  gfx::SetFillStyle(gfx::kSolidFill, kSkyColour);
  gfx::Bar(x1, y1, x2, y2);
}

void FillGround(int x1, int y1, int x2, int y2) {
  // Scorch recognises ground by its kYellow pixels, so another colour here would leave blasts
  // without burnt earth.
  gfx::SetFillStyle(gfx::kInterleaveFill, kYellow);
  gfx::Bar(x1, y1, x2, y2);
}

}  // namespace art
