// The pictures of the mission for the USA: the helicopter base at dawn, the Apache from the
// side, the wreck in the desert and the cheering city.
#include <cmath>

#include "art/drawings.h"
#include "art/models.h"
#include "art/scenery.h"

namespace art {

namespace {

void StarsAndStripes(Canvas& c, int x, int y, int w, int h) {
  for (int i = 0; i < 7; ++i) {
    const int top = y + i * h / 7, bottom = y + (i + 1) * h / 7 - 1;
    c.Rect(x, top, x + w, bottom, Solid(i % 2 ? kWhite : kRed));
  }
  c.Rect(x, y, x + w * 2 / 5, y + h * 4 / 7 - 1, Solid(kBlue));
  for (int sy = y + 1; sy < y + h * 4 / 7 - 1; sy += 2) {
    for (int sx = x + 1 + (sy % 4 == 0); sx < x + w * 2 / 5; sx += 2) c.Pixel(sx, sy, kWhite);
  }
}

}  // namespace

void DrawHelicopterBase(Canvas& c) {
  // Dawn: the cyan sky above turning light and warm towards the horizon, the sun rising.
  SkyBands(c, 0, 110, {kCyan, kCyan, kLightCyan, kWhite, kYellow, kLightRed});
  c.Ellipse(470, 100, 40, 40, [](int x, int y) { return DitherBit(x, y, 6) ? kYellow : kKeep; });
  c.Ellipse(470, 100, 28, 28, Solid(kYellow));
  c.Ellipse(470, 100, 21, 21, Solid(kWhite));
  // Hills and the base: hangars, the control tower, the flag.
  c.Poly({{0, 100}, {120, 86}, {260, 98}, {380, 90}, {560, 102}, {639, 94}, {639, 112}, {0, 112}},
         Mix(kBrown, kRed, 5));
  c.Rect(0, 108, 639, 188, Mix(kDarkGrey, kBrown, 6));
  Sand(c, 0, 150, 639, 188, 51);
  c.Rect(40, 70, 200, 110, Mix(kDarkGrey, kLightGrey, 6));
  c.Ellipse(120, 72, 80, 16, Mix(kDarkGrey, kLightGrey, 8));
  c.Rect(70, 84, 170, 110, Solid(kBlack));
  c.Rect(560, 50, 580, 110, Solid(kDarkGrey));
  c.Rect(550, 40, 590, 52, Solid(kBlack));
  c.Rect(553, 43, 587, 48, Mix(kYellow, kLightCyan, 6));
  c.Thick(620, 110, 620, 40, 1.5, Solid(kLightGrey));
  StarsAndStripes(c, 621, 40, 18, 12);
  // Helipads with Apaches waiting in a row, rotors still, their crews walking out.
  const Model apache = ApacheModel(true, false);
  for (int i = 0; i < 3; ++i) {
    const double x = 100 + i * 200, y = 166;
    c.Ellipse(x, y, 70, 9, Mix(kDarkGrey, kBlack, 5));
    c.Ellipse(x, y, 34, 4, Mix(kDarkGrey, kYellow, 4));
    const View view{0.35, 0.2, 0, 2.3 + i * 0.2, x + 4, y - 22};
    Render(c, apache, view, static_cast<int>(x) - 90, 60, static_cast<int>(x) + 110, 188);
    const Pt hub = Project(view, {0, 10, 0});
    for (int blade = 0; blade < 4; ++blade) {
      const double a = 0.4 + blade * M_PI / 2;
      const Pt tip = Project(view, {std::cos(a) * 21, 9.4, std::sin(a) * 21});
      c.Thick(hub.x, hub.y, tip.x, tip.y, 1.2, Solid(kBlack));
    }
  }
  for (int i = 0; i < 5; ++i) {
    Person(c, 250 + i * 14, 184, 14, {kLightRed, kBrown, kGreen, kGreen}, false);
  }
}

// The view of the big Apache: turned a little towards the player and seen a little from
// above, sized and placed so that its two canopies come where the game blows them off.
View SideView() {
  View v{0.45, 0.15, 0, 1, 0, 0};
  const Pt a = Project(v, {10.5, 1.8, 0}), b = Project(v, {3, 4.2, 0});
  v.scale = (321 - 253) / (b.x - a.x);
  v.x = 253 - a.x * v.scale;
  v.y = 82 - a.y * v.scale;
  return v;
}

// The missile the game takes from (387..456, 163..172) and launches to the left: seeker nose,
// body with its yellow band, fins; on its rail under a pylon from the stub wing's tip.
void SideMissile(Canvas& c, const View& view) {
  const Pt wing = Project(view, {-4, -2.3, -8.6});
  c.Poly({{wing.x - 12, wing.y - 2}, {wing.x + 10, wing.y - 2}, {436, 158}, {404, 158}}, Mix(kBlack, kDarkGrey, 8));
  c.Rect(392, 158, 458, 162, Solid(kBlack));
  c.Rect(394, 159, 456, 160, Solid(kDarkGrey));
  c.Rect(396, 164, 444, 171, Solid(kDarkGrey));
  c.Rect(396, 164, 444, 165, Solid(kLightGrey));
  c.Rect(396, 170, 444, 171, Solid(kBlack));
  c.Ellipse(395, 167.5, 7, 4.2, Solid(kDarkGrey));
  c.Ellipse(394, 166.5, 5, 2.2, Solid(kLightGrey));
  c.Ellipse(389.5, 167.5, 2.5, 2.5, Solid(kBlack));
  c.Rect(406, 164, 409, 171, Solid(kYellow));
  c.Poly({{436, 163}, {446, 163}, {457, 164}, {457, 171}, {446, 173}, {436, 173}}, Solid(kBlack));
  c.Rect(445, 166, 456, 169, Solid(kDarkGrey));
}

void DrawApacheSide(Canvas& c) {
  const View view = SideView();
  // Its shadow on the sand, then the helicopter over it.
  c.Ellipse(380, 184, 230, 5, Mix(kYellow, kBlack, 9));
  Render(c, ApacheModel(false, false), view, 0, 0, 639, 188);
  SideMissile(c, view);
  // The canopies' frames, the markings, and the four blades turning just over the cockpits.
  auto frame = [&](Vec3 a, Vec3 b) {
    const Pt p = Project(view, a), q = Project(view, b);
    c.Thick(p.x, p.y, q.x, q.y, 2, Solid(kBlack));
  };
  frame({10.5, 1.8, -2.6}, {10.5, 3.6, -2.3});
  frame({3, 4.2, -2.6}, {3, 6.2, -2.3});
  const Pt star = Project(view, {-17, 2.5, -2.3});
  c.Ellipse(star.x, star.y, 9, 8, Solid(kBlack));
  c.Poly({{star.x, star.y - 7}, {star.x + 2, star.y - 2}, {star.x + 7, star.y - 2}, {star.x + 3, star.y + 1},
          {star.x + 5, star.y + 6}, {star.x, star.y + 3}, {star.x - 5, star.y + 6}, {star.x - 3, star.y + 1},
          {star.x - 7, star.y - 2}, {star.x - 2, star.y - 2}},
         Solid(kWhite));
  const Pt hub = Project(view, {0, 7.5, 0});
  const int bladeY = 16;
  c.Rect(static_cast<int>(hub.x) - 5, bladeY, static_cast<int>(hub.x) + 5, static_cast<int>(hub.y),
         Solid(kDarkGrey));
  c.Rect(static_cast<int>(hub.x) - 2, bladeY, static_cast<int>(hub.x) - 1, static_cast<int>(hub.y),
         Solid(kLightGrey));
  c.Rect(static_cast<int>(hub.x) - 12, bladeY - 3, static_cast<int>(hub.x) + 12, bladeY + 2, Solid(kBlack));
  c.Poly({{hub.x - 300, bladeY + 2.0}, {hub.x, bladeY - 1.0}, {hub.x, bladeY + 1.0}, {hub.x - 300, bladeY + 3.0}},
         Solid(kDarkGrey));
  c.Poly({{hub.x, bladeY - 1.0}, {hub.x + 320, bladeY - 3.0}, {hub.x + 320, bladeY - 1.0}, {hub.x, bladeY + 1.0}},
         Solid(kDarkGrey));
  c.Rect(0, bladeY - 6, 639, bladeY - 4, Mix(kSkyColour, kLightGrey, 3));
  c.Rect(0, bladeY + 4, 639, bladeY + 6, Mix(kSkyColour, kLightGrey, 3));
}

void DrawWreck(Canvas& c) {
  Rng rng(61);
  // The burnt patch of sand and the smoke rising from the wreck, thinning out upwards.
  c.Ellipse(330, 156, 230, 24, Mix(kBlack, kBrown, 6));
  c.Ellipse(330, 156, 170, 16, Mix(kBlack, kDarkGrey, 3));
  for (double y = 120; y > 0; y -= 3) {
    const double t = (120 - y) / 120;
    const double x = 330 + t * 60 + std::sin(y * 0.08) * 8;
    const double r = 14 + t * 40;
    c.Ellipse(x + rng.Range(-4, 4), y, r * rng.Range(0.8, 1.1), r * 0.5,
              [t](int sx, int sy) { return DitherBit(sx, sy, static_cast<int>(16 - t * 9)) ? kDarkGrey : kKeep; });
    c.Ellipse(x + rng.Range(-4, 4), y + 2, r * 0.6, r * 0.3,
              [t](int sx, int sy) { return DitherBit(sx, sy, static_cast<int>(14 - t * 12)) ? kBlack : kKeep; });
  }
  // The Apache on its side in the sand, nose down, the tail boom snapped off behind it.
  const View wreck{0.5, 0.3, 0.5, 6.5, 320, 112};
  Render(c, ApacheModel(true, false), wreck, 60, 20, 600, 188);
  // Charred all over, in blotches.
  for (int y = 20; y <= 188; ++y) {
    for (int x = 60; x <= 600; ++x) {
      const int colour = c.Get(x, y);
      if (colour != kGreen && colour != kDarkGrey && colour != kLightBlue && colour != kLightCyan) continue;
      const double burn = Turbulence(x * 0.04, y * 0.06, 66);
      if (burn > 0.55) c.Pixel(x, y, DitherBit(c.X(x), c.Y(y), static_cast<int>((burn - 0.55) * 60)) ? kBlack : kDarkGrey);
    }
  }
  // Bent rotor blades stuck in the sand.
  c.Thick(300, 70, 230, 110, 3, Solid(kDarkGrey));
  c.Thick(230, 110, 150, 150, 3, Solid(kDarkGrey));
  c.Thick(310, 72, 420, 46, 3, Solid(kDarkGrey));
  c.Thick(420, 46, 470, 70, 3, Solid(kDarkGrey));
  c.Thick(300, 70, 230, 110, 1, Solid(kLightGrey));
  c.Thick(310, 72, 420, 46, 1, Solid(kLightGrey));
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(60, 600), y = rng.Range(140, 186);
    c.Rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + rng.Below(6),
           static_cast<int>(y) + rng.Below(3), Solid(rng.Below(2) ? kBlack : kDarkGrey));
  }
  Flames(c, 300, 138, 40, 63);
  Flames(c, 370, 128, 28, 64);
  Flames(c, 240, 150, 20, 65);
  // The desert's fauna waiting: vultures on the wreck and in the sky, a scorpion in the sand.
  for (const Pt p : {Pt{120, 24}, Pt{180, 40}, Pt{520, 30}}) {
    c.Thick(p.x - 9, p.y - 3, p.x, p.y, 1.6, Solid(kBlack));
    c.Thick(p.x, p.y, p.x + 9, p.y - 3, 1.6, Solid(kBlack));
  }
  for (const Pt p : {Pt{420, 98}, Pt{200, 124}}) {
    c.Ellipse(p.x, p.y, 8, 6, Solid(kBlack));
    c.Ellipse(p.x + 7, p.y - 7, 3, 3, Solid(kRed));
    c.Thick(p.x + 8, p.y - 6, p.x + 12, p.y - 4, 1, Solid(kYellow));
    c.Thick(p.x - 2, p.y + 5, p.x - 2, p.y + 9, 1, Solid(kYellow));
  }
  c.Ellipse(120, 176, 5, 3, Solid(kBrown));
  c.Thick(124, 175, 130, 170, 1.5, Solid(kBrown));
  c.Thick(130, 170, 127, 167, 1.5, Solid(kBrown));
}

