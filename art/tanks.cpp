// The tanks, seen from the front and above as they roll down the battlefield towards the
// player, their guns pointing at him, on the ground pattern they are put over.
#include "art/drawings.h"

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
