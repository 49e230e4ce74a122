#include "art/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

void Sand(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t seed) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const double ripple = Turbulence(x * 0.02, y * 0.12, seed, 3) + 0.1 * std::sin(x * 0.05 + y * 0.4);
      const int level = std::clamp(static_cast<int>((ripple - 0.32) * 28), 0, 16);
      c.Pixel(x, y, DitherBit(c.X(x), c.Y(y), level) ? kBrown : kYellow);
    }
  }
}

void SkyBands(Canvas& c, int y1, int y2, std::initializer_list<int> colours, int x1, int x2) {
  const std::vector<int> list(colours);
  if (list.size() == 1) {
    c.Rect(x1, y1, x2, y2, Solid(list[0]));
    return;
  }
  const double step = static_cast<double>(y2 - y1 + 1) / (list.size() - 1);
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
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
  for (int y = top + 4; y + 5 < base; y += 9) {
    for (int x = x1 + 3; x + 3 < x2 - 2; x += 7) {
      if (rng.Below(5) == 0) continue;
      c.Rect(x, y, x + 3, y + 4, Solid(rng.Below(6) == 0 ? kYellow : kBlack));
    }
  }
}

void Dome(Canvas& c, double cx, double base, double r, const Paint& paint) {
  c.Ellipse(cx, base, r, r * 1.1, paint);
  c.Ellipse(cx - r * 0.35, base - r * 0.5, r * 0.3, r * 0.35, Mix(kLightBlue, kWhite, 6));
  c.Thick(cx, base - r * 1.1, cx, base - r * 1.5, 1, Solid(kYellow));
}

void Minaret(Canvas& c, double cx, double base, double height, const Paint& paint) {
  c.Rect(static_cast<int>(cx - 3), static_cast<int>(base - height), static_cast<int>(cx + 3),
         static_cast<int>(base), paint);
  c.Rect(static_cast<int>(cx - 5), static_cast<int>(base - height * 0.7), static_cast<int>(cx + 5),
         static_cast<int>(base - height * 0.7 + 2), Solid(kWhite));
  c.Poly({{cx - 3.5, base - height}, {cx, base - height - 9}, {cx + 4.5, base - height}}, paint);
}

void Palm(Canvas& c, double x, double base, double height, double lean) {
  c.Thick(x, base, x + lean, base - height, 3, Mix(kBrown, kBlack, 6));
  const double tx = x + lean, ty = base - height;
  for (int i = 0; i < 9; ++i) {
    const double a = M_PI * (0.95 + i * 0.14), length = height * 0.45;
    const double ex = tx + std::cos(a) * length * 1.1, ey = ty + std::sin(a) * length * 0.5 + length * 0.35;
    const double mx = (tx + ex) / 2, my = std::min(ty, ey) - length * 0.12;
    c.Thick(tx, ty, mx, my, 2.2, Solid(kGreen));
    c.Thick(mx, my, ex, ey, 1.6, Mix(kGreen, kBlack, 5));
  }
}

void SmokeColumn(Canvas& c, double x, double bottom, double top, double width, double drift,
                 std::uint32_t seed) {
  Rng rng(seed);
  for (double y = bottom; y > top; y -= 2.5) {
    const double t = (bottom - y) / (bottom - top);
    const double cx = x + drift * (bottom - y) + std::sin(y * 0.15) * width * 0.2;
    const double r = width * (0.4 + t * 0.8) * rng.Range(0.8, 1.2);
    c.Ellipse(cx + rng.Range(-2, 2), y, r, r * 0.6, Mix(kDarkGrey, kBlack, static_cast<int>(12 - t * 8)));
  }
}

void Flames(Canvas& c, double x, double base, double size, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const double fx = x + rng.Range(-size * 0.5, size * 0.5), h = size * rng.Range(0.5, 1.0);
    c.Poly({{fx - size * 0.25, base}, {fx + rng.Range(-2, 2), base - h}, {fx + size * 0.25, base}},
           Solid(kRed));
    c.Poly({{fx - size * 0.15, base}, {fx, base - h * 0.7}, {fx + size * 0.15, base}}, Solid(kLightRed));
    c.Poly({{fx - size * 0.08, base}, {fx, base - h * 0.4}, {fx + size * 0.08, base}}, Solid(kYellow));
  }
}

void Person(Canvas& c, double x, double base, double height, const PersonLooks& looks, bool armsUp) {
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
  c.Ellipse(x, base - 18.6 * u, 2.1 * u, 1.3 * u, Solid(looks.hair));
}

