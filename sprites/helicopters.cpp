/*
 * Runs one helicopter slot from spawn to explosion. Each tick erases the old picture with sky,
 * ages and moves the helicopter and draws it again, so the slot must still hold the drawn position
 * when the next tick begins. The age decides whether it is drawn small, drawn large or fires. The
 * erase, the hit test and the final clean-up share OutlineOf, so the area that can be hit is the
 * area the picture covers.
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
// A near helicopter's 60×60 picture reaches this far beyond its 30×30 square.
constexpr int kNearMargin = 15;
constexpr int kSideStep = 3;
constexpr int kStartY = 220;

// The rectangle the helicopter's picture covers: its square while far, the 60×60 around it near.
struct Outline {
  int left, top, right, bottom;
};

// Right and bottom are inclusive, hence the - 1. At (200, 203) a far helicopter covers 200..229 by
// 203..232, a near one 185..244 by 188..247.
Outline OutlineOf(const Helicopter& helicopter) {
  const int margin = helicopter.Far ? 0 : kNearMargin;
  return {helicopter.X - margin, helicopter.Y - margin, helicopter.X + kSide - 1 + margin,
          helicopter.Y + kSide - 1 + margin};
}

// The near picture becomes the firing one, and stays so for every helicopter drawn after.
void Fire(const Helicopter& helicopter, const char* firingSprite) {
  // A failed load leaves the buffer as it was, so the near picture is put again and the player is
  // hit all the same.
  LoadSprite(game.flyerBigSprite, firingSprite);
  PutSprite(helicopter.X - kNearMargin, helicopter.Y - kNearMargin, game.flyerBigSprite);
  snd::Delay(200);
  PlayerHit();
}

}  // namespace

void SpawnHelicopter(Helicopter& helicopter) {
  helicopter.Age = 0;
  helicopter.Far = true;
  helicopter.X = static_cast<std::int16_t>(120 + rnd::Random(400));
  helicopter.Y = kStartY;
  helicopter.Alive = true;
}

void AdvanceHelicopter(Helicopter& helicopter, const char* firingSprite) {
  RemoveCrosshair();
  // Taken before age and position change: on the tick that brings the helicopter near, the picture
  // to erase is still the small one at the old place.
  const Outline last = OutlineOf(helicopter);
  FillSky(last.left, last.top, last.right, last.bottom);
  ++helicopter.Age;
  // Changes before the vertical move: nine ticks climb 2 rows each, from 220 to 202, and the tenth
  // already sinks to 203 with the large picture.
  if (helicopter.Age == kNearAge) helicopter.Far = false;
  if (helicopter.X > kMiddleBandRight) {
    helicopter.X += kSideStep;
  } else if (helicopter.X < kMiddleBandLeft) {
    helicopter.X -= kSideStep;
  }
  if (helicopter.Far) {
    helicopter.Y -= 2;
    PutSprite(helicopter.X, helicopter.Y, game.flyerSprite);
  } else {
    helicopter.Y += 1;
    PutSprite(helicopter.X - kNearMargin, helicopter.Y - kNearMargin, game.flyerBigSprite);
  }
  // First true at age 21. PlayerHit leaves the crosshair removed, so the PlaceCrosshair after it
  // is needed to bring it back.
  if (helicopter.Age > kFiringAge) Fire(helicopter, firingSprite);
  PlaceCrosshair();
}

bool HelicopterHit(const Helicopter& helicopter) {
  const Outline outline = OutlineOf(helicopter);
  return MouseButtonDown() &&
         MouseInRect(static_cast<std::int16_t>(outline.left), static_cast<std::int16_t>(outline.top),
                     static_cast<std::int16_t>(outline.right),
                     static_cast<std::int16_t>(outline.bottom));
}

// Blocks for 140 ms when the helicopter is far and 150 ms when it is near.
void DestroyHelicopter(Helicopter& helicopter) {
  RemoveCrosshair();
  PutSprite(helicopter.X, helicopter.Y, game.smallFlashSprite);
  Tone(40);
  snd::Delay(70);
  if (!helicopter.Far) PutSprite(helicopter.X - kNearMargin, helicopter.Y - kNearMargin,
                                 game.bigFlashSprite);
  Tone(30);
  snd::Delay(helicopter.Far ? 70 : 80);
  const Outline outline = OutlineOf(helicopter);
  FillSky(outline.left, outline.top, outline.right, outline.bottom);
  snd::NoSound();
  PlaceCrosshair();
  helicopter.Alive = false;
}
