// The pictures of the mission for Iraq: the briefing officer before the palace, the
// soldier's post behind sandbags (whole and destroyed), and the tanks in the city.
#include <cmath>

#include "art/drawings.h"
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

// One sandbag, rounded, lit from above.
void Sandbag(Canvas& c, double x, double y, double w, double h) {
  c.Ellipse(x + w / 2, y + h / 2, w / 2 + 1, h / 2 + 1, Solid(kBlack));
  c.Ellipse(x + w / 2, y + h / 2, w / 2, h / 2, Mix(kBrown, kYellow, 7));
  c.Ellipse(x + w / 2, y + h * 0.38, w * 0.4, h * 0.25, Mix(kYellow, kWhite, 3));
  c.Thick(x + w * 0.2, y + h * 0.55, x + w * 0.8, y + h * 0.6, 1, Solid(kBrown));
}

// The wall of sandbags across the bottom of the screen, higher at the sides.
void SandbagWall(Canvas& c, bool torn, std::uint32_t seed) {
  Rng rng(seed);
  for (int row = 0; row < 5; ++row) {
    const double y = 96 - row * 17;
    const double reach = row < 2 ? 640 : 200 - (row - 2) * 50;
    for (double x = -20 + (row % 2) * 22; x < 660; x += 44) {
      const bool side = x < reach || x > 640 - reach;
      if (!side) continue;
      if (torn && rng.Below(3) == 0) continue;
      Sandbag(c, x + rng.Range(-2, 2), y + rng.Range(-1, 1), 46, 20);
    }
  }
}

// The shotgun lying on the sandbags, its barrel going away from the player up to the short
// light grey line the game draws at (287..291, 369), hands on the fore-end and the grip.
void Shotgun(Canvas& c) {
  c.Poly({{286.5, 0}, {292.5, 0}, {324, 84}, {298, 84}}, Solid(kBlack));
  c.Poly({{287, 0}, {292, 0}, {320, 84}, {302, 84}}, Solid(kDarkGrey));
  c.Poly({{288.5, 0}, {290.5, 0}, {311, 84}, {306, 84}}, Solid(kLightGrey));
  c.Poly({{289.3, 0}, {289.9, 0}, {308, 84}, {307, 84}}, Solid(kWhite));
  c.Rect(287, 0, 291, 0, Solid(kLightGrey));
  // The wooden fore-end and the hand on it.
  c.Poly({{292, 34}, {305, 34}, {316, 62}, {296, 62}}, Mix(kBrown, kBlack, 5));
  c.Poly({{288, 44}, {300, 42}, {318, 50}, {318, 62}, {300, 64}, {286, 56}}, Mix(kBrown, kLightRed, 5));
  c.Thick(296, 47, 310, 50, 1, Solid(kBrown));
  c.Thick(294, 52, 312, 55, 1, Solid(kBrown));
  c.Thick(318, 50, 340, 62, 8, Mix(kGreen, kBlack, 6));
  // The receiver, the trigger guard and the stock coming to the shoulder.
  c.Poly({{298, 84}, {324, 84}, {334, 109}, {296, 109}}, Solid(kBlack));
  c.Poly({{301, 86}, {322, 86}, {330, 109}, {300, 109}}, Solid(kDarkGrey));
  c.Poly({{340, 90}, {372, 80}, {392, 109}, {344, 109}}, Mix(kBrown, kLightRed, 5));
  c.Thick(336, 98, 380, 92, 10, Mix(kGreen, kBlack, 6));
}

void AmmoBox(Canvas& c, int x, int y) {
  c.Rect(x, y, x + 40, y + 22, Solid(kBlack));
  c.Rect(x + 1, y + 1, x + 39, y + 21, Mix(kGreen, kDarkGrey, 6));
  c.Rect(x + 1, y + 1, x + 39, y + 4, Mix(kGreen, kLightGreen, 3));
  c.Text(x + 4, y + 8, "7.62", kYellow);
  for (int i = 0; i < 5; ++i) {
    c.Rect(x + 44 + i * 5, y + 8, x + 47 + i * 5, y + 20, Solid(kRed));
    c.Rect(x + 44 + i * 5, y + 18, x + 47 + i * 5, y + 20, Solid(kYellow));
  }
}

}  // namespace

