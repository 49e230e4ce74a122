// The B-52 coming straight at the player: a tall narrow fuselage, long drooping wings and, in
// pairs under them, eight engines. In the close picture every engine's intake lies exactly on
// the ten-pixel square that the game shoots at, and the chin gun sits where its flash appears.
#include <cmath>

#include "art/drawings.h"
#include "art/placement.h"

namespace art {

namespace {

// The close picture's own coordinates: the fuselage's middle is at x = 168, the engines'
// squares (top-left corners) at y = 32.
constexpr double kAxis = 168;
constexpr double kEngineSquares[8] = {64, 72, 107, 115, 212, 220, 253, 261};
constexpr double kEngineTop = 32;

const Paint kUnderside = Mix(kDarkGrey, kLightGrey, 5);

enum class Side { kLeft, kRight };

double Mirror(Side side, double x) { return side == Side::kLeft ? x : 2 * kAxis - x; }

// One wing with its two engine pods, its drop tank and its outrigger, on one side.
void Wing(PlacedCanvas& d, Side side) {
  auto m = [side](double x) { return Mirror(side, x); };
  // The wing, thick at the root, thin and drooping at the tip.
  d.Poly({{m(160), 12}, {m(5), 24}, {m(4), 26}, {m(160), 19}}, Solid(kLightGrey));
  d.Poly({{m(160), 12}, {m(5), 24}, {m(5), 25}, {m(160), 14}}, Solid(kWhite));
  d.Poly({{m(160), 17}, {m(5), 25.5}, {m(4), 26.5}, {m(160), 20}}, kUnderside);
  d.Bar(m(160), 20, m(4), 26.5, 1, Solid(kBlack));
  // The drop tank near the tip and the outrigger wheel.
  d.Bar(m(40), 25, m(40), 28, 1, Solid(kDarkGrey));
  d.Oval(m(40), 30.5, 3.2, 3.0, Solid(kLightGrey));
  d.Oval(m(40.5), 31.3, 2.2, 2.0, kUnderside);
  d.Bar(m(18), 25, m(18), 31, 1, Solid(kBlack));
  d.Oval(m(18), 32.5, 1.2, 1.8, Solid(kBlack));
  // Two pods of two engines each.
  const int first = side == Side::kLeft ? 0 : 4;
  for (int pod = 0; pod < 2; ++pod) {
    const double left = kEngineSquares[first + 2 * pod];
    const double right = kEngineSquares[first + 2 * pod + 1] + 9;
    const double middle = (left + right) / 2;
    // The pylon from the wing down to the pod.
    d.Poly({{middle - 3, 18}, {middle + 3, 18}, {middle + 2, 31}, {middle - 2, 31}}, kUnderside);
    d.Bar(middle + 2.5, 19, middle + 2, 31, 1, Solid(kDarkGrey));
    // The pod's body covers both squares with a pixel to spare.
    d.Rect(left - 1, kEngineTop - 1, right + 1, kEngineTop + 10, Solid(kBlack));
    d.Rect(left, kEngineTop - 1, right, kEngineTop + 4, Solid(kLightGrey));
    d.Rect(left, kEngineTop + 5, right, kEngineTop + 9, kUnderside);
    for (int e = 0; e < 2; ++e) {
      const double x = kEngineSquares[first + 2 * pod + e];
      // The intake: a black ring, the dark fan and the light spinner in its middle.
      d.Oval(x + 5, kEngineTop + 5, 5.0, 5.0, Solid(kBlack));
      d.Oval(x + 5, kEngineTop + 5, 3.6, 3.6, Mix(kDarkGrey, kBlack, 6));
      d.Oval(x + 5, kEngineTop + 5, 1.3, 1.3, Solid(kLightGrey));
      d.Rect(x + 3, kEngineTop + 1, x + 3, kEngineTop + 1, Solid(kWhite));
    }
  }
}

// The tall, slab-sided fuselage, the fin and the tailplane behind it, the cockpit's windows,
// the radome and the gun turret under the chin, its twin barrels looking at the player.
void Fuselage(PlacedCanvas& d) {
  d.Bar(138, 9, 198, 9, 2, Solid(kDarkGrey));
  d.Poly({{166, 13}, {167.5, 0}, {169.5, 0}, {171, 13}}, Solid(kLightGrey));
  d.Bar(169.5, 1, 170.5, 12, 1, Solid(kDarkGrey));
  const std::initializer_list<Pt> outline = {{163, 11}, {174, 11}, {178, 18}, {179.5, 32}, {177, 44},
                                             {172, 51}, {165, 51}, {160, 44}, {157.5, 32}, {159, 18}};
  d.Poly(outline, Solid(kBlack));
  d.Poly({{163.5, 12}, {173.5, 12}, {177, 18.5}, {178.5, 32}, {176, 43.5}, {171.5, 50}, {165.5, 50},
          {161, 43.5}, {158.5, 32}, {160, 18.5}},
         VBlend(kWhite, kDarkGrey, 200, 242));
  d.Poly({{174, 14}, {177, 18.5}, {178.5, 32}, {176, 43.5}, {173, 46}, {175, 30}}, Mix(kDarkGrey, kLightGrey, 5));
  // The cockpit's windows across the top of the nose.
  d.Poly({{161, 19}, {176, 19}, {175.5, 24}, {161.5, 24}}, Solid(kBlack));
  for (double x : {162.5, 166.5, 170.5}) d.Rect(x, 20, x + 2.5, 22, Mix(kBlue, kLightCyan, 7));
  d.Rect(174, 20, 174.5, 22, Mix(kBlue, kLightCyan, 7));
  d.Rect(163, 20, 163, 20, Solid(kWhite));
  // The radome, the two sensor blisters, and the gun.
  d.Oval(kAxis + 0.5, 33, 6.5, 7, Mix(kLightGrey, kDarkGrey, 6));
  d.Oval(kAxis - 3.5, 43.5, 2, 1.6, Solid(kBlack));
  d.Oval(kAxis + 2, 44, 2, 1.6, Solid(kBlack));
  d.Oval(176, 45.5, 4.5, 4.2, Solid(kBlack));
  d.Oval(176, 45.5, 3.5, 3.2, Solid(kDarkGrey));
  d.Oval(174.6, 45.5, 1.1, 1.1, Solid(kBlack));
  d.Oval(177.6, 45.5, 1.1, 1.1, Solid(kBlack));
  d.Rect(175, 43, 175, 43, Solid(kLightGrey));
}

void Bomber(Canvas& c, const Placement& where) {
  PlacedCanvas d(c, where);
  Wing(d, Side::kLeft);
  Wing(d, Side::kRight);
  Fuselage(d);
}

// Fire and black smoke streaming from a broken end or a burning engine.
void Burning(Canvas& c, double x, double y, double size, Rng& rng) {
  for (int i = 0; i < static_cast<int>(size * 5); ++i) {
    const double px = x + rng.Range(-size, size), py = y + rng.Range(-size * 2.2, size * 0.6);
    c.Ellipse(px, py, rng.Range(1, size * 0.6), rng.Range(1, size * 0.5),
              Mix(kDarkGrey, kBlack, rng.Below(12)));
  }
  c.Ellipse(x, y, size * 0.8, size * 0.6, Solid(kLightRed));
  c.Ellipse(x, y + 0.5, size * 0.5, size * 0.4, Solid(kYellow));
  c.Ellipse(x, y + 0.5, size * 0.2, size * 0.2, Solid(kWhite));
}

}  // namespace

void DrawBomberNear(Canvas& c) { Bomber(c, Placement{}); }

// Still far: the same aircraft at about two thirds of its size, level with the far dot the
// game draws first.
void DrawBomberFar(Canvas& c) { Bomber(c, Placement{0.62, 0.0, {kAxis, 27}, {kAxis, 27}}); }

// Broken in the middle: each wing with what is left of the fuselage tips away from the
// break, engines burning and pieces falling. The game wipes the middle 50 columns while it
// falls, so the break is drawn beside them.
void DrawBomberBreaking(Canvas& c) {
  const Placement left{1.0, 0.1, {150, 18}, {146, 22}};
  const Placement right{1.0, -0.08, {190, 18}, {204, 20}};
  PlacedCanvas l(c, left), r(c, right);
  Wing(l, Side::kLeft);
  Wing(r, Side::kRight);
  // The torn stubs of the fuselage on either side of the gap.
  l.Poly({{149, 12}, {160, 10}, {158, 18}, {162, 26}, {155, 33}, {160, 42}, {150, 44}}, Solid(kDarkGrey));
  l.Poly({{151, 14}, {157, 13}, {155, 24}, {151, 30}}, Solid(kLightGrey));
  r.Poly({{190, 11}, {180, 12}, {183, 20}, {178, 28}, {184, 36}, {179, 44}, {190, 44}}, Solid(kDarkGrey));
  r.Poly({{188, 14}, {183, 14}, {185, 25}, {188, 31}}, Solid(kLightGrey));
  Rng rng(523);
  const Pt leftEnd = left(150, 28), rightEnd = right(190, 28);
  Burning(c, leftEnd.x - 2, leftEnd.y, 7, rng);
  Burning(c, rightEnd.x + 2, rightEnd.y, 7, rng);
  // Burning engines: one on each side, and one torn off.
  const Pt outerLeft = left(72, 37), innerRight = right(220, 37);
  Burning(c, outerLeft.x, outerLeft.y, 5, rng);
  Burning(c, innerRight.x, innerRight.y, 5, rng);
  const Pt gone = right(261, 37);
  c.Ellipse(gone.x, gone.y, 6, 6, Solid(kSkyColour));
  Burning(c, gone.x, gone.y - 3, 3, rng);
  // Pieces falling away.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Below(2) ? rng.Range(110, 150) : rng.Range(200, 250);
    const double y = rng.Range(38, 58);
    c.Rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + rng.Below(3),
           static_cast<int>(y) + rng.Below(2), Solid(rng.Below(3) ? kDarkGrey : kBlack));
  }
}

}  // namespace art
