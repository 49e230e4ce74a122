/*
 * Composes whole game screens from the built pictures and lists them in a table that pairs each
 * paint function with a file name and, for some, a strip. Every paint function first clears the
 * screen or fills it with sky and ground, so scenes can be painted in any order. It then works
 * from back to front, because each put overwrites what lies under it. Colours, fill and text style
 * are shared settings of the graphics library and carry over between calls.
 */
#include <array>

#include "art/previews.h"
#include "platform/graphics.h"

namespace art {

namespace {

void Clear() { gfx::ClearDevice(); }

void SkyBox(int x1, int y1, int x2, int y2) { FillSky(x1, y1, x2, y2); }

// Rows 260 to 400 are filled twice; the ground comes second and so sets the horizon at 260.
void Battlefield() {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
}

void ScoreBox(int x, int y, int text, int box, std::string_view score) {
  // The style must be set before the text is measured. The bar includes its far corner, so it is
  // one pixel wider and taller than the text: "17" at (310, 2) fills 310..326 by 2..10.
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
  gfx::SetColor(text);
  gfx::SetFillStyle(gfx::kSolidFill, box);
  gfx::Bar(x, y, x + gfx::TextWidth(score), y + gfx::TextHeight(score));
  gfx::OutTextXY(x, y, score);
}

// The ten-pixel squares the game shoots at, outlined for checking the art against them.
void MarkSquares(std::span<const gfx::Point> corners) {
  gfx::SetColor(kLightMagenta);
  for (const gfx::Point& p : corners) {
    // The lines run just outside the square: corner (184, 222) covers 184..193 across and is
    // framed at 183 and 194.
    gfx::Line(p.x - 1, p.y - 1, p.x + 10, p.y - 1);
    gfx::Line(p.x - 1, p.y + 10, p.x + 10, p.y + 10);
    gfx::Line(p.x - 1, p.y - 1, p.x - 1, p.y + 10);
    gfx::Line(p.x + 10, p.y - 1, p.x + 10, p.y + 10);
  }
}

// Top-left corners in screen coordinates, tied to where Bomber puts B522.ods: (184, 222) is (64,
// 32) inside a picture put at (120, 190). Move both together.
constexpr std::array<gfx::Point, 8> kEngines = {
    {{184, 222}, {192, 222}, {227, 222}, {235, 222}, {332, 222}, {340, 222}, {373, 222}, {381, 222}}};
// Tied in the same way to bagdad2.ods at (120, 208) in Palace.
constexpr std::array<gfx::Point, 8> kSnipers = {
    {{176, 228}, {207, 239}, {241, 221}, {277, 233}, {279, 256}, {333, 238}, {401, 245}, {428, 252}}};

void IraqBriefing(const ArtShelf& shelf) {
  Clear();
  SkyBox(0, 100, 639, 250);
  shelf.Put("irintro.ouu", 0, 181);
}

void IraqBattle(const ArtShelf& shelf) {
  Battlefield();
  shelf.Put("Irak1.oud", 0, 370);
  gfx::SetColor(kLightGrey);
  gfx::Line(287, 369, 291, 369);
  // Naming the first element's type lets the list's type be deduced. The points go down the
  // screen, so lower tanks are drawn over higher ones.
  for (const gfx::Point p : {gfx::Point{100, 266}, {244, 284}, {380, 302}, {480, 320}, {152, 338}}) {
    shelf.Put("ustank.omo", p.x, p.y);
  }
  shelf.Put("apache.omo", 150, 210);
  shelf.Put("apache.omo", 430, 204);
  // Placed by a reference point less 15 each way, so (280, 205) puts the corner at (265, 190).
  shelf.Put("apache.oso", 280 - 15, 205 - 15);
  shelf.Put("apacstr.oso", 520 - 15, 200 - 15);
  shelf.Put("mvyb.omo", 60, 302);
  shelf.Put("svyb.oso", 540 - 16, 296 - 16);
  shelf.Put("mvybv.omo", 40, 150);
  shelf.Put("svybv.oso", 330, 60);
  ScoreBox(310, 2, kLightCyan, kCyan, "17");
}

void IraqDefeat(const ArtShelf& shelf) {
  Battlefield();
  shelf.Put("Irak2.oud", 0, 370);
}

void Bomber(const ArtShelf& shelf) {
  Battlefield();
  shelf.Put("Irak1.oud", 0, 370);
  shelf.Put("B522.ods", 120, 190);
  // Must follow the put of B522.ods, which would otherwise overwrite the outlines.
  MarkSquares(kEngines);
  shelf.Put("B521.ods", 120, 60);
  shelf.Put("mvybv.omo", 281, 120);
}

void BomberFiring(const ArtShelf& shelf) {
  Battlefield();
  shelf.Put("Irak1.oud", 0, 370);
  shelf.Put("B522.ods", 120, 190);
  shelf.Put("mvybv.omo", 281, 220);
  shelf.Put("b523.ods", 120, 50);
}

void TooManyTanks(const ArtShelf& shelf) {
  Clear();
  SkyBox(0, 100, 639, 250);
  shelf.Put("ir10tank.ouu", 0, 181);
}

void UsaBriefing(const ArtShelf& shelf) {
  Clear();
  SkyBox(0, 100, 639, 300);
  shelf.Put("usaintro.ouu", 0, 181);
}

void ApacheCall(const ArtShelf& shelf) {
  Battlefield();
  shelf.Put("apaczs.ouu", 0, 181);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 2);
  gfx::SetColor(kRed);
  gfx::OutTextXY(30, 40, "Hura do akce!");
  // Puts the text size back, since the setting outlasts this scene.
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizontalDir, 1);
}

