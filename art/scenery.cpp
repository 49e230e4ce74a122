/*
 * Draws landscape pieces, buildings, fire and people on a Canvas out of simple shapes and dithered
 * mixes of the palette's colours. The functions keep no state between calls; irregular shapes come
 * from the caller's seed. Later shapes cover earlier ones, so the order of the calls inside each
 * function is part of the picture. Where a function dithers or blends by itself, it passes
 * positions through c.X and c.Y first, but hands the drawing calls the unconverted ones.
 */
#include "art/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void Sand(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t seed) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      // The noise runs six times as fast down as across, which stretches the ripples sideways.
      const double ripple = Turbulence(x * 0.02, y * 0.12, seed, 3) + 0.1 * std::sin(x * 0.05 + y * 0.4);
      // A ripple of 0.62 gives 0.30 * 28 = 8.4, so level 8; anything up to 0.32 gives 0.
      const int level = std::clamp(static_cast<int>((ripple - 0.32) * 28), 0, 16);
      c.Pixel(x, y, DitherBit(c.X(x), c.Y(y), level) ? kBrown : kYellow);
    }
  }
}

// Each neighbouring pair of colours makes one band. A single colour has no pair and would divide
// by zero below, so it is filled plainly; an empty list draws nothing.
void SkyBands(Canvas& c, int y1, int y2, std::initializer_list<int> colours, int x1, int x2) {
  const std::vector<int> list(colours);
  if (list.size() == 1) {
    c.Rect(x1, y1, x2, y2, Solid(list[0]));
    return;
  }
  const double step = static_cast<double>(y2 - y1 + 1) / (list.size() - 1);
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    // Both edges are rounded from the same multiples of step, so bands meet without gap or
    // overlap: four colours over rows 0 to 99 give 0..32, 33..66 and 67..99.
    const int top = y1 + static_cast<int>(std::lround(step * i));
    const int bottom = y1 + static_cast<int>(std::lround(step * (i + 1))) - 1;
    c.Rect(x1, top, x2, bottom, VBlend(list[i], list[i + 1], c.Y(top), c.Y(bottom)));
  }
}

void House(Canvas& c, int x1, int top, int x2, int base, const Paint& wall, std::uint32_t seed) {
  Rng rng(seed);
  c.Rect(x1, top, x2, base, wall);
  c.Rect(x1, top, x2, top, Solid(kWhite));
  c.Rect(x2 - 1, top + 1, x2, base, Mix(kBrown, kYellow, 4));
  // With base 30 rows below top, windows start at top + 4, 13 and 22. The limits keep them off the
  // base row and the two shaded columns at the right.
  for (int y = top + 4; y + 5 < base; y += 9) {
    for (int x = x1 + 3; x + 3 < x2 - 2; x += 7) {
      // The second draw is made only for windows that are kept, so changing either test alters the
      // windows after it too.
      if (rng.Below(5) == 0) continue;
      c.Rect(x, y, x + 3, y + 4, Solid(rng.Below(6) == 0 ? kYellow : kBlack));
    }
  }
}

void Dome(Canvas& c, double cx, double base, double r, const Paint& paint) {
  std::vector<Pt> outline;
  for (int i = 0; i <= 24; ++i) {
    // The angle runs from the left foot over the top to the right foot. The eighth power confines
    // the lift to the crown: 1.25 at the peak, but only about 1.016 at 45 degrees.
    const double a = M_PI * i / 24;
    // A little pointed at the top, like the city's domes.
    const double lift = 1.0 + 0.25 * std::pow(std::sin(a), 8);
    outline.push_back({cx - std::cos(a) * r, base - std::sin(a) * r * lift});
  }
  c.Rect(static_cast<int>(cx - r), static_cast<int>(base), static_cast<int>(cx + r), static_cast<int>(base + 2),
         Solid(kWhite));
  c.Poly(outline, paint);
  c.Ellipse(cx - r * 0.4, base - r * 0.55, r * 0.2, r * 0.3, Mix(kLightBlue, kWhite, 6));
  // The pole starts at the peak, so its 1.25 must match the greatest lift above.
  c.Thick(cx, base - r * 1.25, cx, base - r * 1.25 - 6, 1, Solid(kYellow));
}

void Minaret(Canvas& c, double cx, double base, double height, const Paint& paint) {
  c.Rect(static_cast<int>(cx - 3), static_cast<int>(base - height), static_cast<int>(cx + 3),
         static_cast<int>(base), paint);
  c.Rect(static_cast<int>(cx - 5), static_cast<int>(base - height * 0.7), static_cast<int>(cx + 5),
         static_cast<int>(base - height * 0.7 + 2), Solid(kWhite));
  // The spire is 9 pixels high whatever the tower's height. The shaft's last column ends at cx +
  // 4, so 3.5 and 4.5 let the spire overhang equally on both sides.
  c.Poly({{cx - 3.5, base - height}, {cx, base - height - 9}, {cx + 4.5, base - height}}, paint);
}

