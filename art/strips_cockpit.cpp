// The Apache's cockpit at the bottom of the screen during the mission for the USA, whole and
// after the hit. The panel carries on the round instrument that the game draws just above
// it, has a light grey plate where the score is shown, and on the left the cover of the eject
// lever; after the hit the cover is gone and the big red lever fills (42..66, 437..460).
#include <cmath>

#include "art/drawings.h"
#include "art/scenery.h"

namespace art {

namespace {

// The strip's own coordinates: it is put at (0, 370).
constexpr int kTop = 370;

// A round gauge with its bezel, face and needle.
void Gauge(Canvas& c, double cx, double cy, double r, double needle, int face) {
  c.Ellipse(cx, cy, r + 2, r + 2, Solid(kBlack));
  c.Ellipse(cx, cy, r + 1, r + 1, Solid(kLightGrey));
  c.Ellipse(cx, cy, r, r, Solid(face));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    c.Thick(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, cx + std::cos(a) * r * 0.95,
            cy + std::sin(a) * r * 0.95, 1, Solid(kWhite));
  }
  c.Thick(cx, cy, cx + std::cos(needle) * r * 0.8, cy + std::sin(needle) * r * 0.8, 1.2,
          Solid(kYellow));
  c.Ellipse(cx, cy, 1.2, 1.2, Solid(kWhite));
}

void Horizon(Canvas& c, double cx, double cy, double r) {
  c.Ellipse(cx, cy, r + 2, r + 2, Solid(kBlack));
  c.Ellipse(cx, cy, r, r, Solid(kLightBlue));
  for (int y = static_cast<int>(cy); y <= static_cast<int>(cy + r); ++y) {
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r && dy > dx * 0.15) c.Pixel(x, y, kBrown);
    }
  }
  c.Thick(cx - r * 0.5, cy, cx + r * 0.5, cy, 1.5, Solid(kYellow));
  c.Rect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, static_cast<int>(cx) + 1,
         static_cast<int>(cy) + 1, Solid(kYellow));
}

// A display with the green picture of the radar.
void Display(Canvas& c, int x1, int y1, int x2, int y2, std::uint32_t seed) {
  c.Rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, Solid(kBlack));
  c.Rect(x1 - 2, y1 - 2, x2 + 2, y2 + 2, Solid(kDarkGrey));
  c.Rect(x1, y1, x2, y2, Solid(kBlack));
  for (int x = x1 - 1; x <= x2; x += 8) c.Rect(x, y2 + 4, x + 4, y2 + 6, Solid(kLightGrey));
  const double cx = (x1 + x2) / 2.0, cy = y2 - 2;
  for (double r = 10; r < (x2 - x1) / 2.0; r += 10) {
    for (int i = 0; i <= 40; ++i) {
      const double a = M_PI + M_PI * i / 40;
      c.Pixel(static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r * 0.9),
              kGreen);
    }
  }
  Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const int x = x1 + 6 + rng.Below(x2 - x1 - 12), y = y1 + 4 + rng.Below(y2 - y1 - 10);
    c.Rect(x, y, x + 2, y + 2, Solid(kLightGreen));
  }
  c.Thick(cx, cy, cx - 20, y1 + 3, 1, Solid(kLightGreen));
}

void Lights(Canvas& c, int x, int y) {
  const int colours[] = {kLightGreen, kLightGreen, kYellow, kLightRed, kLightGreen, kYellow};
  for (int i = 0; i < 6; ++i) {
    c.Rect(x + i * 9, y, x + i * 9 + 6, y + 4, Solid(kBlack));
    c.Rect(x + i * 9 + 1, y + 1, x + i * 9 + 5, y + 3, Solid(colours[i]));
  }
}

void Switches(Canvas& c, int x, int y, int count) {
  for (int i = 0; i < count; ++i) {
    c.Ellipse(x + i * 10 + 3, y + 3, 3, 3, Solid(kBlack));
    c.Thick(x + i * 10 + 3, y + 3, x + i * 10 + 3, y - 2 + (i % 3 == 1 ? 9 : 0), 1.5,
            Solid(kWhite));
  }
}

