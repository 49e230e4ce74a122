/*
 * Ties each picture file to its drawing function, its place on the screen and the backdrop behind
 * it. PaintBackdrop must run before a row's `draw`, on a Canvas whose origin is the row's x and y:
 * the drawings leave pixels unpainted for the backdrop to show through, and the ground blasts read
 * the screen to find what to scorch. Picture sizes are not recorded here.
 */
#include "art/catalogue.h"

#include "art/drawings.h"
#include "platform/graphics.h"

namespace art {

namespace {

// A tank's place on its way down the battlefield (X = 60 + 4r, Y = 260 + 6k): the pattern
// repeats every 4 pixels across and every 2 down, so every place the game puts a tank, its
// explosions or a leader has this phase.
constexpr int kTankX = 100, kTankY = 290;

// Positions matter beyond placement, because dithering follows the screen in steps of 4 pixels:
// shifting a row by anything else changes its dots. The big blast sits 16 up and left of the tank,
// a multiple of the ground pattern's period, and its main fireball at local (30, 32) lands on
// screen (114, 306), close to the small blast's at (115, 307). The palace's ground line, local row
// 52, falls at 208 + 52 = 260, where the battlefield's ground begins. Strips at y = 370 lie wholly
// over ground.
constexpr ArtFile kFiles[] = {
    {"svyb.oso", kTankX - 16, kTankY - 16, Backdrop::kGround, DrawBigBlast,
     "velky vybuch na zemi (titulek, tanky, zasah hrace)"},
    {"svybv.oso", 200, 60, Backdrop::kSky, DrawBigFlash, "velky zablesk na obloze"},
    {"mvyb.omo", kTankX, kTankY, Backdrop::kGround, DrawSmallBlast, "maly vybuch na zemi"},
    {"mvybv.omo", 200, 60, Backdrop::kSky, DrawSmallFlash,
     "maly zablesk na obloze, plamen katapultu"},
    {"ustank.omo", kTankX, kTankY, Backdrop::kGround, DrawUsTank, "americky tank"},
    {"apache.omo", 200, 60, Backdrop::kSky, DrawApacheFar, "Apache v dalce"},
    {"apache.oso", 200, 60, Backdrop::kSky, DrawApacheNear, "Apache zblizka"},
    {"apacstr.oso", 200, 60, Backdrop::kSky, DrawApacheFiring, "Apache strili"},
    {"B521.ods", 120, 190, Backdrop::kSky, DrawBomberFar, "B-52 se blizi"},
    {"B522.ods", 120, 190, Backdrop::kSky, DrawBomberNear, "B-52 zblizka, osm motoru"},
    {"b523.ods", 120, 190, Backdrop::kSky, DrawBomberBreaking, "B-52 se rozpada"},
    {"irtank.omo", kTankX, kTankY, Backdrop::kGround, DrawIraqiTank, "iracky tank"},
    {"mi24.omo", 200, 60, Backdrop::kSky, DrawMi24Far, "Mi-24 v dalce"},
    {"mi24.oso", 200, 60, Backdrop::kSky, DrawMi24Near, "Mi-24 zblizka"},
    {"Mi24st.oso", 200, 60, Backdrop::kSky, DrawMi24Firing, "Mi-24 strili"},
    {"bagdad1.ods", 120, 208, Backdrop::kBattlefield, DrawPalaceFar, "palac v dalce"},
    {"bagdad2.ods", 120, 208, Backdrop::kBattlefield, DrawPalaceNear,
     "palac zblizka, osm odstrelovacu v oknech"},
    {"ck.omo", 200, 60, Backdrop::kSky, DrawSniperHit, "zasah odstrelovace"},
    {"sedacka.omo", 200, 60, Backdrop::kSky, DrawEjectionSeat, "katapultovaci sedadlo"},
    {"tarnok.oso", 6, 345, Backdrop::kDuelField, DrawUsLeader, "Gorwan Tarnok"},
    {"bralov.oso", 578, 345, Backdrop::kDuelField, DrawIraqiLeader, "Velkor Bralov"},
    {"mrtvola.oso", 6, 345, Backdrop::kDuelField, DrawCorpse, "padly vudce"},
    {"granat.omo", 200, 60, Backdrop::kSky, DrawGrenade, "granat"},
    {"irintro.ouu", 0, 181, Backdrop::kBattlefield, DrawIraqBriefing,
     "mise za Irak: dustojnik a palac"},
    {"Irak1.oud", 0, 370, Backdrop::kBattlefield, DrawSoldierPost,
     "mise za Irak: postaveni za pytli s piskem"},
    {"Irak2.oud", 0, 370, Backdrop::kBattlefield, DrawSoldierPostDestroyed,
     "mise za Irak: znicene postaveni"},
    {"ir10tank.ouu", 0, 181, Backdrop::kBattlefield, DrawTanksInTheCity,
     "mise za Irak: tanky ve meste"},
    {"usaintro.ouu", 0, 181, Backdrop::kBattlefield, DrawHelicopterBase,
     "mise za USA: zakladna vrtulniku za svitani"},
    {"apaczs.ouu", 0, 181, Backdrop::kBattlefield, DrawApacheSide, "mise za USA: Apache z boku"},
    {"USA1.oud", 0, 370, Backdrop::kBattlefield, DrawCockpit, "mise za USA: kokpit"},
    {"Bagdad3.oud", 0, 370, Backdrop::kBattlefield, DrawCheeringCity,
     "mise za USA: jasajici mesto"},
    {"usa2.oud", 0, 370, Backdrop::kBattlefield, DrawDamagedCockpit,
     "mise za USA: poskozeny kokpit s pakou katapultu"},
    {"vrak.ouu", 0, 181, Backdrop::kBattlefield, DrawWreck, "mise za USA: vrak v pousti"},
    {"dmintro.ouu", 0, 181, Backdrop::kBlack, DrawDuelIntro, "souboj vudcu: dva vudci a kopec"},
    {"USA1en.oud", 0, 370, Backdrop::kBattlefield, DrawCockpitEnglish,
     "mise za USA: kokpit s anglickym popisem (kelvoen)"},
    {"usa2en.oud", 0, 370, Backdrop::kBattlefield, DrawDamagedCockpitEnglish,
     "mise za USA: poskozeny kokpit s anglickym popisem (kelvoen)"},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// keeps the table's order.
std::span<const ArtFile> Catalogue() { return kFiles; }

// Each case covers the full screen, so nothing of the previous picture shows through. The kernel's
// fill style stays as the last bar set it.
void PaintBackdrop(Backdrop backdrop) {
  switch (backdrop) {
    case Backdrop::kSky:
      FillSky(0, 0, gfx::kMaxX, gfx::kMaxY);
      break;
    case Backdrop::kGround:
      FillGround(0, 0, gfx::kMaxX, gfx::kMaxY);
      break;
    case Backdrop::kBattlefield:
      // Bars include both corners, so sky ends at row 259 and ground starts at 260 without gap or
      // overlap. Move both numbers together, and the palace's y with them.
      FillSky(0, 0, gfx::kMaxX, 259);
      FillGround(0, 260, gfx::kMaxX, gfx::kMaxY);
      break;
    case Backdrop::kDuelField:
      // A leader's 60-row picture at y = 345 reaches row 404, so its last five rows stand on the
      // ground and carry its pattern.
      FillSky(0, 0, gfx::kMaxX, 399);
      FillGround(0, 400, gfx::kMaxX, gfx::kMaxY);
      break;
    case Backdrop::kBlack:
      gfx::SetFillStyle(gfx::kSolidFill, kBlack);
      gfx::Bar(0, 0, gfx::kMaxX, gfx::kMaxY);
      break;
  }
}

}  // namespace art