void SideTank(Canvas& c, const Placement& where, const Paint& body, const Paint& shade) {
  PlacedCanvas d(c, where);
  // Tracks with their road wheels.
  d.Poly({{8, 28}, {96, 28}, {102, 34}, {96, 42}, {10, 42}, {3, 34}}, Solid(kBlack));
  for (double x = 15; x <= 90; x += 15) {
    d.Oval(x, 36, 5, 5, Solid(kDarkGrey));
    d.Oval(x, 36, 2, 2, Solid(kLightGrey));
  }
  // The hull with its sloped front, skirts and the turret with its long gun to the left.
  d.Poly({{0, 22}, {10, 16}, {100, 16}, {104, 22}, {100, 30}, {6, 30}}, body);
  d.Rect(6, 26, 100, 30, shade);
  d.Bar(-58, 10, 22, 10, 3.2, Solid(kDarkGrey));
  d.Rect(-60, 8, -54, 12, Solid(kBlack));
  d.Poly({{20, 16}, {26, 4}, {70, 3}, {82, 8}, {80, 16}}, body);
  d.Poly({{20, 16}, {23, 10}, {80, 11}, {80, 16}}, shade);
  d.Rect(50, -1, 60, 3, shade);
  d.Bar(56, -3, 46, -5, 1, Solid(kBlack));
}

namespace {

const Paint kOlive = Mix(kDarkGrey, kGreen, 6);
const Paint kOliveLit = Mix(kDarkGrey, kGreen, 10);
const Paint kOliveShade = Mix(kBlack, kGreen, 4);

void Pane(PlacedCanvas& d, std::initializer_list<Pt> frame, std::initializer_list<Pt> glass, double top,
          double bottom) {
  d.Poly(frame, Solid(kBlack));
  const Pt a = d.Where()(0, top), b = d.Where()(0, bottom);
  d.Poly(glass, VBlend(kLightCyan, kBlue, static_cast<int>(d.Plain().Y(a.y)),
                       static_cast<int>(d.Plain().Y(b.y))));
}

void Helmet(PlacedCanvas& d, double x, double y) {
  d.Oval(x, y, 8, 9, Solid(kWhite));
  d.Oval(x - 3, y + 2, 5, 4, Solid(kBlack));
  d.Rect(x - 2, y + 9, x + 6, y + 14, Solid(kGreen));
}

}  // namespace

