// The two attack helicopters as they hang in the sky coming closer, seen from the front left
// and a little from below, nose towards the player's left, the tail boom going back to the
// right: the Apache (slim, a sensor ball on the nose, two flat-pane cockpits one behind the
// other, straight stub wings with missiles and rocket pods, four blades) and the Mi-24 (bulky,
// two bubble canopies, stub wings drooping outwards under fat rocket pods, five blades, sand
// and green camouflage over a light blue belly). The near pictures are 60×60 with the body in
// the middle 30×30; the far ones are the same machines at half the size.
#include <cmath>

#include "art/drawings.h"
#include "art/models.h"

namespace art {

namespace {

const Material kOlive{kBlack, kDarkGrey, kGreen};
const Material kOliveDark{kBlack, kBlack, kDarkGrey};
const Material kGlass{kBlue, kLightBlue, kLightCyan, true};
const Material kMetal{kBlack, kDarkGrey, kLightGrey};
const Material kBlackPart{kBlack, kBlack, kDarkGrey};
const Material kSand{kBlack, kBrown, kYellow};
const Material kHindGreen{kBlack, kGreen, kLightGreen};
const Material kBelly{kDarkGrey, kLightBlue, kLightCyan};

void Flash(Canvas& c, double x, double y, double size) {
  c.Ellipse(x, y, size, size * 0.8, Solid(kLightRed));
  c.Ellipse(x, y, size * 0.7, size * 0.55, Solid(kYellow));
  c.Ellipse(x, y, size * 0.35, size * 0.3, Solid(kWhite));
  c.Thick(x - size * 1.5, y, x + size * 1.5, y, 1, Solid(kYellow));
  c.Thick(x, y - size * 1.3, x, y + size * 1.3, 1, Solid(kYellow));
}

}  // namespace

Model ApacheModel(bool nearMissiles, bool rotor) {
  Model m;
  m.Ellipsoid({0, 0, 0}, {12, 5.5, 4.2}, kOlive);
  m.Ellipsoid({10, -1, 0}, {8, 4.5, 3.4}, kOlive);
  m.Ellipsoid({17, -2.5, 0}, {2.8, 2.8, 2.8}, kMetal);
  m.Box({10.5, 1.8, 0}, {3.6, 1.8, 2.5}, kGlass, {0, -0.3, 0});
  m.Box({3, 4.2, 0}, {3.6, 2.0, 2.5}, kGlass, {0, -0.25, 0});
  for (double z : {-5.2, 5.2}) {
    m.Cylinder({-3, 3, z}, 6, 2.4, kOlive);
    m.Ellipsoid({3.2, 3, z}, {0.6, 1.8, 1.8}, kBlackPart);
    m.Box({-9.6, 3.2, z * 1.1}, {1.2, 1.6, 1.2}, kBlackPart);
  }
  m.Rod({0, 5, 0}, {0, 9.5, 0}, 1.1, kMetal);
  m.Ellipsoid({0, 9.8, 0}, {2, 0.9, 2}, kBlackPart);
  if (rotor) m.Rotor({0, 10, 0}, 21.5, 4, 0.5);
  // Tail boom, fin, stabiliser and tail rotor.
  m.Rod({-10, 1.8, 0}, {-22, 2.3, 0}, 2.2, kOlive);
  m.Rod({-22, 2.3, 0}, {-33, 2.8, 0}, 1.4, kOlive);
  m.Box({-34, 7, 0}, {2.3, 5.5, 0.5}, kOlive, {0, 0.35, 0});
  m.Box({-33, 1.5, 0}, {2.2, 0.35, 5}, kOlive);
  m.Rotor({-35, 8, 1.8}, 5, 4, 0.3, {0, 0, M_PI / 2});
  m.Rod({-31, 0, 0}, {-31, -3, 0}, 0.4, kBlackPart);
  m.Ellipsoid({-31, -3.5, 0}, {0.9, 0.9, 0.5}, kBlackPart);
  // Stub wings behind the cockpits: a rocket pod inboard, four missiles outboard.
  m.Box({-4, -1.5, 0}, {3, 0.8, 10}, kOlive);
  for (double side : {-1.0, 1.0}) {
    m.Cylinder({-3.5, -3.6, side * 5.2}, 3.4, 1.6, kMetal);
    m.Box({-4, -2.6, side * 8.6}, {2.6, 0.5, 0.4}, kBlackPart);
    if (side > 0 || nearMissiles) {
      for (double dz : {-0.7, 0.7}) {
        for (double dy : {0.0, -1.4}) m.Cylinder({-3, -3.4 + dy, side * 8.6 + dz}, 3, 0.55, kMetal);
      }
    }
  }
  // Chin gun and main wheels.
  m.Ellipsoid({8, -5.2, 0}, {1.6, 1.3, 1.6}, kMetal);
  m.Rod({8, -5.8, 0}, {14.5, -7.5, 0}, 0.6, kBlackPart);
  for (double z : {-3.8, 3.8}) {
    m.Rod({3, -3.5, z * 0.8}, {4, -8, z}, 0.45, kBlackPart);
    m.Ellipsoid({4, -8.6, z}, {1.7, 1.7, 0.8}, kBlackPart);
  }
  return m;
}

Model Mi24Model() {
  Model m;
  m.Ellipsoid({0, 0, 0}, {14, 6.5, 5.2}, kSand);
  m.Ellipsoid({-1, -2.5, 0}, {12, 4, 4.6}, kBelly);
  m.Ellipsoid({2, 4, 0}, {9, 3, 4.4}, kHindGreen);
  m.Ellipsoid({13, -1.5, 0}, {6.5, 4.5, 3.6}, kSand);
  // The two bubbles: the gunner's on the nose, the pilot's higher behind it.
  m.Ellipsoid({16.5, -0.5, 0}, {3.6, 3.2, 3.0}, kGlass);
  m.Ellipsoid({9.5, 3.8, 0}, {3.8, 3.2, 3.0}, kGlass);
  m.Ellipsoid({17.5, -4.6, 0}, {1.6, 1.3, 1.6}, kMetal);
  m.Rod({17.5, -5, 0}, {22, -6.5, 0}, 0.55, kBlackPart);
  for (double z : {-4.8, 4.8}) {
    m.Cylinder({-1, 5.2, z}, 6, 2.3, kSand);
    m.Ellipsoid({5.2, 5.2, z}, {0.6, 1.6, 1.6}, kBlackPart);
  }
  m.Rod({-1, 7, 0}, {-1, 10.5, 0}, 1.2, kMetal);
  m.Ellipsoid({-1, 10.8, 0}, {2.2, 1, 2.2}, kBlackPart);
  m.Rotor({-1, 11, 0}, 23, 5, 0.2);
  // Thick tail boom, the fin with the tail rotor on its side, the stabiliser.
  m.Rod({-12, 1.5, 0}, {-26, 2.5, 0}, 2.6, kHindGreen);
  m.Rod({-26, 2.5, 0}, {-36, 3.5, 0}, 1.7, kSand);
  m.Box({-37, 8, 0}, {2.4, 6, 0.6}, kHindGreen, {0, 0.3, 0});
  m.Rotor({-37.5, 9, -1.8}, 5.5, 3, 0.6, {0, 0, M_PI / 2});
  m.Box({-33, 2.5, 0}, {2, 0.4, 4.5}, kSand);
  // Stub wings drooping outwards, two big rocket pods each and a missile rail at the tip.
  for (double side : {-1.0, 1.0}) {
    m.Box({0, -2.5, side * 6.5}, {3.2, 0.55, 5.5}, kHindGreen, {0, 0, side * 0.3});
    for (double z : {4.5, 8.2}) m.Cylinder({0.5, -4.5 - (z - 4) * 0.3, side * z}, 3.6, 1.9, kMetal);
    m.Box({0, -5.8, side * 11.5}, {3.5, 2, 0.35}, kMetal);
  }
  // Tricycle wheels.
  m.Ellipsoid({14, -7.5, 0}, {1.4, 1.4, 0.7}, kBlackPart);
  m.Rod({14, -5, 0}, {14, -7, 0}, 0.45, kBlackPart);
  for (double z : {-4.5, 4.5}) {
    m.Rod({-3, -4.5, z * 0.8}, {-3, -8.2, z}, 0.45, kBlackPart);
    m.Ellipsoid({-3, -8.8, z}, {1.7, 1.7, 0.9}, kBlackPart);
  }
  return m;
}

namespace {

constexpr View kNearApache{0.6, 0.22, 0, 1.1, 24, 30};
constexpr View kNearMi24{0.6, 0.22, 0, 1.0, 24, 30};

View Far(View v) {
  v.scale *= 0.5;
  v.x *= 0.5;
  v.y *= 0.5;
  return v;
}

}  // namespace

void DrawApacheNear(Canvas& c) { Render(c, ApacheModel(true, true), kNearApache, 0, 0, 59, 59); }
void DrawApacheFar(Canvas& c) { Render(c, ApacheModel(true, true), Far(kNearApache), 0, 0, 29, 29); }
void DrawMi24Near(Canvas& c) { Render(c, Mi24Model(), kNearMi24, 0, 0, 59, 59); }
void DrawMi24Far(Canvas& c) { Render(c, Mi24Model(), Far(kNearMi24), 0, 0, 29, 29); }

// Firing: the chin gun's flash and the rockets leaving their pods.
void DrawApacheFiring(Canvas& c) {
  DrawApacheNear(c);
  Flash(c, 14, 44, 3.4);
  Flash(c, 23, 42, 2.4);
  Flash(c, 42, 38, 2.4);
}

void DrawMi24Firing(Canvas& c) {
  DrawMi24Near(c);
  Flash(c, 10, 44, 3.4);
  Flash(c, 20, 43, 2.6);
  Flash(c, 40, 39, 2.6);
}

}  // namespace art
