// The drawing of each picture, relative to its top-left corner, over its backdrop.
#pragma once

#include "art/canvas.h"
#include "art/placement.h"

namespace art {

// tanks.cpp
void DrawUsTank(Canvas& c);
void DrawIraqiTank(Canvas& c);
// helicopters.cpp
void DrawApacheFar(Canvas& c);
void DrawApacheNear(Canvas& c);
void DrawApacheFiring(Canvas& c);
void DrawMi24Far(Canvas& c);
void DrawMi24Near(Canvas& c);
void DrawMi24Firing(Canvas& c);
// explosions.cpp
void DrawSmallBlast(Canvas& c);
void DrawBigBlast(Canvas& c);
void DrawSmallFlash(Canvas& c);
void DrawBigFlash(Canvas& c);
// bomber.cpp
void DrawBomberFar(Canvas& c);
void DrawBomberNear(Canvas& c);
void DrawBomberBreaking(Canvas& c);
// palace.cpp
void DrawPalaceFar(Canvas& c);
void DrawPalaceNear(Canvas& c);
// The palace as in "bagdad2.ods" (its own coordinates, ground at row 52) through `where`, with
// snipers in the windows or not.
void DrawPalace(Canvas& c, const Placement& where, bool snipers);
// small_things.cpp
void DrawSniperHit(Canvas& c);
void DrawEjectionSeat(Canvas& c);
void DrawGrenade(Canvas& c);
// leaders.cpp
void DrawUsLeader(Canvas& c);
void DrawIraqiLeader(Canvas& c);
void DrawCorpse(Canvas& c);
// A leader as in his 60×60 picture, drawn `scale` times bigger from the canvas's corner.
void DrawLeader(Canvas& c, bool usLeader, double scale);
// strips_iraq.cpp
void DrawIraqBriefing(Canvas& c);
void DrawSoldierPost(Canvas& c);
void DrawSoldierPostDestroyed(Canvas& c);
void DrawTanksInTheCity(Canvas& c);
// strips_usa.cpp
void DrawHelicopterBase(Canvas& c);
void DrawApacheSide(Canvas& c);
void DrawWreck(Canvas& c);
void DrawCheeringCity(Canvas& c);
// strips_cockpit.cpp
// The cockpit and the damaged cockpit, their score plate labelled in Czech, and in English for
// KELVOEN.
void DrawCockpit(Canvas& c);
void DrawCockpitEnglish(Canvas& c);
void DrawDamagedCockpit(Canvas& c);
void DrawDamagedCockpitEnglish(Canvas& c);
// strips_duel.cpp
void DrawDuelIntro(Canvas& c);

}  // namespace art
