// The picture of the duel's set-up screen: the two leaders facing each other over the hill.
#include <cmath>

#include "art/drawings.h"
#include "art/scenery.h"

namespace art {

void DrawDuelIntro(Canvas& c) {
  // A framed picture on the black screen: sky, the sun, the sandy hill, the two leaders on
  // either side with the wind's flag between them.
  c.Rect(8, 4, 631, 184, Solid(kLightGrey));
  c.Rect(10, 6, 629, 182, Solid(kBlack));
  SkyBands(c, 7, 181, {kCyan, kCyan, kLightCyan}, 11, 628);
  c.Ellipse(560, 40, 18, 18, Solid(kYellow));
  std::vector<Pt> hill = {{11, 181}, {11, 160}, {150, 150}, {230, 90}, {320, 70},
                          {410, 92}, {490, 150}, {628, 160}, {628, 181}};
  c.Poly(hill, [](int x, int y) { return DitherBit(x, y, 8) ? kYellow : kBrown; });
  Sand(c, 11, 160, 628, 181, 101);
  c.Thick(320, 70, 320, 30, 1.5, Solid(kBlack));
  c.Poly({{321, 30}, {345, 34}, {321, 40}}, Solid(kRed));
  c.Text(300, 10, "VS", kRed, 0, 3);
  Canvas left(c.X(40), c.Y(46)), right(c.X(468), c.Y(46));
  DrawLeader(left, true, 2.2);
  DrawLeader(right, false, 2.2);
}

}  // namespace art
