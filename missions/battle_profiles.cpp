#include "missions/battle_profiles.h"

#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/crosshair.h"

namespace {

// A bomber's engine shot out: a white spark in yellow and red rings.
void MarkEngine(const WeakPoint& point) {
  const int cx = point.X + 4;
  const int cy = point.Y + 4;
  gfx::PutPixel(cx, cy, gfx::kWhite);
  gfx::SetColor(gfx::kYellow);
  gfx::Circle(cx, cy, 1);
  gfx::Circle(cx, cy, 2);
  gfx::SetColor(gfx::kLightRed);
  gfx::Circle(cx, cy, 3);
  gfx::Circle(cx, cy, 4);
  PlaceCrosshair();
}

// A sniper shot: a red bar at his feet.
void MarkSniper(const WeakPoint& point) {
  gfx::SetFillStyle(gfx::kSolidFill, gfx::kLightRed);
  gfx::Bar(point.X - 1, point.Y + 18, point.X + 11, point.Y + 19);
  PlaceCrosshair();
  snd::Delay(10);
}

}  // namespace

// Iraq: the score at the top of the sky; the soldier aims down to the bottom of the field.
const BattleProfile kIraqBattle = {
    .Score = {310, 2, gfx::kLightCyan, gfx::kCyan},
    .Left = 16, .Top = 16, .Right = 624, .Bottom = 400,
    .TankSprite = "ustank.omo",
    .FlyerSprite = "apache.omo",
    .NearFlyerSprite = "apache.oso",
    .FiringFlyerSprite = "apacstr.oso",
    .WeakPointsFlash = false,
    .HitMark = MarkEngine,
};

// The USA: the score on the cockpit's panel; the pilot aims above it; a sniper shot flashes.
const BattleProfile kUsaBattle = {
    .Score = {290, 416, gfx::kBlack, gfx::kLightGrey},
    .Left = 16, .Top = 16, .Right = 624, .Bottom = 370,
    .TankSprite = "irtank.omo",
    .FlyerSprite = "mi24.omo",
    .NearFlyerSprite = "mi24.oso",
    .FiringFlyerSprite = "Mi24st.oso",
    .WeakPointsFlash = true,
    .HitMark = MarkSniper,
};