void DrawCheeringCity(Canvas& c) {
  Rng rng(71);
  // Houses at the back, a banner between them.
  for (int x = -10; x < 650;) {
    const int w = 40 + rng.Below(40);
    House(c, x, 6 + rng.Below(10), x + w, 60, Mix(kYellow, kWhite, 3 + rng.Below(5)), rng.Next());
    x += w + 3;
  }
  c.Rect(180, 14, 460, 30, Solid(kWhite));
  c.Rect(180, 14, 460, 14, Solid(kBlack));
  c.Text(196, 19, "THANK YOU AMERICA", kBlue, 0, 2);
  // The crowd: rows of people, the nearer ones bigger, most of them with their arms up,
  // flags waving over them, clear of the banner's words.
  const int shirts[] = {kWhite, kRed, kBlue, kGreen, kLightGrey, kBrown, kMagenta, kLightBlue};
  for (int row = 0; row < 4; ++row) {
    const double size = 22 + row * 8, base = 62 + row * 16;
    for (double x = rng.Range(-10, 10); x < 650; x += size * 0.7) {
      const PersonLooks looks{rng.Below(2) ? kBrown : kLightRed, kBlack, shirts[rng.Below(8)],
                              rng.Below(2) ? kDarkGrey : kBlack};
      Person(c, x + rng.Range(-3, 3), base + size * 0.25, size, looks, rng.Below(4) != 0);
    }
    if (row == 1) {
      for (int x : {60, 140, 520}) {
        c.Thick(x, 70, x + 4, 20, 1.5, Solid(kBlack));
        StarsAndStripes(c, x + 4, 20, 24, 14);
      }
    }
  }
}

}  // namespace art
