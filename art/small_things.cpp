// Small sprites on the sky: the mark of a hit sniper, the ejection seat, the grenade.
#include <cmath>

#include "art/drawings.h"

namespace art {

// The hit: a white-hot impact with blood spattering out of it.
void DrawSniperHit(Canvas& c) {
  Rng rng(77);
  for (int i = 0; i < 14; ++i) {
    const double a = rng.Range(0, 2 * M_PI), d = rng.Range(6, 13);
    c.Thick(15, 15, 15 + std::cos(a) * d, 15 + std::sin(a) * d, rng.Range(1, 2.4), Solid(kRed));
    c.Ellipse(15 + std::cos(a) * d, 15 + std::sin(a) * d, 1.6, 1.6, Solid(kRed));
  }
  c.Ellipse(15, 15, 7, 7, Solid(kRed));
  c.Ellipse(15, 15, 5, 5, Solid(kLightRed));
  c.Thick(8, 8, 22, 22, 2, Solid(kYellow));
  c.Thick(22, 8, 8, 22, 2, Solid(kYellow));
  c.Ellipse(15, 15, 3, 3, Solid(kYellow));
  c.Ellipse(15, 15, 1.6, 1.6, Solid(kWhite));
}

// The ejection seat with its pilot, seen from the front as it rises: white helmet with a dark
// visor, green flight suit, the seat's black frame with its yellow-and-black handle, and the
// rocket pack under the seat pan.
void DrawEjectionSeat(Canvas& c) {
  c.Map(0, 0, {
      "..............................",  // 0
      "...........ykykykyk...........",  // 1
      "..........kddddddddk..........",  // 2
      "..........kdkwwwwkdk..........",  // 3
      "..........kdwwwwwwdk..........",  // 4
      "..........kdwkkkkwdk..........",  // 5
      "..........kdwkbbkwdk..........",  // 6
      "..........kdkwwwwkdk..........",  // 7
      ".........kkddkllkddkk.........",  // 8
      ".......kkgggkyllykgggkk.......",  // 9
      "......kgggggkyggykgggggk......",  // 10
      "......kggkggkyggykggkggk......",  // 11
      "......kggkggggggggggkggk......",  // 12
      "......kggkggggddggggkggk......",  // 13
      "......kdkkgggggggggggkkdk.....",  // 14
      "......kllkgggkkkkgggkllk......",  // 15
      "......kddkggggggggggkddk......",  // 16
      ".....kkkkkkggggggggkkkkkk.....",  // 17
      ".....kddddddggkkggddddddk.....",  // 18
      ".....kdggggggk..kggggggdk.....",  // 19
      ".....kdgggggk....kgggggdk.....",  // 20
      "......kkgggk......kgggkk......",  // 21
      ".......kkkkk......kkkkk.......",  // 22
      "..........kdddddddddk.........",  // 23
      "..........kdlddddldk..........",  // 24
      "..........kdddddddddk.........",  // 25
      "...........kkdddddkk..........",  // 26
      "............kkkkkkk...........",  // 27
      ".............yRyRy............",  // 28
      "..............RyR.............",  // 29
  });
}

// A pineapple grenade, olive with its grooved segments, the lever and the pin's ring.
void DrawGrenade(Canvas& c) {
  c.Map(0, 0, {
      "..............................",  // 0
      "..............................",  // 1
      "..............................",  // 2
      "..............................",  // 3
      "..............................",  // 4
      "..............................",  // 5
      "..............................",  // 6
      "..........ll..................",  // 7
      ".........l..l.................",  // 8
      ".........l..lkkk..............",  // 9
      "..........llldllk.............",  // 10
      "............kllldk............",  // 11
      "............kdddkdk...........",  // 12
      "...........kgGgGgkdk..........",  // 13
      "..........kGgkgkgGkd..........",  // 14
      "..........kgkgkgkgkd..........",  // 15
      ".........kGgGgGgGggkd.........",  // 16
      ".........kgkgkgkgkgkd.........",  // 17
      ".........kGgGgGgGgdk..........",  // 18
      ".........kgkgkgkgkdk..........",  // 19
      "..........kgGgGgGdk...........",  // 20
      "..........kgkgkgkdk...........",  // 21
      "...........kgdgddk............",  // 22
      "............kkkkk.............",  // 23
      "..............................",  // 24
      "..............................",  // 25
      "..............................",  // 26
      "..............................",  // 27
      "..............................",  // 28
      "..............................",  // 29
  });
}

}  // namespace art