void Palm(Canvas& c, double x, double base, double height, double lean) {
  c.Thick(x, base, x + lean, base - height, 3, Mix(kBrown, kBlack, 6));
  const double tx = x + lean, ty = base - height;
  for (int i = 0; i < 9; ++i) {
    // Nine fronds fan from 0.95 pi to 2.07 pi, from the left over the top to the right, as y grows
    // downwards.
    const double a = M_PI * (0.95 + i * 0.14), length = height * 0.45;
    const double ex = tx + std::cos(a) * length * 1.1, ey = ty + std::sin(a) * length * 0.5 + length * 0.35;
    // The bend lies above the higher end, so each frond arches before it droops.
    const double mx = (tx + ex) / 2, my = std::min(ty, ey) - length * 0.12;
    c.Thick(tx, ty, mx, my, 2.2, Solid(kGreen));
    c.Thick(mx, my, ex, ey, 1.6, Mix(kGreen, kBlack, 5));
  }
}

void SmokeColumn(Canvas& c, double x, double bottom, double top, double width, double drift,
                 std::uint32_t seed) {
  Rng rng(seed);
  for (double y = bottom; y > top; y -= 2.5) {
    // t goes from 0 at the foot towards 1 at the top. Halfway up, the radius is 0.8 of width
    // before the random factor, and dark is 8. If bottom is not below top, the loop never runs and
    // nothing is divided.
    const double t = (bottom - y) / (bottom - top);
    const double cx = x + drift * (bottom - y) + std::sin(y * 0.15) * width * 0.2;
    const double r = width * (0.4 + t * 0.8) * rng.Range(0.8, 1.2);
    // Black at its foot, turning grey as it rises.
    const int dark = static_cast<int>(14 - t * 12);
    c.Ellipse(cx + rng.Range(-2, 2), y, r, r * 0.6,
              [=](int px, int py) { return DitherBit(px, py, dark) ? kBlack : (t > 0.7 && DitherBit(px, py + 1, 5) ? kLightGrey : kDarkGrey); });
  }
}

void Flames(Canvas& c, double x, double base, double size, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    const double fx = x + rng.Range(-size * 0.45, size * 0.45), h = size * rng.Range(0.5, 1.0);
    const double w = size * rng.Range(0.16, 0.26), sway = rng.Range(-0.35, 0.35) * size, phase = rng.Range(0, 6);
    for (int y = static_cast<int>(base - h); y <= static_cast<int>(base); ++y) {
      const double t = (base - y) / h;  // 0 at the foot, 1 at the tip
      const double half = w * std::pow(1 - t, 0.6) * (0.6 + 0.4 * std::sin(t * M_PI + 0.3));
      // The sway grows with the square of t, so the tongue leans at its tip while its foot stays
      // near fx.
      const double middle = fx + sway * t * t + std::sin(t * 5 + phase) * w * 0.3;
      for (int px = static_cast<int>(middle - half); px <= static_cast<int>(middle + half); ++px) {
        // The floor of 0.5 keeps the division sound where the tongue narrows to nothing.
        const double d = std::fabs(px + 0.5 - middle) / std::max(half, 0.5);
        if (d > 1) continue;
        const int sx = c.X(px), sy = c.Y(y);
        int colour = kRed;
        // Tested from the core outwards: d = 0.3 at t = 0.6 is too high for the core and falls to
        // the light red and yellow mix.
        if (d < 0.45 && t < 0.45) colour = DitherBit(sx, sy, 5) ? kWhite : kYellow;
        else if (d < 0.7 && t < 0.7) colour = DitherBit(sx, sy, 8) ? kLightRed : kYellow;
        else if (d < 0.9) colour = DitherBit(sx, sy, 4) ? kRed : kLightRed;
        c.Pixel(px, y, colour);
      }
    }
  }
}

void Person(Canvas& c, double x, double base, double height, const PersonLooks& looks, bool armsUp) {
  // All measures are twentieths of the height. The hair ends at 19.9 units, but raised hands reach
  // 22.6, so a cheering person 40 pixels tall needs about 45 rows.
  const double u = height / 20.0;
  c.Thick(x - 1.2 * u, base - 8 * u, x - 1.8 * u, base, 2.2 * u, Solid(looks.trousers));
  c.Thick(x + 1.2 * u, base - 8 * u, x + 1.8 * u, base, 2.2 * u, Solid(looks.trousers));
  c.Poly({{x - 3 * u, base - 15 * u}, {x + 3 * u, base - 15 * u}, {x + 2.5 * u, base - 7.5 * u},
          {x - 2.5 * u, base - 7.5 * u}},
         Solid(looks.shirt));
  if (armsUp) {
    c.Thick(x - 2.6 * u, base - 14.5 * u, x - 5 * u, base - 21 * u, 1.6 * u, Solid(looks.shirt));
    c.Thick(x + 2.6 * u, base - 14.5 * u, x + 5 * u, base - 21 * u, 1.6 * u, Solid(looks.shirt));
    c.Ellipse(x - 5.2 * u, base - 21.5 * u, 1.1 * u, 1.1 * u, Solid(looks.skin));
    c.Ellipse(x + 5.2 * u, base - 21.5 * u, 1.1 * u, 1.1 * u, Solid(looks.skin));
  } else {
    c.Thick(x - 3 * u, base - 14.5 * u, x - 3.6 * u, base - 8.5 * u, 1.6 * u, Solid(looks.shirt));
    c.Thick(x + 3 * u, base - 14.5 * u, x + 3.6 * u, base - 8.5 * u, 1.6 * u, Solid(looks.shirt));
  }
  c.Ellipse(x, base - 17.5 * u, 2 * u, 2.3 * u, Solid(looks.skin));
  // Drawn after the head and higher up, so the lower face stays free.
  c.Ellipse(x, base - 18.6 * u, 2.1 * u, 1.3 * u, Solid(looks.hair));
}

}  // namespace art
