// The two leaders of the duel, standing with their feet at the bottom of the picture on the
// edge of the ground (the sprite's lowest five rows are sand): Gorwan Tarnok on the left,
// facing right, in a dark suit with a red tie; Velkor Bralov on the right, facing left, in an
// olive uniform with a black beret and moustache. Each holds a grenade ready to throw. And
// what is left of either after a hit.
#include <algorithm>
#include <cmath>

#include "art/drawings.h"

namespace art {

namespace {

// A leader is drawn facing right in a 60×60 picture; `mirror` turns him to face left, and
// `scale` draws him bigger for the duel's set-up picture.
class Figure {
 public:
  Figure(Canvas& canvas, bool mirror, double scale) : c_(canvas), mirror_(mirror), s_(scale) {}
  double X(double x) const { return (mirror_ ? 60 - x : x) * s_; }
  void Oval(double x, double y, double rx, double ry, const Paint& p) {
    c_.Ellipse(X(x), y * s_, rx * s_, ry * s_, p);
  }
  void Limb(double x1, double y1, double x2, double y2, double w, const Paint& p) {
    c_.Thick(X(x1), y1 * s_, X(x2), y2 * s_, w * s_, p);
  }
  void Poly(std::initializer_list<Pt> points, const Paint& p) {
    std::vector<Pt> mapped;
    for (const Pt& q : points) mapped.push_back({X(q.x), q.y * s_});
    c_.Poly(mapped, p);
  }
  // One pixel of the 60×60 design (a square of them when drawn bigger).
  void Dot(int x, int y, int colour) {
    const int left = static_cast<int>(std::floor((mirror_ ? 59 - x : x) * s_));
    const int top = static_cast<int>(std::floor(y * s_));
    const int size = std::max(1, static_cast<int>(std::lround(s_)));
    c_.Rect(left, top, left + size - 1, top + size - 1, Solid(colour));
  }

