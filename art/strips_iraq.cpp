// The pictures of the mission for Iraq: the briefing officer before the palace, the
// soldier's post behind sandbags (whole and destroyed), and the tanks in the city.
#include <cmath>

#include <algorithm>
#include <tuple>

#include "art/drawings.h"
#include "art/models.h"
#include "art/scenery.h"

namespace art {

namespace {

// A distant skyline of Baghdad on the horizon at row `base`.
void Skyline(Canvas& c, int base, std::uint32_t seed) {
  Rng rng(seed);
  for (int x = 0; x < 640;) {
    const int w = 18 + rng.Below(30), h = 8 + rng.Below(22);
    c.Rect(x, base - h, x + w, base, Mix(kLightGrey, kBrown, 4 + rng.Below(6)));
    if (rng.Below(4) == 0) Dome(c, x + w / 2.0, base - h, w / 3.0, Mix(kBlue, kLightBlue, 6));
    if (rng.Below(5) == 0) Minaret(c, x + w - 3, base - h, 14 + rng.Below(10), Mix(kLightGrey, kWhite, 6));
    x += w + rng.Below(6);
  }
}

// One sandbag of coarse cloth: rounded, lit from above, dark where it sits on the next one,
// with its seam and a tied-up corner.
void Sandbag(Canvas& c, double x, double y, double w, double h, std::uint32_t seed) {
  const double cx = x + w / 2, cy = y + h / 2;
  auto inside = [&](double px, double py, double grow) {
    const double dx = std::fabs(px - cx) / (w / 2 + grow), dy = std::fabs(py - cy) / (h / 2 + grow);
    return std::pow(dx, 3) + std::pow(dy, 2.2) <= 1.0;
  };
  for (int py = static_cast<int>(y) - 2; py <= static_cast<int>(y + h) + 2; ++py) {
    for (int px = static_cast<int>(x) - 2; px <= static_cast<int>(x + w) + 2; ++px) {
      if (!inside(px + 0.5, py + 0.5, 1)) continue;
      if (!inside(px + 0.5, py + 0.5, 0)) {
        c.Pixel(px, py, kBlack);
        continue;
      }
      const double t = (py + 0.5 - y) / h;  // 0 at the top, 1 at the bottom
      const double grain = Noise(px * 0.5, py * 0.9, seed) * 0.25;
      const double light = 1.0 - t * 1.1 + grain;
      const int sx = c.X(px), sy = c.Y(py);
      int colour;
      if (light > 0.75) colour = DitherBit(sx, sy, 6) ? kWhite : kYellow;
      else if (light > 0.5) colour = DitherBit(sx, sy, 10) ? kBrown : kYellow;
      else if (light > 0.2) colour = DitherBit(sx, sy, 4) ? kYellow : kBrown;
      else colour = DitherBit(sx, sy, 8) ? kBlack : kBrown;
      c.Pixel(px, py, colour);
    }
  }
  c.Thick(x + w * 0.12, cy + h * 0.1, x + w * 0.88, cy + h * 0.18, 1, Solid(kBrown));
  c.Thick(x + w - 4, cy - 2, x + w + 2, cy - 5, 2, Mix(kBrown, kBlack, 6));
}

// The parapet of sandbags along the bottom of the screen: low in the middle, where the gun
// rests on it, and rising towards both sides. `torn` leaves gaps where bags were blown away.
void SandbagWall(Canvas& c, bool torn, std::uint32_t seed) {
  Rng rng(seed);
  for (int course = 0; course < 6; ++course) {
    const double y = 92 - course * 15;
    const double reach = course < 2 ? 700 : 250 - (course - 2) * 48;
    for (double x = -30 + (course % 2) * 26; x < 660; x += 52) {
      if (x + 26 > reach && x + 26 < 640 - reach) continue;
      if (torn && rng.Below(3) == 0) continue;
      Sandbag(c, x + rng.Range(-2, 2), y + rng.Range(-1, 1), 52, 20, rng.Next());
    }
  }
}

// The shotgun lying on the sandbags, its barrel going away from the player up to the short
// light grey line the game draws at (287..291, 369): the wooden pump in the left hand, the
// receiver and the grip in the right, both in olive sleeves.
void Shotgun(Canvas& c) {
  c.Poly({{286.5, 0}, {292.5, 0}, {326, 110}, {296, 110}}, Solid(kBlack));
  c.Poly({{287, 0}, {292, 0}, {322, 110}, {300, 110}}, Solid(kDarkGrey));
  c.Poly({{288.5, 0}, {290.5, 0}, {311, 110}, {305, 110}}, Solid(kLightGrey));
  c.Poly({{289.3, 0}, {289.9, 0}, {308, 110}, {307, 110}}, Solid(kWhite));
  c.Rect(287, 0, 291, 0, Solid(kLightGrey));
  // The magazine tube under the barrel and the pump over it.
  c.Poly({{292, 12}, {294, 12}, {326, 76}, {318, 76}}, Solid(kBlack));
  c.Poly({{294, 30}, {307, 30}, {322, 62}, {300, 62}}, Solid(kBlack));
  c.Poly({{295, 31}, {306, 31}, {320, 61}, {301, 61}}, Mix(kBrown, kRed, 5));
  for (int y = 36; y < 60; y += 5) c.Thick(296 + (y - 30) * 0.2, y, 305 + (y - 30) * 0.45, y, 1, Solid(kBlack));
  // The left hand in its glove round the pump, the sleeve going down to the left.
  c.Poly({{232, 110}, {276, 110}, {312, 70}, {290, 58}}, VBlend(kGreen, kBlack, 420, 480));
  c.Poly({{248, 110}, {262, 110}, {302, 66}, {296, 62}}, Mix(kGreen, kDarkGrey, 6));
  c.Thick(232, 110, 290, 58, 1.2, Solid(kBlack));
  c.Thick(276, 110, 312, 70, 1.2, Solid(kBlack));
  c.Ellipse(303, 52, 11, 9, Solid(kBlack));
  c.Ellipse(302.5, 51.5, 9.5, 7.5, Mix(kBrown, kBlack, 9));
  for (int i = 0; i < 4; ++i) {
    c.Ellipse(311 + i * 1.2, 44 + i * 3.2, 4.5, 1.8, Solid(kBlack));
    c.Ellipse(311 + i * 1.2, 43.6 + i * 3.2, 3.6, 1.2, Mix(kBrown, kBlack, 7));
  }
  c.Thick(296, 47, 304, 45, 1, Solid(kBrown));
  // The receiver and the trigger guard, the right hand on the grip, its sleeve to the right.
  c.Poly({{296, 78}, {324, 78}, {334, 110}, {294, 110}}, Solid(kBlack));
  c.Poly({{299, 80}, {321, 80}, {330, 110}, {298, 110}}, Mix(kDarkGrey, kBlack, 5));
  c.Rect(302, 84, 318, 86, Solid(kDarkGrey));
  c.Poly({{334, 100}, {362, 84}, {392, 110}, {334, 110}}, VBlend(kGreen, kBlack, 450, 480));
  c.Thick(334, 100, 362, 84, 1.2, Solid(kBlack));
  c.Ellipse(338, 100, 10, 8, Solid(kBlack));
  c.Ellipse(338, 99.5, 8.5, 6.5, Mix(kBrown, kBlack, 9));
  c.Thick(331, 96, 340, 93, 1, Solid(kBrown));
}

// Shells for the shotgun lying ready on the sandbags.
void Shells(Canvas& c, int x, int y) {
  for (int i = 0; i < 6; ++i) {
    const int sx = x + i * 7 + (i % 2), sy = y + (i % 3);
    c.Rect(sx, sy, sx + 4, sy + 11, Solid(kBlack));
    c.Rect(sx + 1, sy + 1, sx + 3, sy + 7, Solid(kRed));
    c.Rect(sx + 1, sy + 1, sx + 1, sy + 7, Solid(kLightRed));
    c.Rect(sx + 1, sy + 8, sx + 3, sy + 10, Solid(kYellow));
  }
}

}  // namespace

// The officer of the briefing, from the waist up, in front of the desert with the palace on
// the horizon that he points at: olive uniform, shoulder boards, medals, a black beret with
// its badge, a heavy moustache.
void Officer(Canvas& c) {
  const Paint uniform = HBlend(kBlack, kGreen, 60, 220);
  const Paint skinShade = Mix(kBrown, kBlack, 5), skin = Mix(kBrown, kLightRed, 5);
  // Body and the arm pointing up to the right with the stick.
  c.Poly({{52, 188}, {62, 128}, {104, 106}, {196, 106}, {230, 124}, {240, 188}}, Solid(kBlack));
  c.Poly({{54, 188}, {64, 129}, {105, 108}, {195, 108}, {228, 125}, {238, 188}}, uniform);
  c.Thick(214, 130, 266, 98, 16, Solid(kBlack));
  c.Thick(214, 130, 266, 98, 14, HBlend(kBlack, kGreen, 180, 300));
  c.Thick(226, 126, 262, 104, 1, Solid(kBlack));
  c.Ellipse(272, 92, 9, 8, Solid(kBlack));
  c.Ellipse(272, 92, 8, 7, skin);
  c.Thick(276, 88, 420, 56, 2, Solid(kBrown));
  c.Thick(276, 87, 420, 55, 1, Solid(kYellow));
  // Collar, shoulder boards with their stars, medals, buttons, the breast pockets.
  c.Poly({{120, 108}, {146, 108}, {140, 134}}, Mix(kGreen, kDarkGrey, 9));
  c.Poly({{180, 108}, {154, 108}, {160, 134}}, Mix(kGreen, kDarkGrey, 9));
  c.Rect(72, 114, 110, 121, Solid(kBlack));
  c.Rect(73, 115, 109, 120, Solid(kRed));
  c.Rect(190, 114, 222, 121, Solid(kBlack));
  c.Rect(191, 115, 221, 120, Solid(kRed));
  for (int x : {80, 92, 198, 210}) c.Ellipse(x + 2, 117.5, 2, 2, Solid(kYellow));
  for (int i = 0; i < 5; ++i) {
    c.Rect(92 + i * 7, 138, 97 + i * 7, 143, Solid(i % 2 ? kRed : kLightBlue));
    c.Rect(93 + i * 7, 139, 96 + i * 7, 140, Solid(kWhite));
    c.Ellipse(94.5 + i * 7, 148, 2.4, 2.4, Solid(kYellow));
  }
  for (int y = 130; y < 188; y += 14) {
    c.Ellipse(150, y, 2.5, 2.5, Solid(kBlack));
    c.Ellipse(150, y, 1.6, 1.6, Solid(kYellow));
  }
  c.Thick(150, 108, 150, 188, 1, Solid(kBlack));
  c.Rect(168, 140, 196, 160, Mix(kGreen, kBlack, 4));
  c.Thick(168, 140, 196, 140, 1, Solid(kBlack));
  // Neck, ears, head.
  c.Rect(136, 90, 164, 110, skinShade);
  c.Ellipse(120, 68, 5, 8, skinShade);
  c.Ellipse(180, 68, 5, 8, skin);
  c.Ellipse(150, 64, 28, 32, Solid(kBlack));
  c.Ellipse(150, 64, 27, 31, HBlend(kBrown, kLightRed, 110, 200));
  c.Ellipse(138, 66, 11, 22, [&](int x, int y) { return DitherBit(x, y, 6) ? kBrown : kKeep; });
  // The beret, pulled down to one side, with its badge.
  c.Poly({{118, 50}, {126, 30}, {150, 22}, {184, 28}, {196, 42}, {182, 48}, {150, 44}}, Solid(kBlack));
  c.Thick(120, 50, 182, 46, 3, Solid(kDarkGrey));
  c.Ellipse(134, 40, 5, 5, Solid(kYellow));
  c.Ellipse(134, 40, 3, 3, Solid(kRed));
  // Eyebrows, eyes, nose, moustache, mouth.
  c.Thick(132, 58, 146, 56, 3, Solid(kBlack));
  c.Thick(156, 56, 170, 58, 3, Solid(kBlack));
  c.Ellipse(140, 64, 5, 2.5, Solid(kWhite));
  c.Ellipse(162, 64, 5, 2.5, Solid(kWhite));
  c.Ellipse(141, 64, 2, 2.2, Solid(kBlack));
  c.Ellipse(163, 64, 2, 2.2, Solid(kBlack));
  c.Poly({{150, 64}, {156, 78}, {146, 80}}, Mix(kBrown, kBlack, 6));
  c.Poly({{130, 84}, {150, 79}, {172, 84}, {168, 90}, {150, 86}, {134, 90}}, Solid(kBlack));
  c.Thick(142, 90, 158, 90, 1.5, Solid(kRed));
}

void DrawIraqBriefing(Canvas& c) {
  SkyBands(c, 0, 100, {kCyan, kCyan, kLightCyan});
  c.Ellipse(584, 30, 14, 14, Solid(kYellow));
  c.Ellipse(584, 30, 10, 10, Solid(kWhite));
  Skyline(c, 100, 5);
  Sand(c, 0, 98, 639, 188, 6);
  // The palace on the horizon, seen a little bigger than from the battlefield.
  DrawPalace(c, Placement{1.0, 0.0, {175, 58}, {440, 104}}, false);
  Palm(c, 250, 124, 48, -4);
  Palm(c, 620, 120, 44, 5);
  Officer(c);
}

void DrawSoldierPost(Canvas& c) {
  SandbagWall(c, false, 21);
  Shells(c, 150, 34);
  Shotgun(c);
}

// The same post after the hit: the sandbags blown apart and spilling sand, a burning crater
// where the soldier stood, the shotgun bent and thrown aside, the helmet with a hole in it.
void DrawSoldierPostDestroyed(Canvas& c) {
  Rng rng(31);
  SandbagWall(c, true, 22);
  for (int i = 0; i < 7; ++i) {
    Sandbag(c, rng.Range(120, 480), rng.Range(20, 70), rng.Range(30, 44), rng.Range(12, 16), rng.Next());
  }
  // Spilled sand and the scorched crater.
  for (int y = 30; y <= 109; ++y) {
    for (int x = 120; x <= 520; ++x) {
      const double dx = (x - 320) / 190.0, dy = (y - 92) / 46.0;
      const double d = dx * dx + dy * dy + (Turbulence(x * 0.03, y * 0.05, 32) - 0.5) * 0.6;
      const int sx = c.X(x), sy = c.Y(y);
      if (d < 0.35) c.Pixel(x, y, DitherBit(sx, sy, 3) ? kDarkGrey : kBlack);
      else if (d < 0.5) c.Pixel(x, y, DitherBit(sx, sy, 8) ? kBrown : kBlack);
      else if (d < 0.62 && DitherBit(sx, sy, 9)) c.Pixel(x, y, kBrown);
    }
  }
  for (int i = 0; i < 40; ++i) c.Pixel(static_cast<int>(rng.Range(240, 400)), static_cast<int>(rng.Range(80, 108)), rng.Below(2) ? kLightRed : kYellow);
  // The shotgun, bent, and its broken stock.
  c.Thick(150, 100, 214, 78, 7, Solid(kBlack));
  c.Thick(214, 78, 236, 30, 5, Solid(kBlack));
  c.Thick(150, 100, 214, 78, 5, Solid(kDarkGrey));
  c.Thick(214, 78, 236, 30, 3, Solid(kDarkGrey));
  c.Thick(215, 76, 236, 31, 1, Solid(kLightGrey));
  c.Poly({{112, 108}, {150, 96}, {156, 106}, {118, 109}}, Mix(kBrown, kRed, 5));
  c.Thick(112, 108, 150, 96, 1, Solid(kBlack));
  // The helmet lying on its side with a hole in it.
  c.Ellipse(452, 88, 22, 14, Solid(kBlack));
  c.Ellipse(452, 87, 21, 13, HBlend(kDarkGrey, kGreen, 430, 474));
  c.Rect(430, 90, 474, 104, Mix(kBrown, kYellow, 8));
  c.Thick(430, 90, 474, 90, 2, Solid(kBlack));
  c.Ellipse(458, 82, 3, 3, Solid(kBlack));
  // Fire and smoke over the crater, blood on the sand.
  SmokeColumn(c, 320, 70, 0, 22, -0.25, 36);
  Flames(c, 300, 96, 34, 33);
  Flames(c, 350, 92, 26, 37);
  Flames(c, 540, 100, 20, 34);
  Flames(c, 80, 104, 18, 35);
  for (int i = 0; i < 16; ++i) c.Ellipse(rng.Range(380, 430), rng.Range(88, 106), rng.Range(1, 3), 1, Solid(kRed));
}

void DrawTanksInTheCity(Canvas& c) {
  SkyBands(c, 0, 80, {kCyan, kLightCyan});
  // The city: a far row of houses, the great mosque, the near houses, smoke from the fires.
  Rng rng(41);
  for (int x = -10; x < 650;) {
    const int w = 24 + rng.Below(30), top = 44 + rng.Below(18);
    c.Rect(x, top, x + w, 110, Mix(kLightGrey, kWhite, 4 + rng.Below(5)));
    x += w;
  }
  c.Rect(150, 40, 240, 110, Mix(kYellow, kWhite, 6));
  Dome(c, 195, 40, 30, Mix(kBlue, kLightBlue, 6));
  Minaret(c, 140, 110, 90, Mix(kYellow, kWhite, 6));
  Minaret(c, 250, 110, 90, Mix(kYellow, kWhite, 6));
  for (int x = 158; x < 236; x += 14) c.Rect(x, 70, x + 6, 84, Solid(kBlack));
  SmokeColumn(c, 420, 80, 0, 18, 0.5, 42);
  SmokeColumn(c, 40, 90, 0, 14, 0.4, 43);
  for (int x = -10; x < 650;) {
    const int w = 40 + rng.Below(40), top = 66 + rng.Below(24);
    if (x > 140 && x < 250) {
      x = 250;
      continue;
    }
    House(c, x, top, x + w, 128, Mix(kYellow, kWhite, 3 + rng.Below(4)), rng.Next());
    x += w + 1;
  }
  Flames(c, 420, 84, 26, 44);
  Flames(c, 40, 92, 20, 45);
  // The street, and the column of tanks rolling in, the nearer ones bigger.
  c.Rect(0, 126, 639, 188, Mix(kDarkGrey, kLightGrey, 6));
  c.Rect(0, 126, 639, 127, Solid(kLightGrey));
  for (int x = 10; x < 640; x += 70) c.Rect(x, 156, x + 34, 158, Solid(kWhite));
  Palm(c, 330, 136, 64, 4);
  const Model tank = AbramsModel();
  for (const auto& [scale, x, y] : {std::tuple{0.9, 600.0, 126.0}, {1.2, 470.0, 134.0}, {1.6, 300.0, 148.0},
                                    {2.2, 80.0, 168.0}}) {
    const View view{0.6, 0.32, 0, scale, x, y};
    const Pt nose = Project(view, {64, 16, 0});
    Render(c, tank, view, std::max(0, static_cast<int>(nose.x) - 4), 0, 639, 188);
  }
}

}  // namespace art