void DrawIraqBriefing(Canvas& c) {
  SkyBands(c, 0, 95, {kCyan, kCyan, kLightCyan});
  c.Ellipse(560, 28, 14, 14, Solid(kYellow));
  c.Ellipse(560, 28, 10, 10, Solid(kWhite));
  Skyline(c, 98, 5);
  // The palace on the horizon, behind its wall.
  c.Rect(300, 60, 560, 98, Mix(kYellow, kWhite, 5));
  c.Rect(300, 60, 560, 61, Solid(kWhite));
  Dome(c, 430, 60, 28, Mix(kBlue, kLightBlue, 7));
  Minaret(c, 330, 60, 36, Mix(kYellow, kWhite, 5));
  Minaret(c, 530, 60, 36, Mix(kYellow, kWhite, 5));
  for (int x = 310; x < 550; x += 16) c.Rect(x, 72, x + 6, 84, Solid(kBlack));
  c.Rect(408, 80, 452, 98, Solid(kBrown));
  c.Rect(412, 84, 448, 98, Solid(kBlack));
  Sand(c, 0, 96, 639, 188, 6);
  Palm(c, 270, 110, 44, -4);
  Palm(c, 600, 112, 48, 5);
  // The officer, from the waist up: olive uniform, epaulettes, medals, beret, moustache,
  // his pointer on the palace.
  const Paint uniform = Mix(kGreen, kDarkGrey, 9);
  c.Poly({{60, 188}, {70, 120}, {110, 104}, {170, 104}, {210, 120}, {222, 188}}, uniform);
  c.Poly({{120, 104}, {160, 104}, {150, 132}, {130, 132}}, Mix(kGreen, kLightGreen, 4));
  c.Thick(140, 110, 140, 188, 1, Solid(kBlack));
  for (int y = 118; y < 188; y += 16) c.Ellipse(145, y, 2, 2, Solid(kYellow));
  c.Rect(76, 116, 108, 121, Solid(kYellow));
  c.Rect(172, 116, 204, 121, Solid(kYellow));
  for (int i = 0; i < 4; ++i) {
    c.Rect(100 + i * 7, 136, 104 + i * 7, 142, Solid(i % 2 ? kRed : kLightBlue));
    c.Rect(100 + i * 7, 143, 104 + i * 7, 147, Solid(kYellow));
  }
  c.Thick(206, 128, 262, 96, 13, uniform);
  c.Ellipse(266, 93, 7, 6, Mix(kBrown, kLightRed, 5));
  c.Thick(268, 90, 400, 62, 2, Solid(kBrown));
  c.Rect(128, 92, 152, 106, Mix(kBrown, kLightRed, 5));
  c.Ellipse(140, 72, 22, 26, Mix(kBrown, kLightRed, 5));
  c.Poly({{116, 62}, {124, 44}, {160, 40}, {170, 52}, {164, 60}}, Solid(kBlack));
  c.Ellipse(160, 48, 4, 4, Solid(kRed));
  c.Rect(126, 68, 134, 71, Solid(kBlack));
  c.Rect(146, 68, 154, 71, Solid(kBlack));
  c.Rect(128, 69, 131, 70, Solid(kWhite));
  c.Rect(148, 69, 151, 70, Solid(kWhite));
  c.Poly({{124, 84}, {156, 84}, {160, 90}, {140, 87}, {120, 90}}, Solid(kBlack));
  c.Thick(132, 92, 148, 92, 1, Solid(kRed));
  c.Thick(139, 72, 137, 80, 2, Mix(kBrown, kBlack, 4));
}

void DrawSoldierPost(Canvas& c) {
  SandbagWall(c, false, 21);
  AmmoBox(c, 70, 58);
  Shotgun(c);
}