 private:
  Canvas& c_;
  bool mirror_;
  double s_;
};

struct Looks {
  Paint cloth, clothDark, skin, hair;
  int shoes;
};

// The common figure: legs apart, the back arm hanging, the front arm raised with a grenade.
void Body(Figure& f, const Looks& looks) {
  // Back leg and back arm, behind the body.
  f.Limb(27, 37, 25.5, 52, 5.5, looks.clothDark);
  f.Oval(24.5, 54, 4, 1.9, Solid(looks.shoes));
  f.Limb(25, 22, 22.5, 34, 4.2, looks.clothDark);
  f.Oval(22.5, 35.5, 1.8, 2, looks.skin);
  // Front leg.
  f.Limb(33, 37, 35.5, 52, 5.5, looks.cloth);
  f.Oval(37, 54, 4.2, 1.9, Solid(looks.shoes));
  // Torso.
  f.Poly({{23, 20}, {36, 19}, {38.5, 26}, {37, 39}, {23.5, 39}, {22, 27}}, looks.cloth);
  f.Limb(23.5, 39, 37, 39, 1, looks.clothDark);
  // Front arm: up from the shoulder, bent, the hand with the grenade above the shoulder.
  f.Limb(35, 22, 40.5, 29, 4.4, looks.cloth);
  f.Limb(40.5, 29, 42, 19, 4, looks.cloth);
  f.Oval(42, 17.5, 2, 2, looks.skin);
  f.Oval(42.5, 14, 2.4, 2.8, Mix(kGreen, kDarkGrey, 6));
  f.Dot(42, 12, kLightGreen);
  f.Limb(43, 11.5, 44, 11, 1, Solid(kLightGrey));
  // Neck and head.
  f.Limb(30.5, 16, 30.5, 19, 3.4, looks.skin);
  f.Oval(30, 11.5, 5, 5.8, looks.hair);
  f.Oval(31.3, 12.6, 4.2, 5, looks.skin);
}

Looks TarnokLooks() {
  return {Mix(kBlue, kBlack, 7), Mix(kBlue, kBlack, 11), Mix(kWhite, kLightRed, 6),
          Mix(kLightGrey, kWhite, 8), kBlack};
}

Looks BralovLooks() {
  return {Mix(kGreen, kDarkGrey, 9), Mix(kGreen, kBlack, 10), Mix(kBrown, kLightRed, 5),
          Solid(kBlack), kBlack};
}

void Tarnok(Canvas& c, double scale) {
  Figure f(c, false, scale);
  const Looks looks = TarnokLooks();
  Body(f, looks);
  // White shirt and red tie in the jacket's opening, lapels.
  f.Poly({{29, 19}, {34, 19}, {32.5, 27}, {31, 27}}, Solid(kWhite));
  f.Poly({{31.2, 20}, {32.6, 20}, {33, 28}, {31.9, 30}, {31, 28}}, Solid(kRed));
  f.Limb(29, 19.5, 31.2, 27.5, 1, Solid(kBlack));
  f.Limb(34.3, 19.5, 33, 27.5, 1, Solid(kBlack));
  // Combed grey hair, eye, brow, nose, mouth, ear.
  f.Oval(29.5, 8.5, 5, 2.6, looks.hair);
  f.Dot(33, 11, kBlack);
  f.Limb(32, 9.8, 34.8, 9.8, 1, Solid(kLightGrey));
  f.Dot(35, 12, kLightRed);
  f.Limb(32.5, 15.5, 34.5, 15.5, 1, Solid(kRed));
  f.Dot(28, 12, kLightRed);
}

void Bralov(Canvas& c, double scale) {
  Figure f(c, true, scale);
  const Looks looks = BralovLooks();
  Body(f, looks);
  // Belt with its buckle and holster, a breast pocket with medals, epaulette.
  f.Limb(23, 33, 37.5, 33, 2, Solid(kBrown));
  f.Dot(34, 32, kYellow);
  f.Oval(25, 36, 2, 3, Solid(kBrown));
  f.Dot(34, 24, kRed);
  f.Dot(35, 24, kYellow);
  f.Dot(33, 24, kLightBlue);
  f.Limb(33, 19.5, 37, 19.5, 1.5, Solid(kYellow));
  // Black beret pulled to one side, thick moustache, eye, nose.
  f.Poly({{24.5, 8}, {28, 4.5}, {34.5, 5}, {36.5, 7.5}, {25, 10}}, Solid(kBlack));
  f.Dot(34, 7, kRed);
  f.Dot(33, 11, kBlack);
  f.Limb(32, 10, 34.8, 9.8, 1, Solid(kBlack));
  f.Dot(35, 12, kBrown);
  f.Limb(31.5, 14.6, 35.5, 14.3, 1.6, Solid(kBlack));
}

}  // namespace

void DrawLeader(Canvas& c, bool usLeader, double scale) {
  if (usLeader) {
    Tarnok(c, scale);
  } else {
    Bralov(c, scale);
  }
}

void DrawUsLeader(Canvas& c) { DrawLeader(c, true, 1.0); }
void DrawIraqiLeader(Canvas& c) { DrawLeader(c, false, 1.0); }

// A fallen leader lying on his back on the sand, blackened, smoke still rising.
void DrawCorpse(Canvas& c) {
  Rng rng(88);
  for (int i = 0; i < 18; ++i) {
    const double y = rng.Range(12, 44), x = 28 + std::sin(y * 0.25) * 5 + rng.Range(-3, 3);
    c.Ellipse(x, y, rng.Range(1.5, 3.5), rng.Range(1.2, 2.5), Mix(kCyan, kLightGrey, 6 + rng.Below(8)));
  }
  const Paint burnt = Mix(kDarkGrey, kBlack, 7);
  c.Thick(10, 52, 24, 51, 4.5, burnt);
  c.Thick(10, 55, 24, 53, 4.5, Mix(kDarkGrey, kBlack, 9));
  c.Ellipse(8, 53, 2, 2.5, Solid(kBlack));
  c.Ellipse(8.5, 55.5, 2, 2, Solid(kBlack));
  c.Poly({{23, 48}, {42, 47}, {44, 55}, {23, 56}}, burnt);
  c.Thick(40, 48, 45, 41, 3.5, burnt);
  c.Ellipse(45.5, 40, 1.8, 1.8, Mix(kBrown, kBlack, 6));
  c.Thick(30, 55, 40, 56, 3, Mix(kDarkGrey, kBlack, 10));
  c.Ellipse(49, 51, 4.5, 4, Mix(kBrown, kBlack, 8));
  c.Pixel(50, 50, kWhite);
  c.Pixel(52, 50, kWhite);
  for (int i = 0; i < 10; ++i) {
    c.Pixel(22 + rng.Below(22), 48 + rng.Below(8), rng.Below(2) ? kRed : kBrown);
  }
  c.Ellipse(36, 57.5, 7, 1.4, Solid(kRed));
}

}  // namespace art
