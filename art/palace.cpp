// The dictator's palace in Baghdad, standing on the sand: wings of pale stone under
// battlements, a tower with a balcony, a blue dome over the gate, stepped terraces to the
// right and palms at both ends. In the close picture a sniper looks out of each of the eight
// ten-pixel squares that the game shoots at; the other windows are shuttered.
#include <cmath>

#include "art/drawings.h"
#include "art/placement.h"

namespace art {

namespace {

// The close picture's own coordinates (put at (120, 208)): the ground begins at row 52.
struct Square {
  double x, y;
};
constexpr Square kSnipers[8] = {{56, 20}, {87, 31}, {121, 13}, {157, 25},
                                {159, 48}, {213, 30}, {281, 37}, {308, 44}};

const Paint kStone = Mix(kYellow, kWhite, 5);
const Paint kStoneShade = Mix(kYellow, kBrown, 7);
const Paint kStoneDark = Mix(kBrown, kYellow, 5);

// A block of wall from x1 to x2, its roof at `top`, standing on `base`, with battlements.
void Block(PlacedCanvas& d, double x1, double x2, double top, double base) {
  d.Rect(x1, top, x2, base, kStone);
  d.Rect(x2 - 2, top, x2, base, kStoneShade);
  d.Rect(x1, top, x2, top + 1, Solid(kWhite));
  d.Rect(x1, top + 2, x2, top + 2, kStoneDark);
  for (double x = x1; x + 2 <= x2; x += 5) d.Rect(x, top - 3, x + 2, top - 1, kStone);
  d.Rect(x1, base - 1, x2, base, kStoneDark);
}

// An arched opening of `w` × `h` pixels from (x, y), dark inside.
void Arch(PlacedCanvas& d, double x, double y, double w, double h, const Paint& inside) {
  d.Rect(x - 1, y + w / 2 - 1, x + w, y + h, Solid(kBrown));
  d.Oval(x + w / 2, y + w / 2, w / 2 + 1, w / 2 + 1, Solid(kBrown));
  d.Rect(x, y + w / 2, x + w - 1, y + h - 1, inside);
  d.Oval(x + w / 2, y + w / 2, w / 2, w / 2, inside);
}

// A window that stays shut: brown shutters under a small arch.
void Shutter(PlacedCanvas& d, double x, double y) {
  Arch(d, x, y + 1, 6, 9, Solid(kBrown));
  d.Rect(x + 3, y + 4, x + 3, y + 9, Mix(kBrown, kBlack, 8));
}

// The open window of a sniper: the 10×10 square and a pixel around it are the dark opening,
// with the sniper's head in a red and white headcloth and his rifle aimed at the player.
void SniperWindow(PlacedCanvas& d, const Square& s) {
  d.Rect(s.x - 2, s.y - 1, s.x + 11, s.y + 11, Solid(kBrown));
  d.Oval(s.x + 5, s.y, 7, 4, Solid(kBrown));
  d.Oval(s.x + 5, s.y, 6, 3, Mix(kBlack, kBlue, 4));
  d.Rect(s.x - 1, s.y, s.x + 10, s.y + 10, Mix(kBlack, kBlue, 4));
  // Headcloth, face, shoulders and the rifle resting on the sill.
  d.Rect(s.x + 2, s.y + 1, s.x + 7, s.y + 3, Mix(kRed, kWhite, 6));
  d.Rect(s.x + 1, s.y + 3, s.x + 2, s.y + 7, Mix(kRed, kWhite, 8));
  d.Rect(s.x + 3, s.y + 4, s.x + 6, s.y + 6, Solid(kBrown));
  d.Rect(s.x + 4, s.y + 5, s.x + 4, s.y + 5, Solid(kBlack));
  d.Rect(s.x + 6, s.y + 5, s.x + 6, s.y + 5, Solid(kBlack));
  d.Rect(s.x + 1, s.y + 8, s.x + 8, s.y + 10, Solid(kGreen));
  d.Rect(s.x + 3, s.y + 7, s.x + 9, s.y + 7, Solid(kDarkGrey));
  d.Rect(s.x + 8, s.y + 6, s.x + 9, s.y + 8, Solid(kBlack));
  d.Rect(s.x - 1, s.y + 10, s.x + 10, s.y + 10, Solid(kLightGrey));
}

void Palm(PlacedCanvas& d, double x, double base, double height, bool leftwards) {
  const double lean = leftwards ? -3 : 3;
  d.Bar(x, base, x + lean, base - height, 2, Mix(kBrown, kBlack, 5));
  const double tx = x + lean, ty = base - height;
  for (const Pt f : {Pt{-9, 3}, Pt{-6, -3}, Pt{0, -5}, Pt{6, -3}, Pt{9, 3}, Pt{-4, 5}, Pt{4, 5}}) {
    d.Bar(tx, ty, tx + f.x, ty + f.y, 1.6, Mix(kGreen, kLightGreen, 4));
    d.Bar(tx + f.x * 0.5, ty + f.y * 0.5 - 0.5, tx + f.x, ty + f.y + 0.5, 1, Solid(kGreen));
  }
}

void Flag(PlacedCanvas& d, double x, double top) {
  d.Bar(x, top, x, top + 9, 1, Solid(kBlack));
  d.Rect(x + 1, top, x + 7, top + 1, Solid(kRed));
  d.Rect(x + 1, top + 2, x + 7, top + 3, Solid(kWhite));
  d.Rect(x + 1, top + 4, x + 7, top + 5, Solid(kBlack));
  d.Rect(x + 3, top + 2, x + 3, top + 2, Solid(kGreen));
  d.Rect(x + 5, top + 2, x + 5, top + 2, Solid(kGreen));
}

}  // namespace

void DrawPalace(Canvas& c, const Placement& where, bool snipers) {
  PlacedCanvas d(c, where);
  Palm(d, 14, 58, 34, true);
  Palm(d, 341, 58, 30, false);
  // Left wing, two floors.
  Block(d, 26, 112, 16, 58);
  d.Rect(26, 29, 112, 29, kStoneDark);
  // Right of the dome: the middle block, then two terraces stepping down.
  Block(d, 186, 246, 24, 58);
  Block(d, 246, 298, 31, 58);
  Block(d, 298, 334, 38, 58);
  // The tower with its balcony window and spire.
  d.Rect(114, 6, 136, 58, kStone);
  d.Rect(133, 6, 136, 58, kStoneShade);
  d.Rect(112, 24, 138, 25, Solid(kWhite));
  d.Rect(112, 26, 138, 26, kStoneDark);
  d.Oval(125.5, 6, 10, 6, Mix(kBlue, kLightBlue, 6));
  d.Rect(113, 5, 137, 6, Solid(kWhite));
  d.Bar(125.5, 0, 125.5, 1, 1, Solid(kYellow));
  // The gate block under the great dome.
  d.Rect(140, 21, 186, 58, kStone);
  d.Rect(140, 21, 186, 22, Solid(kWhite));
  d.Rect(183, 21, 186, 58, kStoneShade);
  d.Oval(163.5, 21, 18, 17, Mix(kBlue, kLightBlue, 7));
  d.Oval(158, 14, 8, 8, Mix(kLightBlue, kWhite, 4));
  d.Rect(145, 20, 182, 21, Solid(kWhite));
  d.Bar(163.5, 4, 163.5, -1, 1, Solid(kYellow));
  d.Oval(163.5, 3.5, 1.5, 1.5, Solid(kYellow));
  d.Rect(150, 38, 177, 39, kStoneDark);
  // Steps up to the gate.
  d.Rect(150, 58, 177, 59, Solid(kWhite));
  d.Rect(146, 60, 181, 60, kStoneShade);
  Flag(d, 242, 10);
  // Shut windows, floor by floor, clear of the snipers' open ones.
  for (double x : {34.0, 44.0, 76.0, 90.0, 102.0}) Shutter(d, x, 18);
  for (double x : {34.0, 48.0, 62.0, 74.0, 103.0}) Shutter(d, x, 31);
  for (double x : {34.0, 48.0, 62.0, 76.0, 90.0, 103.0}) Shutter(d, x, 44);
  for (double y : {32.0, 45.0}) Shutter(d, 122, y);
  for (double x : {145.0, 175.0}) {
    Shutter(d, x, 27);
    Shutter(d, x, 44);
  }
  for (double x : {193.0, 232.0}) Shutter(d, x, 29);
  for (double x : {193.0, 206.0, 219.0, 232.0}) Shutter(d, x, 44);
  for (double x : {254.0, 267.0}) {
    Shutter(d, x, 36);
    Shutter(d, x, 48);
  }
  Shutter(d, 324, 44);
  for (const Square& s : kSnipers) {
    if (snipers) {
      SniperWindow(d, s);
    } else {
      Arch(d, s.x, s.y - 2, 10, 13, Mix(kBlack, kBlue, 4));
    }
  }
  // The gate's arch around the lowest sniper.
  d.Rect(154, 44, 154, 58, Solid(kWhite));
  d.Rect(173, 44, 173, 58, Solid(kWhite));
}

void DrawPalaceNear(Canvas& c) { DrawPalace(c, Placement{}, true); }

// Still far: the same palace at about half its size, standing on the same ground line.
void DrawPalaceFar(Canvas& c) { DrawPalace(c, Placement{0.5, 0.0, {175, 58}, {175, 56}}, false); }

}  // namespace art