void DrawSoldierPostDestroyed(Canvas& c) {
  Rng rng(31);
  SandbagWall(c, true, 22);
  // Sand spilled from the torn bags, the black scorch of the hit.
  for (int i = 0; i < 900; ++i) {
    const double x = rng.Range(0, 640), y = rng.Range(50, 110);
    c.Pixel(static_cast<int>(x), static_cast<int>(y), rng.Below(3) ? kYellow : kBrown);
  }
  c.Ellipse(300, 80, 120, 30, Mix(kDarkGrey, kBlack, 9));
  c.Ellipse(300, 84, 80, 20, Solid(kBlack));
  // The shotgun thrown aside, its barrel bent.
  c.Thick(180, 96, 250, 70, 6, Solid(kDarkGrey));
  c.Thick(250, 70, 276, 36, 4, Solid(kDarkGrey));
  c.Thick(251, 69, 276, 36, 1, Solid(kLightGrey));
  c.Thick(150, 104, 186, 94, 10, Mix(kBrown, kBlack, 4));
  // The helmet, the fire and the smoke.
  c.Ellipse(420, 92, 20, 12, Mix(kGreen, kDarkGrey, 8));
  c.Rect(398, 92, 442, 104, Mix(kYellow, kBrown, 6));
  c.Ellipse(414, 86, 6, 3, Mix(kGreen, kLightGreen, 4));
  Flames(c, 300, 84, 30, 33);
  Flames(c, 520, 96, 22, 34);
  Flames(c, 90, 100, 18, 35);
  SmokeColumn(c, 300, 60, 0, 16, -0.3, 36);
  for (int i = 0; i < 20; ++i) c.Ellipse(rng.Range(240, 360), rng.Range(70, 100), 1.5, 1, Solid(kRed));
}

void DrawTanksInTheCity(Canvas& c) {
  SkyBands(c, 0, 70, {kCyan, kLightCyan});
  // The city: houses, domes and minarets, some of them burning.
  Rng rng(41);
  for (int x = -10; x < 650;) {
    const int w = 30 + rng.Below(40), top = 40 + rng.Below(30);
    House(c, x, top, x + w, 120, Mix(kYellow, kWhite, 3 + rng.Below(5)), rng.Next());
    x += w + 2;
  }
  Dome(c, 180, 40, 22, Mix(kBlue, kLightBlue, 6));
  Minaret(c, 215, 40, 34, Mix(kLightGrey, kWhite, 6));
  Dome(c, 470, 46, 16, Mix(kGreen, kLightGreen, 5));
  Minaret(c, 440, 46, 30, Mix(kLightGrey, kWhite, 6));
  SmokeColumn(c, 90, 60, 0, 14, 0.3, 42);
  SmokeColumn(c, 560, 50, 0, 18, 0.4, 43);
  Flames(c, 90, 62, 20, 44);
  Flames(c, 560, 52, 24, 45);
  // The street, and the column of tanks rolling in, nearer ones bigger.
  c.Rect(0, 120, 639, 188, Mix(kDarkGrey, kLightGrey, 6));
  c.Rect(0, 120, 639, 121, Solid(kLightGrey));
  for (int x = 10; x < 640; x += 60) c.Rect(x, 150, x + 30, 152, Solid(kWhite));
  const Paint sand = Mix(kBrown, kYellow, 6), sandShade = Mix(kBrown, kBlack, 5);
  SideTank(c, Placement{0.55, 0, {0, 0}, {560, 100}}, sand, sandShade);
  SideTank(c, Placement{0.75, 0, {0, 0}, {400, 106}}, sand, sandShade);
  SideTank(c, Placement{1.0, 0, {0, 0}, {210, 116}}, sand, sandShade);
  SideTank(c, Placement{1.3, 0, {0, 0}, {-30, 128}}, sand, sandShade);
  Palm(c, 340, 130, 60, 4);
}

}  // namespace art
