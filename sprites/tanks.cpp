/*
 * Moves a tank slot from the horizon until the tank is destroyed or gets through. A tick erases
 * the tank's square with ground, steps it sideways and forward, then either draws it or empties
 * the slot and counts it as passed. The slot's position must stay as drawn between ticks, because
 * the next erase, the hit test and the explosion all start from it.
 */
#include "platform/random.h"
#include "platform/sound.h"
#include "sprites/battlefield.h"
#include "sprites/crosshair.h"
#include "sprites/game_state.h"
#include "sprites/sprite_loader.h"
#include "sprites/targets.h"
#include "support/beep.h"
#include "toolkit/mouse.h"

namespace {

constexpr int kSide = 30;
constexpr int kSideStep = 4;
constexpr int kForwardStep = 6;
// Past these a tank has got through.
constexpr int kThroughRight = 610;
constexpr int kThroughBottom = 340;

// The large explosion (60×60 around the tank) only where it lies on the ground.
bool LargeExplosionFits(const Tank& tank) {
  // The explosion starts 16 pixels left of and above the tank: the smallest X, 16, puts its edge
  // at column 0, and the smallest Y, 281, puts its top at row 265, still below the horizon at 260.
  return tank.X > 15 && tank.X < 494 && tank.Y > 280 && tank.Y < 325;
}

}  // namespace

void SpawnTank(Tank& tank) {
  tank.X = static_cast<std::int16_t>(60 + 4 * rnd::Random(120));
  tank.Y = kHorizonY;
  tank.Alive = true;
}

void AdvanceTank(Tank& tank) {
  RemoveCrosshair();
  FillGround(tank.X, tank.Y, tank.X + kSide - 1, tank.Y + kSide - 1);
  if (tank.X > kMiddleBandRight) {
    tank.X += kSideStep;
  } else if (tank.X < kMiddleBandLeft) {
    tank.X -= kSideStep;
  }
  tank.Y += kForwardStep;
  // Tested before drawing, so a tank that got through is erased and not drawn again. From row 260
  // in steps of 6, the 13th tick reaches 338 and the 14th, at 344, gets through.
  if (tank.X > kThroughRight || tank.X < 0 || tank.Y > kThroughBottom) {
    tank.Alive = false;
    ++game.tanksPassed;
    // The test keeps a score of 0 from going below it.
    if (game.score > 0) --game.score;
  }
  if (tank.Alive) PutSprite(tank.X, tank.Y, game.groundSprite);
  PlaceCrosshair();
}

bool TankHit(const Tank& tank) {
  return MouseButtonDown() &&
         MouseInRect(tank.X, tank.Y, static_cast<std::int16_t>(tank.X + kSide - 1),
                     static_cast<std::int16_t>(tank.Y + kSide - 1));
}

void DestroyTank(Tank& tank) {
  tank.Alive = false;
  RemoveCrosshair();
  PutSprite(tank.X, tank.Y, game.smallBlastSprite);
  Tone(30);
  snd::Delay(70);
  if (LargeExplosionFits(tank)) {
    PutSprite(tank.X - 16, tank.Y - 16, game.blastSprite);
    Tone(20);
    snd::Delay(70);
    // Covers 61 columns and rows, from 16 before the tank's corner to 44 after it.
    FillGround(tank.X - 16, tank.Y - 16, tank.X + 44, tank.Y + 44);
  } else {
    Tone(20);
    snd::Delay(70);
    FillGround(tank.X, tank.Y, tank.X + kSide - 1, tank.Y + kSide - 1);
  }
  snd::NoSound();
  PlaceCrosshair();
}