void SideApache(PlacedCanvas& d, bool rotor) {
  // Tail boom, fin, stabiliser, tail wheel and the tail rotor.
  d.Poly({{460, 58}, {592, 64}, {594, 82}, {470, 108}}, kOlive);
  d.Poly({{460, 58}, {592, 64}, {592, 68}, {462, 66}}, kOliveLit);
  d.Poly({{578, 84}, {596, 14}, {616, 10}, {612, 84}}, kOlive);
  d.Poly({{596, 14}, {616, 10}, {614, 20}, {598, 24}}, kOliveLit);
  d.Rect(566, 84, 632, 89, kOliveShade);
  d.Bar(596, 88, 598, 102, 2, Solid(kBlack));
  d.Oval(598, 104, 4, 4, Solid(kBlack));
  d.Bar(612, 2, 612, 46, 2.2, Solid(kDarkGrey));
  d.Bar(598, 16, 628, 30, 2.2, Solid(kDarkGrey));
  d.Oval(612, 24, 3, 3, Solid(kBlack));
  d.Rect(478, 84, 478, 84, Solid(kBlack));
  // The body from the engines down to the belly.
  d.Poly({{190, 96}, {288, 92}, {356, 44}, {452, 44}, {480, 62}, {474, 112}, {440, 134}, {300, 142},
          {200, 138}},
         kOlive);
  d.Poly({{200, 126}, {440, 126}, {440, 134}, {300, 142}, {200, 138}}, kOliveShade);
  d.Bar(200, 126, 440, 126, 1, Solid(kBlack));
  // Engine nacelle with its intake and the black exhaust.
  d.Poly({{360, 50}, {450, 48}, {466, 60}, {462, 86}, {362, 88}}, kOliveLit);
  d.Oval(372, 70, 9, 13, Solid(kBlack));
  d.Oval(372, 70, 6, 10, Solid(kDarkGrey));
  d.Poly({{462, 58}, {488, 60}, {490, 84}, {462, 86}}, Solid(kBlack));
  d.Bar(364, 88, 460, 88, 1, Solid(kBlack));
  for (double x : {400.0, 430.0}) d.Bar(x, 52, x, 86, 1, Solid(kBlack));
  // The rotor mast and hub.
  d.Rect(354, 20, 366, 44, Solid(kDarkGrey));
  d.Rect(362, 22, 364, 42, Solid(kLightGrey));
  d.Rect(346, 14, 374, 22, Solid(kBlack));
  d.Rect(350, 16, 370, 19, Solid(kDarkGrey));
  // Nose with the sensor turret, the chin gun.
  d.Poly({{150, 104}, {196, 94}, {210, 100}, {206, 134}, {154, 132}}, kOlive);
  d.Rect(150, 104, 166, 130, Solid(kDarkGrey));
  d.Rect(152, 108, 160, 116, Solid(kBlack));
  d.Rect(153, 110, 156, 112, Solid(kLightRed));
  d.Rect(152, 120, 160, 126, Solid(kBlack));
  d.Rect(154, 122, 156, 123, Solid(kLightCyan));
  d.Oval(222, 140, 10, 6, Solid(kDarkGrey));
  d.Bar(218, 142, 168, 150, 3, Solid(kBlack));
  d.Bar(168, 150, 164, 151, 4, Solid(kBlack));
  // The two cockpits, flat panes in black frames, a crewman's helmet in each.
  Pane(d, {{208, 101}, {226, 56}, {286, 53}, {290, 101}}, {{214, 98}, {229, 60}, {255, 59}, {254, 98}},
       59, 98);
  d.Poly({{258, 59}, {283, 57}, {286, 98}, {258, 98}}, VBlend(kLightCyan, kBlue, 240, 279));
  Helmet(d, 247, 74);
  Pane(d, {{288, 92}, {300, 35}, {354, 34}, {358, 92}}, {{294, 88}, {303, 39}, {328, 38}, {328, 88}},
       38, 88);
  d.Poly({{331, 38}, {351, 38}, {354, 88}, {331, 88}}, VBlend(kLightCyan, kBlue, 219, 269));
  Helmet(d, 318, 54);
  d.Bar(231, 64, 238, 72, 1.5, Solid(kWhite));
  d.Bar(306, 44, 312, 52, 1.5, Solid(kWhite));
  // Markings on the tail boom.
  d.Rect(500, 72, 512, 84, Solid(kBlack));
  d.Poly({{506, 73}, {508, 78}, {512, 78}, {509, 81}, {510, 84}, {506, 82}, {502, 84}, {503, 81}, {500, 78},
          {504, 78}},
         Solid(kWhite));
  // Main wheels under the body.
  d.Bar(280, 138, 276, 146, 3, Solid(kBlack));
  d.Oval(275, 150, 7, 7, Solid(kBlack));
  d.Oval(275, 150, 3, 3, Solid(kDarkGrey));
  d.Bar(350, 140, 354, 146, 3, Solid(kBlack));
  d.Oval(355, 150, 7, 7, Solid(kBlack));
  d.Oval(355, 150, 3, 3, Solid(kDarkGrey));
  // The stub wing, the pylon, the launcher rail and the missile on it.
  d.Poly({{384, 128}, {468, 126}, {474, 134}, {468, 142}, {384, 142}}, kOliveLit);
  d.Bar(384, 142, 468, 142, 1, Solid(kBlack));
  d.Poly({{412, 142}, {432, 142}, {430, 158}, {414, 158}}, kOliveShade);
  d.Rect(392, 158, 460, 162, Solid(kBlack));
  d.Rect(394, 159, 458, 160, Solid(kDarkGrey));
  d.Oval(393, 167.5, 5.5, 4.5, Solid(kDarkGrey));
  d.Rect(392, 164, 446, 171, Solid(kDarkGrey));
  d.Rect(392, 164, 446, 165, Solid(kLightGrey));
  d.Rect(392, 170, 446, 171, Solid(kBlack));
  d.Oval(391, 167.5, 3, 3, Solid(kBlack));
  d.Rect(404, 164, 407, 171, Solid(kYellow));
  d.Poly({{438, 163}, {446, 163}, {456, 165}, {456, 170}, {446, 172}, {438, 172}}, Solid(kBlack));
  if (rotor) {
    d.Rect(30, 15, 639, 17, Mix(kDarkGrey, kBlack, 6));
    d.Rect(30, 14, 639, 14, Mix(kCyan, kDarkGrey, 6));
    d.Rect(30, 18, 639, 18, Mix(kCyan, kDarkGrey, 6));
    d.Rect(40, 12, 360, 12, Mix(kCyan, kDarkGrey, 3));
  }
}

}  // namespace art