// The panel, common to both pictures; its score plate's label in the edition's language.
void Panel(Canvas& c, std::string_view scoreLabel) {
  // The glare shield along the top, the panel's face below it.
  c.Rect(0, 0, 639, 109, Mix(kDarkGrey, kBlack, 5));
  c.Poly({{0, 0}, {639, 0}, {639, 8}, {0, 8}}, Solid(kBlack));
  c.Rect(0, 9, 639, 10, Solid(kDarkGrey));
  c.Rect(0, 104, 639, 109, Solid(kBlack));
  // The instrument in the middle: the game draws its upper half above the panel, the panel
  // carries on its face and its green ring.
  c.Rect(262, 0, 337, 23, Solid(kBlack));
  c.Rect(264, 0, 335, 21, Solid(kDarkGrey));
  c.Rect(266, 0, 333, 10, Solid(kLightCyan));
  c.Rect(266, 11, 333, 19, Solid(kBlack));
  c.Circle(299, 371 - kTop, 18, kGreen);
  // Round gauges left and right, the artificial horizon, displays.
  Horizon(c, 200, 40, 18);
  Gauge(c, 160, 80, 14, -0.8, kBlack);
  Gauge(c, 236, 80, 14, 2.2, kBlack);
  Gauge(c, 400, 40, 18, 0.6, kBlack);
  Gauge(c, 440, 82, 12, -2.0, kBlack);
  Display(c, 470, 22, 590, 78, 81);
  Display(c, 100, 22, 150, 60, 82);
  Lights(c, 300, 64);
  Switches(c, 480, 92, 10);
  Switches(c, 100, 92, 4);
  // The plate for the score.
  c.Rect(282, 40, 352, 58, Solid(kBlack));
  c.Rect(283, 41, 351, 57, Solid(kLightGrey));
  c.Rect(283, 41, 351, 41, Solid(kWhite));
  c.Rect(286, 44, 348, 55, Solid(kLightGrey));
  c.Text(286, 32, scoreLabel, kLightGrey);
  c.Text(300, 86, "AH-64", kDarkGrey);
  // The cyclic's grip coming up from the floor at the right.
  c.Thick(600, 109, 612, 88, 9, Solid(kBlack));
  c.Ellipse(613, 86, 8, 6, Solid(kDarkGrey));
  c.Rect(610, 82, 614, 84, Solid(kRed));
}

void Cockpit(Canvas& c, std::string_view scoreLabel) {
  Panel(c, scoreLabel);
  // The eject lever's cover on the left, yellow and black, shut.
  c.Rect(34, 60, 74, 98, Solid(kBlack));
  for (int y = 61; y <= 97; ++y) {
    for (int x = 35; x <= 73; ++x) c.Pixel(x, y, ((x + y) / 5) % 2 ? kYellow : kBlack);
  }
  c.Rect(40, 66, 68, 92, Solid(kDarkGrey));
  c.Text(41, 75, "EJECT", kYellow);
}

void DamagedCockpit(Canvas& c, std::string_view scoreLabel) {
  Panel(c, scoreLabel);
  Rng rng(91);
  // The instrument torn out, cracks across the glass, smoke, sparks, the warning lights.
  c.Rect(264, 0, 335, 21, Solid(kBlack));
  for (int i = 0; i < 12; ++i)
    c.Pixel(270 + rng.Below(60), rng.Below(20), rng.Below(2) ? kYellow : kWhite);
  for (int crack = 0; crack < 6; ++crack) {
    double x = rng.Range(90, 600), y = rng.Range(10, 100);
    for (int s = 0; s < 6; ++s) {
      const double nx = x + rng.Range(-18, 18), ny = y + rng.Range(-10, 10);
      c.Thick(x, y, nx, ny, 1, Solid(kWhite));
      x = nx;
      y = ny;
    }
  }
  c.Rect(300, 64, 353, 68, Solid(kBlack));
  for (int i = 0; i < 6; ++i) c.Rect(301 + i * 9, 65, 305 + i * 9, 67, Solid(kLightRed));
  c.Rect(470, 22, 590, 78, Mix(kBlack, kDarkGrey, 3));
  c.Text(498, 44, "FIRE", kLightRed, 0, 2);
  for (int i = 0; i < 30; ++i) {
    c.Ellipse(rng.Range(380, 640), rng.Range(0, 40), rng.Range(3, 9), rng.Range(2, 5),
              Mix(kDarkGrey, kLightGrey, rng.Below(8)));
  }
  Flames(c, 620, 108, 26, 92);
  // The cover is blown open and the big red lever stands out, filling its place.
  c.Rect(32, 58, 76, 100, Solid(kBlack));
  for (int y = 59; y <= 99; ++y) {
    for (int x = 33; x <= 75; ++x) c.Pixel(x, y, ((x + y) / 5) % 2 ? kYellow : kBlack);
  }
  c.Rect(42, 67, 66, 90, Solid(kRed));
  c.Rect(43, 68, 65, 70, Solid(kLightRed));
  c.Rect(43, 68, 44, 89, Solid(kLightRed));
  c.Rect(65, 68, 66, 90, Mix(kRed, kBlack, 6));
  c.Rect(42, 89, 66, 90, Mix(kRed, kBlack, 6));
  // The grip: a raised light red ridge round a red hollow.
  c.Rect(48, 76, 60, 80, Solid(kLightRed));
  c.Rect(49, 77, 59, 79, Solid(kRed));
}

}  // namespace

void DrawCockpit(Canvas& c) { Cockpit(c, "SKORE"); }
void DrawCockpitEnglish(Canvas& c) { Cockpit(c, "SCORE"); }
void DrawDamagedCockpit(Canvas& c) { DamagedCockpit(c, "SKORE"); }
void DrawDamagedCockpitEnglish(Canvas& c) { DamagedCockpit(c, "SCORE"); }

}  // namespace art