void Ejection(const ArtShelf& shelf) {
  FillGround(0, 260, 639, 479);
  FillSky(0, 0, 639, 260);
  shelf.Put("apaczs.ouu", 0, 181);
  // Two 60x60 patches of sky, filled after the picture so that they cut into it.
  FillSky(223, 233, 282, 292);
  FillSky(291, 221, 350, 280);
  // Shows three moments at once, each 60 rows above the last; at counter 6 the left seat is at row
  // 120 with its mvybv.omo 30 rows below.
  for (int counter = 0; counter <= 6; counter += 3) {
    shelf.Put("mvybv.omo", 230, 270 - 20 * counter);
    shelf.Put("mvybv.omo", 305, 250 - 20 * counter);
    shelf.Put("sedacka.omo", 230, 240 - 20 * counter);
    shelf.Put("sedacka.omo", 305, 220 - 20 * counter);
  }
}

// The circle reaches down to row 389, so the strip at row 370 must be put afterwards to cover the
// lower part. Panel in art/strips_cockpit.cpp repeats columns 266 to 333 and the circle; change
// them together.
void Instrument() {
  gfx::SetFillStyle(gfx::kSolidFill, kLightCyan);
  gfx::Bar(266, 345, 333, 380);
  gfx::SetColor(kGreen);
  gfx::Circle(299, 371, 18);
  gfx::Line(299, 347, 299, 366);
}

void UsaBattle(const ArtShelf& shelf) {
  Battlefield();
  Instrument();
  shelf.Put("USA1.oud", 0, 370);
  for (const gfx::Point p : {gfx::Point{84, 272}, {300, 290}, {420, 308}, {520, 332}}) {
    shelf.Put("irtank.omo", p.x, p.y);
  }
  shelf.Put("mi24.omo", 140, 212);
  shelf.Put("mi24.oso", 300 - 15, 204 - 15);
  shelf.Put("Mi24st.oso", 480 - 15, 208 - 15);
  // Row 416 is row 46 of the strip, inside the score plate that Panel draws.
  ScoreBox(290, 416, kBlack, kLightGrey, "23");
}

