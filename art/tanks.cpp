// The tanks, seen from the front and above as they roll down the battlefield towards the
// player, their guns pointing at him, on the ground pattern they are put over.
#include <cmath>

#include "art/drawings.h"
#include "art/models.h"

namespace art {

// An M1-style tank in desert colours: the wide, flat, angular turret with the commander's
// cupola, the long gun over the brown hull, tracks at both sides.
void DrawUsTank(Canvas& c) {
  c.Map(0, 0, {
      "..............................",  // 0
      "..............................",  // 1
      "..kkkkkkkkkkkkkkkkkkkkkkkkkk..",  // 2
      ".kdkynynynynynyynynynynynykdk.",  // 3
      ".kkdnnnkkkkkkkkkkkkkkkknnndkk.",  // 4
      ".kdknnkynynynynnynynynyknnkdk.",  // 5
      ".kkdnkynynynynyykkkynynykndkk.",  // 6
      ".kdknkyynynynynnkwdkynyyknkdk.",  // 7
      ".kkdnkynyddnynyynkdknynykndkk.",  // 8
      ".kdknkyynynynynnynynddyyknkdk.",  // 9
      ".kkdnkynynydynyynynynynykndkk.",  // 10
      ".kdknkdndndndnddndddndndknkdk.",  // 11
      ".kkdnnkkkkkkkdllldkkkkkknndkk.",  // 12
      ".kdknnnkddddkdlwldddddknnnkdk.",  // 13
      ".kkdnnnnkkkkkkllkkkkkknnnndkk.",  // 14
      ".kdkynnnnnnnnkldknnnnnnnnykdk.",  // 15
      ".kkdnnnnddnnnkldknnnnnnnnndkk.",  // 16
      ".kdknnnnnnnnnkldknnnnddnnnkdk.",  // 17
      ".kkdnnnnnnnnnkldknnnnnnnnndkk.",  // 18
      ".kdkkkkkkkkkkkldkkkkkkkkkkkdk.",  // 19
      ".kkdkwnnnnnnkkldkknnnnnnwkdkk.",  // 20
      ".kdknnnndnnnnkldknnnddnnnnkdk.",  // 21
      ".kkdknnnnnnnnkldknnnnnnnnkdkk.",  // 22
      ".kdkkdddddddkkldkkdddddddkkdk.",  // 23
      "..kdkkkkkkkkkkldkkkkkkkkkkdk..",  // 24
      "...kkk......kkldkk......kkk...",  // 25
      ".............kldk.............",  // 26
      "............kkkkkk............",  // 27
      ".............kkkk.............",  // 28
      "..............................",  // 29
  });
}

// A T-72-style tank in green: the low round dome turret with its searchlight beside the gun,
// the fuel drums at the back, the long gun with its bulging fume extractor.
void DrawIraqiTank(Canvas& c) {
  c.Map(0, 0, {
      "..............................",  // 0
      "......kkkkk........kkkkk......",  // 1
      ".....kdlldk........kdlldk.....",  // 2
      "..kkkkkkkkkkkkkkkkkkkkkkkkkk..",  // 3
      ".kdkgdgdgdgdgdggdgdgdgdgdgkdk.",  // 4
      ".kkddgdgdkkkkkkkkkkkkdgdgddkk.",  // 5
      ".kdkgdgdkkGGGggggGGGkkdgdgkdk.",  // 6
      ".kkddgdkGGGggggggggGGGkdgddkk.",  // 7
      ".kdkgdkGGggggggggkkggGGkdgkdk.",  // 8
      ".kkddkGggggggggggkddkggGkddkk.",  // 9
      ".kdkgkGgggggggggggkkgggGkgkdk.",  // 10
      ".kkddkgkwwkgggggggggggggkddkk.",  // 11
      ".kdkgdkklldkggddggggggkkdgkdk.",  // 12
      ".kkdgdgkkkkkkkllkkkkkkkgdgdkk.",  // 13
      ".kdkdgdgdgdgdkllkdgdgdgdgdkdk.",  // 14
      ".kkdgdgdgdgdgkldkgdgdgdgdgdkk.",  // 15
      ".kdkdgdgdgdgdkldkdgdgdgdgdkdk.",  // 16
      ".kkdgdgdgdgdgkldkgdgdgdgdgdkk.",  // 17
      ".kdkdgdgdgdgdklldkgdgdgdgdkdk.",  // 18
      ".kkdkkkkkkkkkdlldkkkkkkkkkdkk.",  // 19
      ".kdkkgdgdgdgdkldkdgdgdgdgkkdk.",  // 20
      "..kkdkgdgdgdkkldkkdgdgdgkdkk..",  // 21
      "...kkdkkdgdgkkldkkgdgdkkdkk...",  // 22
      "....kkdkkkkkkkldkkkkkkkdkk....",  // 23
      ".....kkk.....kldk.....kkk.....",  // 24
      ".............kldk.............",  // 25
      "............kkldkk............",  // 26
      "............kkkkkk............",  // 27
      ".............kkkk.............",  // 28
      "..............................",  // 29
  });
}

}  // namespace art

namespace art {

// The M1-style tank as a solid model for the bigger pictures: hull with its sloped front,
// skirts over the tracks and road wheels, the flat turret, the long gun pointing forwards.
Model AbramsModel() {
  const Material sand{kBlack, kBrown, kLightGrey};
  const Material sandDark{kBlack, kBlack, kBrown};
  const Material rubber{kBlack, kBlack, kDarkGrey};
  const Material metal{kBlack, kDarkGrey, kLightGrey};
  Model m;
  m.Box({0, 8, 0}, {36, 4.5, 17}, sand);
  m.Box({37, 7, 0}, {5, 3.2, 16.5}, sand, {0, -0.6, 0});
  for (double side : {-1.0, 1.0}) {
    m.Box({0, 4.5, side * 15}, {39, 4.5, 3.6}, rubber);
    for (double x = -32; x <= 32; x += 10.5) m.Cylinder({x, 4, side * 18.7}, 0.5, 3.6, metal, {M_PI / 2, 0, 0});
    m.Box({-2, 8.2, side * 19}, {36, 2.6, 0.5}, sand);
  }
  m.Box({-3, 15.8, 0}, {19, 3.4, 13.5}, sand);
  m.Box({15, 15.4, 0}, {5, 3, 11}, sand, {0, 0, 0});
  m.Box({20, 15.2, 0}, {2.5, 2.4, 4}, sandDark);
  m.Rod({20, 15.4, 0}, {64, 15.8, 0}, 1.3, metal);
  m.Cylinder({60, 15.8, 0}, 2, 1.8, metal);
  m.Cylinder({-6, 20, 6}, 1.2, 3, sandDark, {0, M_PI / 2, 0});
  m.Rod({-4, 21.5, 6}, {6, 22, 6}, 0.5, rubber);
  m.Box({-20, 17, 0}, {3, 2.5, 12}, sandDark);
  return m;
}

}  // namespace art
