// The target slots of the combat missions: tanks that roll from the horizon, helicopters that
// hang in the sky and shoot back, and the weak points of a boss picture, with the operations
// that spawn, move, draw, hit-test and destroy them, and the player being shot. X, Y is the
// top-left corner of the vehicle's 30×30 picture (for a near helicopter, of the 30×30 square in
// the middle of its 60×60 picture).
//
// Every drawing operation brackets its drawing with RemoveCrosshair and, except ShootWeakPoint
// and PlayerHit, ends with PlaceCrosshair. The hit tests read no mouse: they judge the last
// MouseRead, and any button counts. Sounds follow the sound switch; every pause is made anyway.
#pragma once

#include <cstdint>

#include "support/screen_object.h"

struct Tank {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  bool Alive = false;
};

struct Helicopter {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t Age = 0;  // ticks it has lived
  bool Alive = false;
  bool Far = false;      // still distant: drawn small; once near, drawn 60×60 around the square
};

// A 10×10 hit square from (X, Y) on the bomber's engines or the palace's sniper windows.
struct WeakPoint : ScreenObject {
  bool Destroyed = false;
};

// The battlefield: sky above this row, ground from it down.
constexpr int kHorizonY = 260;
// Vehicles between these columns move straight.
constexpr int kMiddleBandLeft = 240;
constexpr int kMiddleBandRight = 380;
// A helicopter comes near at this age and fires once older than kFiringAge.
constexpr std::uint8_t kNearAge = 10;
constexpr std::uint8_t kFiringAge = 20;

// A new tank on the horizon; nothing is drawn.
void SpawnTank(Tank& tank);
// One tick: erase, move, the get-through test (which counts it and costs a point), draw.
void AdvanceTank(Tank& tank);
bool TankHit(const Tank& tank);
// The explosion at the tank; the slot becomes empty. Scores nothing itself.
void DestroyTank(Tank& tank);

// A new distant helicopter; nothing is drawn.
void SpawnHelicopter(Helicopter& helicopter);
// One tick: erase, age, move, draw, and once old enough fire at the player: the near picture
// becomes `firingSprite` (a file name), and stays so for every helicopter drawn after.
void AdvanceHelicopter(Helicopter& helicopter, const char* firingSprite);
bool HelicopterHit(const Helicopter& helicopter);
void DestroyHelicopter(Helicopter& helicopter);

// Positions the weak point and makes it intact; nothing is drawn.
void PlaceWeakPoint(std::int16_t x, std::int16_t y, WeakPoint& point);
// A shot at one weak point: false when no button is down, the pointer is off its square or it
// is already destroyed. A hit scores 3 and leaves the crosshair removed for the caller's mark;
// with `flashes`, the small flash sprite shows where it stood while the hit sounds, and then
// the sky covers the spot.
bool ShootWeakPoint(WeakPoint& point, bool flashes);

// The player is shot: the screen flashes, explosions at the bottom, playerDown. The crosshair
// stays removed.
void PlayerHit();