void Palace(const ArtShelf& shelf) {
  Battlefield();
  Instrument();
  shelf.Put("USA1.oud", 0, 370);
  shelf.Put("bagdad2.ods", 120, 208);
  MarkSquares(kSnipers);
  shelf.Put("bagdad1.ods", 120, 100);
  // 428 is the column of the last square in kSnipers.
  shelf.Put("ck.omo", 428 - 10, 150);
}

void Crash(const ArtShelf& shelf) {
  Battlefield();
  Instrument();
  // Covers exactly the bar Instrument filled; what is left of its circle lies below row 370, under
  // the strip.
  FillGround(266, 345, 333, 380);
  shelf.Put("usa2.oud", 0, 370);
  gfx::SetColor(kLightMagenta);
  // These rows lie just above and below the red lever, which fills 437..460.
  gfx::Line(41, 436, 67, 436);
  gfx::Line(41, 461, 67, 461);
}

void Victory(const ArtShelf& shelf) {
  Battlefield();
  FillGround(0, 260, 639, 479);
  shelf.Put("Bagdad3.oud", 0, 370);
}

void Wreck(const ArtShelf& shelf) {
  FillSky(0, 0, 639, 260);
  FillGround(0, 260, 639, 479);
  shelf.Put("vrak.ouu", 0, 181);
}

void DuelIntro(const ArtShelf& shelf) {
  Clear();
  shelf.Put("dmintro.ouu", 0, 181);
  gfx::SetFillStyle(gfx::kSolidFill, kGreen);
  gfx::Bar(0, 375, 639, 460);
}

void Duel(const ArtShelf& shelf) {
  FillSky(0, 0, 639, 400);
  const gfx::Point hill[] = {{70, 400}, {220, 330}, {330, 380}, {440, 310}, {570, 400}};
  gfx::SetColor(kCyan);
  gfx::SetFillStyle(gfx::kInterleaveFill, kYellow);
  gfx::FillPoly(5, hill);
  // Comes after the hill so that the ground covers its bottom edge at row 400.
  FillGround(0, 400, 639, 479);
  shelf.Put("tarnok.oso", 6, 345);
  shelf.Put("bralov.oso", 578, 345);
  shelf.Put("granat.omo", 192, 309);
  shelf.Put("mrtvola.oso", 6, 200);
  shelf.Put("mrtvola.oso", 578, 200);
}

void Title(const ArtShelf& shelf) {
  FillSky(0, 0, 639, 400);
  FillGround(0, 260, 639, 479);
  for (int i = 0; i <= 10; ++i) shelf.Put("svybv.oso", 60 * i + 10, 94);
  for (int i = 4; i >= 0; --i) shelf.Put("svyb.oso", 60 * i + 152, 326);
}

// The first column names the PNG, so it must be unique. The second must match a built file's name
// to the letter, or the contact sheet shows that strip on its plain backdrop instead.
constexpr Scene kScenes[] = {
    {"title", "", Title},
    {"iraq_briefing", "irintro.ouu", IraqBriefing},
    {"iraq_battle", "Irak1.oud", IraqBattle},
    {"iraq_bomber", "", Bomber},
    {"iraq_bomber_firing", "", BomberFiring},
    {"iraq_defeat", "Irak2.oud", IraqDefeat},
    {"iraq_too_many_tanks", "ir10tank.ouu", TooManyTanks},
    {"usa_briefing", "usaintro.ouu", UsaBriefing},
    {"usa_call", "apaczs.ouu", ApacheCall},
    {"usa_battle", "USA1.oud", UsaBattle},
    {"usa_palace", "", Palace},
    {"usa_crash", "usa2.oud", Crash},
    {"usa_ejection", "", Ejection},
    {"usa_victory", "Bagdad3.oud", Victory},
    {"usa_wreck", "vrak.ouu", Wreck},
    {"duel_intro", "dmintro.ouu", DuelIntro},
    {"duel", "", Duel},
};

}  // namespace

// The table lasts as long as the program, so callers may keep pointers to its scenes, as the
// contact sheet's tiles do.
std::span<const Scene> Scenes() { return kScenes; }

}  // namespace art
