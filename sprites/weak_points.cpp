/*
 * Places the small fixed targets and judges shots at them. A hit adds to the score, sounds for 110
 * ms and lowers the count of points left. The Destroyed flag makes a point count once until it is
 * placed again.
 */
#include "platform/graphics.h"
#include "platform/sound.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "sprites/targets.h"
#include "support/beep.h"
#include "toolkit/mouse.h"

namespace {

constexpr int kSide = 10;
constexpr std::uint16_t kPointsPerWeakPoint = 3;

}  // namespace

void PlaceWeakPoint(std::int16_t x, std::int16_t y, WeakPoint& point) {
  SetPosition(point, x, y);
  point.Destroyed = false;
}

bool ShootWeakPoint(WeakPoint& point, bool flashes) {
  if (!MouseButtonDown() ||
      !MouseInRect(point.X, point.Y, static_cast<std::int16_t>(point.X + kSide - 1),
                   static_cast<std::int16_t>(point.Y + kSide - 1)) ||
      point.Destroyed) {
    return false;
  }
  game.score += kPointsPerWeakPoint;
  RemoveCrosshair();
  Tone(40);
  if (flashes) PutSprite(point.X - 10, point.Y - 10, game.smallFlashSprite);
  snd::Delay(110);
  snd::NoSound();
  if (flashes) {
    gfx::SetFillStyle(gfx::kSolidFill, gfx::kCyan);
    // A 30×30 area with the hit square in its middle: a point at (100, 50) clears 90..119 by
    // 40..69.
    gfx::Bar(point.X - 10, point.Y - 10, point.X + 19, point.Y + 19);
  }
  point.Destroyed = true;
  // PlaceWeakPoint does not raise this count again.
  --game.weakPointsLeft;
  return true;
}
